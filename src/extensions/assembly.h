#pragma once

// A module: the types that one library registered (Core::Type::Module(), such as "Zyn"), in the order the registry
// first met them.

#include <string>
#include <vector>

#include "core/any.h"

namespace Zyn::Extension {

struct Assembly {
  std::string name;

  /// The module that registered `type`.
  static Assembly Of(const Core::Type& type) { return Assembly{type.Module()}; }
  /// Every type of the module known to the registry now.
  std::vector<const Core::Type*> GetTypes() const;

  friend bool operator==(const Assembly&, const Assembly&) = default;
};

}  // namespace Zyn::Extension
