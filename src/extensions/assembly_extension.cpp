/*
 * Filters a module's type list by a predicate, by marks found along the base chain, or by both.
 */
#include "extensions/assembly_extension.h"

#include "extensions/type_extension.h"

namespace Zyn::Extension::AssemblyExtension {

std::vector<const Core::Type*> GetTypes(const Assembly& assembly, const TypePredicate& predicate) {
  std::vector<const Core::Type*> found;
  for (const Core::Type* type : assembly.GetTypes()) {
    // Tested inside the loop, so a missing predicate on a module without types gives an empty list
    // instead of an error.
    if (!predicate) Core::ThrowNullReference();
    if (predicate(*type)) found.push_back(type);
  }
  return found;
}

std::vector<const Core::Type*> GetTypesWithAttribute(const Assembly& assembly, const Core::Type& mark,
                                                     const TypePredicate& predicate) {
  std::vector<const Core::Type*> found;
  for (const Core::Type* type : assembly.GetTypes()) {
    bool marked = false;
    // Climbs from the type through its bases and stops at the first level with a match.
    for (const Core::Type* level = type; level && !marked; level = level->Base()) {
      for (const Core::Any& one : level->Marks()) {
        if (one.GetType() && one.GetType()->Inherits(mark)) marked = true;
      }
    }
    if (marked && (!predicate || predicate(*type))) found.push_back(type);
  }
  return found;
}

}  // namespace Zyn::Extension::AssemblyExtension
