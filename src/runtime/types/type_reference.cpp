/*
 * Resolves a module name and a type name to a registered type. TypeReference asks TypeCaches for
 * the module whose full name matches, then has that Assembly search the type registry, and keeps
 * both results beside the names they were found for. Modules are derived from the registered types
 * themselves, so a type and a reference made from it agree on the name through ModuleOf and
 * FullNameOf.
 */
#include "runtime/types/type_reference.h"

#include <mutex>
#include <set>

#include "core/type_builder.h"

namespace Zyn::Types {

// FullNameOf reads the member because the parameter has been moved from, so name_ must be declared
// before fullName_.
Assembly::Assembly(std::string name) : name_(std::move(name)), fullName_(FullNameOf(name_)) {}

std::string Assembly::ModuleOf(const Core::Type& type) { return type.Module().empty() ? "Game" : type.Module(); }

std::string Assembly::FullNameOf(const std::string& module) {
  return module + ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
}

const Core::Type* Assembly::GetType(std::string_view typeName) const {
  for (const Core::Type* type : Core::Type::All()) {
    if (type->FullName() == typeName && ModuleOf(*type) == name_) return type;
  }
  return nullptr;
}

const std::vector<Assembly>& TypeCaches::Assemblies() {
  // Built once on first use and never changed, so pointers to its elements stay valid. The four
  // fixed modules resolve even if no type belongs to them; a module whose first type registers
  // later is not added.
  static const std::vector<Assembly> assemblies = [] {
    std::vector<Assembly> found;
    std::set<std::string> seen;
    for (const char* known : {"Core", "Engine", "Zyn", "Game"}) {
      seen.insert(known);
      found.emplace_back(known);
    }
    for (const Core::Type* type : Core::Type::All()) {
      if (seen.insert(Assembly::ModuleOf(*type)).second) found.emplace_back(Assembly::ModuleOf(*type));
    }
    return found;
  }();
  return assemblies;
}

const Assembly* TypeCaches::GetAssemblyByName(std::string_view name) {
  for (const Assembly& assembly : Assemblies()) {
    if (assembly.FullName() == name) return &assembly;
  }
  return nullptr;
}

TypeReference::TypeReference(std::string assemblyName, std::string typeName)
    : AssemblyName(std::move(assemblyName)), TypeName(std::move(typeName)) {}

TypeReference::TypeReference(const Core::Type& type)
    : AssemblyName(Assembly::FullNameOf(Assembly::ModuleOf(type))), TypeName(type.FullName()) {}

const Assembly* TypeReference::GetAssembly() { return CacheAssembly(); }
const Core::Type* TypeReference::Type() { return CacheType(); }

const Assembly* TypeReference::CacheAssembly() {
  if (cacheAssembly_ && cacheAssemblyName_ == AssemblyName) return cacheAssembly_;
  cacheAssemblyName_ = AssemblyName;
  cacheAssembly_ = TypeCaches::GetAssemblyByName(AssemblyName);
  return cacheAssembly_;
}

const Core::Type* TypeReference::CacheType() {
  if (cacheType_ && cacheAssemblyName_ == AssemblyName && cacheTypeName_ == TypeName) return cacheType_;
  ++lookups_;
  const Assembly* assembly = CacheAssembly();
  cacheTypeName_ = TypeName;
  // An unknown module resolves to nothing, not to the type found before.
  cacheType_ = assembly ? assembly->GetType(TypeName) : nullptr;
  return cacheType_;
}

void Describe(Core::TypeBuilder<TypeReference>& type) {
  type.Name("TypeReference", "Zyn.Types")
      .Module("Zyn")
      .Field("AssemblyName", &TypeReference::AssemblyName)
      .Field("TypeName", &TypeReference::TypeName);
}

}  // namespace Zyn::Types
