/*
 * Keeps the granted names in one process-wide set that requests fill, queries read and Reset
 * empties.
 */
#include "ui/launch/permission.h"

#include <set>

namespace Permission {

namespace {
std::set<std::string>& Granted() {
  // Built on the first call, so the set exists before any use. Requesting a name twice changes
  // nothing.
  static std::set<std::string> granted;
  return granted;
}
}  // namespace

void RequestUserPermissions(const std::vector<std::string>& names) {
  for (const std::string& name : names) Granted().insert(name);
}

bool HasUserAuthorizedPermission(const std::string& name) { return Granted().contains(name); }

void Reset() { Granted().clear(); }

}  // namespace Permission
