/*
 * Lists a module's types by filtering the whole registry by module name on each call.
 */
#include "extensions/assembly.h"

namespace Zyn::Extension {

std::vector<const Core::Type*> Assembly::GetTypes() const {
  std::vector<const Core::Type*> types;
  if (name.empty()) return types;
  for (const Core::Type* type : Core::Type::All()) {
    if (type->Module() == name) types.push_back(type);
  }
  return types;
}

}  // namespace Zyn::Extension
