#pragma once

// A serialisable reference to a class by its module's full name and its namespace-qualified name, resolved on first
// use and cached until either name changes. A reference whose module is not loaded, or whose module lacks the type,
// gives null; such a lookup is tried again on every read.

#include <string>

#include "core/type.h"

#include "runtime/types/type_caches.h"

namespace Zyn::Types {

class TypeReference {
 public:
  TypeReference() = default;
  TypeReference(std::string assemblyName, std::string typeName);
  /// A reference to `type`: its module's full name and its qualified name, so that it resolves to `type` again.
  TypeReference(const Core::Type& type);  // NOLINT: converts, as the data expects

  std::string AssemblyName;
  std::string TypeName;

  const Assembly* GetAssembly();
  /// The class, or null.
  const Core::Type* Type();
  operator const Core::Type*() { return Type(); }

  /// How many times the module list was searched, for tests.
  int Lookups() const { return lookups_; }

  REFLECT(TypeReference);

 private:
  const Assembly* CacheAssembly();
  const Core::Type* CacheType();

  const Assembly* cacheAssembly_ = nullptr;
  std::string cacheAssemblyName_;
  const Core::Type* cacheType_ = nullptr;
  std::string cacheTypeName_;
  int lookups_ = 0;
};

/// An editor hint on a reference field: the class whose subclasses may be chosen. Nothing reads it at run time.
struct TypeReferenceAttribute {
  const Core::Type* Type = nullptr;
};

}  // namespace Zyn::Types
