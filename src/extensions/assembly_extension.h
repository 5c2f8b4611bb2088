#pragma once

// Type searches over one module; every list keeps the module's order.

#include <functional>
#include <vector>

#include "extensions/assembly.h"

namespace Zyn::Extension::AssemblyExtension {

using TypePredicate = std::function<bool(const Core::Type&)>;

/// The module's types for which `predicate` holds; a missing predicate raises NullReferenceError on first use.
std::vector<const Core::Type*> GetTypes(const Assembly& assembly, const TypePredicate& predicate);
/// The module's types that carry a mark of the class `mark` or derived, on themselves or a base, and for which
/// `predicate` holds when one is given.
std::vector<const Core::Type*> GetTypesWithAttribute(const Assembly& assembly, const Core::Type& mark,
                                                     const TypePredicate& predicate = {});
template <class M>
std::vector<const Core::Type*> GetTypesWithAttribute(const Assembly& assembly) {
  return GetTypesWithAttribute(assembly, Core::Type::Of<M>());
}
template <class M>
std::vector<const Core::Type*> GetTypesWithAttribute(const Assembly& assembly, const TypePredicate& predicate) {
  if (!predicate) Core::ThrowNullReference();
  return GetTypesWithAttribute(assembly, Core::Type::Of<M>(), predicate);
}
/// The first such type; null when none.
template <class M>
const Core::Type* GetTypeWithAttribute(const Assembly& assembly) {
  const std::vector<const Core::Type*> found = GetTypesWithAttribute<M>(assembly);
  return found.empty() ? nullptr : found.front();
}

}  // namespace Zyn::Extension::AssemblyExtension
