/*
 * Untyped element access that answers an empty list with an empty Any, plus random picks and
 * shuffles that all use the one generator behind Rand.
 */
#include "extensions/array_list_extension.h"

namespace Zyn::Extension {

Generator& ArrayListExtension::Rand() {
  // Built on the first call and then kept, so its state carries over between calls.
  static Generator generator;
  return generator;
}

bool ArrayListExtension::IsNullOrEmpty(const ArrayList& arrayList) { return arrayList.empty(); }

bool ArrayListExtension::IsEmpty(const ArrayList& arrayList) { return arrayList.empty(); }

Core::Any ArrayListExtension::First(const ArrayList& arrayList) {
  return arrayList.empty() ? Core::Any() : arrayList.front();
}

Core::Any ArrayListExtension::Last(const ArrayList& arrayList) {
  return arrayList.empty() ? Core::Any() : arrayList.back();
}

Core::Any ArrayListExtension::Random(const ArrayList& arrayList) {
  // Returning here keeps a bound of 0 from reaching Draw.
  if (arrayList.empty()) return {};
  return arrayList[static_cast<size_t>(Rand().Draw(static_cast<int>(arrayList.size())))];
}

ArrayListExtension::ArrayList& ArrayListExtension::RandSort(ArrayList& arrayList) { return Rand().Shuffle(arrayList); }

}  // namespace Zyn::Extension
