/*
 * Checks that a type reference, held as an assembly name and a type name, finds its type again,
 * and that it searches anew only after a name has changed. The two sample types cover a global
 * type without a module and a namespaced type with one.
 */
#include "runtime/types/type_reference.h"

#include <gtest/gtest.h>

#include "core/any.h"

class Plain {};
// With no module given, the type belongs to the assembly named Game.
void Describe(Core::TypeBuilder<Plain>& type) { type.Name("Plain"); }

namespace Zyn::Types {
namespace {

class Placed {};
void Describe(Core::TypeBuilder<Placed>& type) { type.Name("Placed", "Zyn.Sample").Module("Zyn"); }

TEST(TypeReference, AReferenceMadeFromATypeResolvesToIt) {
  TypeReference plain = Type::Of<Plain>();
  EXPECT_EQ(plain.AssemblyName, "Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
  EXPECT_EQ(plain.Type(), &Type::Of<Plain>());
  TypeReference placed = Type::Of<Placed>();
  EXPECT_EQ(placed.TypeName, "Zyn.Sample.Placed") << "the qualified name, so that it resolves";
  EXPECT_EQ(static_cast<const Core::Type*>(placed), &Type::Of<Placed>());
  // The conversion above made the one search, and its result is reused by the next read.
  EXPECT_EQ(placed.Lookups(), 1);
  placed.Type();
  EXPECT_EQ(placed.Lookups(), 1) << "an unchanged reference searches once";
}

TEST(TypeReference, NamesMustMatchExactlyAndChangesResolveAgain) {
  Type::Of<Placed>();
  // The three names differ from the right one in letter case, in version, and in lacking the
  // version part altogether.
  for (const char* module : {"zyn, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null",
                             "Zyn, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null", "Zyn"}) {
    EXPECT_EQ(TypeReference(module, "Zyn.Sample.Placed").Type(), nullptr) << module;
  }
  TypeReference reference(Type::Of<Placed>());
  ASSERT_NE(reference.Type(), nullptr);
  // The names are plain fields that can be written at any time, so each read has to notice a
  // change.
  reference.TypeName = "Placed";
  EXPECT_EQ(reference.Type(), nullptr) << "the simple name of a type in a namespace does not resolve";
  reference.TypeName = "Zyn.Sample.Placed";
  EXPECT_EQ(reference.Type(), &Type::Of<Placed>());
  reference.AssemblyName = "Missing, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
  EXPECT_EQ(reference.Type(), nullptr) << "an unknown module gives nothing, not the old type";
  EXPECT_EQ(reference.GetAssembly(), nullptr);
}

}  // namespace
}  // namespace Zyn::Types
