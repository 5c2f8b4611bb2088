#include "extensions/culture_info.h"

#include <deque>

namespace Zyn::Extension {
namespace {

// Every culture ever set is kept, so that references handed out stay valid.
std::deque<CultureInfo>& Cultures() {
  static std::deque<CultureInfo> cultures(1);
  return cultures;
}

}  // namespace

const CultureInfo& CultureInfo::Invariant() {
  static const CultureInfo invariant;
  return invariant;
}

const CultureInfo& CultureInfo::Current() { return Cultures().back(); }

void CultureInfo::SetCurrent(const CultureInfo& culture) { Cultures().push_back(culture); }

}  // namespace Zyn::Extension
