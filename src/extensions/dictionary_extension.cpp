/*
 * Holds the one generator shared by all random dictionary picks.
 */
#include "extensions/dictionary_extension.h"

namespace Zyn::Extension {

Generator& IDictionaryExtension::Rand() {
  static Generator generator;
  return generator;
}

}  // namespace Zyn::Extension
