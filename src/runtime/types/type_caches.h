#pragma once

// The modules of the process, as type references name them. A module is the library that registered a type ("Core",
// "Engine", "Zyn"; a type registered without one belongs to "Game"), and its full name is the module's name followed
// by ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null". The list is taken from the reflection registry on
// first use and not refreshed; the types of a module are looked up afresh on each call.

#include <string>
#include <string_view>
#include <vector>

#include "core/type.h"
#include "extensions/zyn.h"

namespace Zyn::Types {

class Assembly {
 public:
  explicit Assembly(std::string name);
  const std::string& Name() const { return name_; }
  const std::string& FullName() const { return fullName_; }
  /// The module's type of that namespace-qualified name (its simple name for a type without namespace), or null.
  const Core::Type* GetType(std::string_view typeName) const;

  /// The module name of a type.
  static std::string ModuleOf(const Core::Type& type);
  static std::string FullNameOf(const std::string& module);

 private:
  std::string name_;
  std::string fullName_;
};

namespace TypeCaches {
const std::vector<Assembly>& Assemblies();
/// The first module whose full name equals `name` exactly, or null.
const Assembly* GetAssemblyByName(std::string_view name);
}  // namespace TypeCaches

}  // namespace Zyn::Types
