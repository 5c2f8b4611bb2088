/*
 * Holds the one generator behind RandSort, created at first use, so successive shuffles continue
 * the same sequence.
 */
#include "extensions/array_extension.h"

namespace Zyn::Extension {

Generator& ArrayExtension::Rand() {
  static Generator generator;
  return generator;
}

}  // namespace Zyn::Extension
