/*
 * Checks runtime type descriptions together with the value holder and the object handle that work
 * with them. Sample types are described by free functions that fill a builder; the tests then look
 * up the resulting type object and use it to list, read, write and call members without naming
 * them in code. Values pass through the holder, which demands the exact type, while objects are
 * passed as untyped pointers that must match the declaring type. The last part covers containers
 * reached only through function tables.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/any.h"

namespace Sample {

// Starts at -1, so a member's value differs from its position in the list.
enum class Phase { None = -1, Ready, Start, Gaming };
REFLECT_ENUM(Phase, None, Ready, Start, Gaming);

// Each member but None is a single bit, so a combined value can be split back into names.
enum class Mask { None = 0, A = 1, B = 2, C = 4 };
REFLECT_FLAGS(Mask, None, A, B, C);

// Carries no data; its presence on a type or field is the information.
struct Ignore {};

class Base : public Core::Object {
 public:
  int Level = 1;
  REFLECT(Base);

 protected:
  // Protected, yet Describe takes its address, so REFLECT has to give that function access.
  int hidden = 7;
};

class Derived : public Base {
 public:
  std::string Name = "ab";
  std::vector<int> Items{1, 2};
  // Points at the class being described, so building the description must cope with a type that
  // refers to itself.
  std::shared_ptr<Derived> Next;
  static inline int Count = 3;
  float Scale() const { return scale_; }
  void SetScale(float value) { scale_ = value; }
  // Includes Level so that a call through the description shows it reached the right object.
  int Add(int a, int b) { return a + b + Level; }
  REFLECT(Derived);

 private:
  float scale_ = 1.5f;
};

void Describe(Core::TypeBuilder<Base>& type) {
  // NonPublic applies to the member added just before it, so its place in the chain matters.
  type.Name("Base", "Sample").Field("Level", &Base::Level).Field("hidden", &Base::hidden).NonPublic();
}

void Describe(Core::TypeBuilder<Derived>& type) {
  // A mark belongs to whatever was added last: the first one lands on the type because no member
  // exists yet, the second on Items. Moving either changes its owner.
  type.Name("Derived", "Sample")
      .Base<Base>()
      .Mark(Ignore{})
      .Field("Name", &Derived::Name)
      .Field("Items", &Derived::Items)
      .Mark(Ignore{})
      .Field("Next", &Derived::Next)
      .StaticField("Count", &Derived::Count)
      .Property("Scale", &Derived::Scale, &Derived::SetScale)
      .Method("Add", &Derived::Add, {"a", "b"});
}

}  // namespace Sample

namespace Core {
namespace {

TEST(Reflection, DescribesMembersInOrderWithBaseMembersAfter) {
  const Type& type = Type::Of<Sample::Derived>();
  EXPECT_EQ(type.FullName(), "Sample.Derived");
  EXPECT_EQ(type.Kind(), TypeKind::Class);
  EXPECT_EQ(type.Base(), &Type::Of<Sample::Base>());
  std::vector<std::string> names;
  // The listing is in the order of description, which makes that order visible to callers.
  for (const FieldInfo* field : type.Fields()) names.push_back(field->Name());
  // Own members (static included), then the base's public instance members; its non-public ones are left out.
  EXPECT_EQ(names, (std::vector<std::string>{"Name", "Items", "Next", "Count", "Level"}));
  EXPECT_NE(Type::Of<Sample::Base>().FindField("hidden"), nullptr);
  EXPECT_TRUE(type.GetMark<Sample::Ignore>());
  EXPECT_TRUE(type.FindField("Items")->HasMark<Sample::Ignore>());
  EXPECT_FALSE(type.FindField("Name")->HasMark<Sample::Ignore>());
  EXPECT_EQ(Type::Find("Sample.Derived"), &type);
  EXPECT_EQ(Type::Find("Derived"), &type);
}

TEST(Reflection, ReadsWritesAndInvokesThroughDescriptions) {
  Type::Of<Sample::Derived>();  // what a library's RegisterTypes does
  Sample::Derived object;
  const Type& type = object.GetType();
  // Compares addresses: there is one description per type, and the object reports its own.
  ASSERT_EQ(&type, &Type::Of<Sample::Derived>());

  type.FindField("Name")->SetValue(&object, Any(std::string("cd")));
  EXPECT_EQ(object.Name, "cd");
  // An int is not converted to a string; the stored type must match the field's.
  EXPECT_THROW(type.FindField("Name")->SetValue(&object, Any(3)), InvalidCastError);

  const FieldInfo* level = type.FindField("Level");
  // Level is declared by the base, so its accessor expects a pointer to the base part. An untyped
  // pointer cannot adjust itself, which is why the cast is made explicitly.
  void* base = type.Upcast(&object, level->DeclaringType());
  level->SetValue(base, Any(5));
  EXPECT_EQ(object.Level, 5);

  type.FindProperty("Scale")->SetValue(&object, Any(2.5f));
  EXPECT_EQ(type.FindProperty("Scale")->GetValue(&object).Get<float>(), 2.5f);

  std::vector<Any> arguments{Any(1), Any(2)};
  // Level was set to 5 above, so the sum is 1 + 2 + 5 = 8.
  EXPECT_EQ(type.FindMethod("Add")->Invoke(&object, arguments).Get<int>(), 8);
  EXPECT_EQ(type.FindMethod("Add")->Parameters()[0].name, "a");
  std::vector<Any> wrong{Any(1)};
  EXPECT_THROW(type.FindMethod("Add")->Invoke(&object, wrong), ArgumentError);

  // A static field belongs to no object, so null is accepted.
  EXPECT_EQ(type.FindField("Count")->GetValue(nullptr).Get<int>(), 3);
}

TEST(Reflection, KindsOfLanguageTypes) {
  struct Case {
    const Type& type;
    TypeKind kind;
    const char* name;
  };
  // An optional string keeps the kind String and shows the wrapper only in its name, while an
  // optional int has a kind of its own. Pointers and handles are named after their target.
  const Case cases[] = {
      {Type::Of<int>(), TypeKind::Int32, "Int32"},
      {Type::Of<float>(), TypeKind::Float, "Single"},
      {Type::Of<std::string>(), TypeKind::String, "String"},
      {Type::Of<std::optional<std::string>>(), TypeKind::String, "Optional<String>"},
      {Type::Of<std::vector<int>>(), TypeKind::List, "List<Int32>"},
      {Type::Of<std::map<std::string, float>>(), TypeKind::Dictionary, "Dictionary<String,Single>"},
      {Type::Of<std::optional<int>>(), TypeKind::Optional, "Optional<Int32>"},
      {Type::Of<std::shared_ptr<Sample::Derived>>(), TypeKind::Pointer, "Derived"},
      {Type::Of<Ref<Sample::Base>>(), TypeKind::Handle, "Base"},
      {Type::Of<Any>(), TypeKind::Variant, "Object"},
      {Type::Of<Sample::Phase>(), TypeKind::Enum, "Phase"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.type.Kind(), c.kind) << c.name;
    EXPECT_EQ(c.type.Name(), c.name);
  }
  EXPECT_EQ(Type::Of<std::vector<int>>().ElementType(), &Type::Of<int>());
}

TEST(Reflection, EnumerationNames) {
  const Type& phase = Type::Of<Sample::Phase>();
  ASSERT_EQ(phase.EnumMembers().size(), 4u);
  EXPECT_EQ(phase.EnumMembers()[0].value, -1);
  // Looks up by value, not position: 2 is the fourth member. A value without a name prints as its
  // number.
  EXPECT_EQ(phase.EnumName(2), "Gaming");
  EXPECT_EQ(phase.EnumName(9), "9");
  EXPECT_EQ(phase.FindEnumMember("Start")->value, 1);
  const Type& mask = Type::Of<Sample::Mask>();
  EXPECT_TRUE(mask.IsFlags());
  // 5 is 4 + 1, so the names of both bits are joined.
  EXPECT_EQ(mask.EnumName(5), "A, C");
  EXPECT_EQ(mask.EnumName(0), "None");
}

TEST(Any, HoldsValuesWithExactIdentity) {
  Any number = 3;
  EXPECT_TRUE(number.Is<int>());
  EXPECT_FALSE(number.Is<long long>());
  // TryGet answers a mismatch with null, whereas Get throws, and throws a different error when the
  // holder is empty.
  EXPECT_EQ(number.TryGet<float>(), nullptr);
  EXPECT_THROW(number.Get<float>(), InvalidCastError);
  EXPECT_THROW(Any().Get<int>(), NullReferenceError);

  // The literal is stored as an owned string, not as a character pointer.
  Any text = "literal";
  EXPECT_TRUE(text.Is<std::string>());
  Any copy = text;
  EXPECT_EQ(copy, text);
  EXPECT_EQ(copy.Hash(), text.Hash());

  std::vector<int> big(100, 1);
  Any list = big;
  Any moved = std::move(list);
  // A move leaves the source empty, not merely holding an emptied vector.
  EXPECT_FALSE(list.HasValue());
  EXPECT_EQ(moved.Get<std::vector<int>>().size(), 100u);

  Any object = Type::Of<Sample::Derived>().CreateInstance();
  // The new object arrives in a shared pointer, so the holder shares its ownership.
  EXPECT_TRUE(object.Is<std::shared_ptr<Sample::Derived>>());
}

TEST(Ref, ReadsNullOnceItsTargetIsGoneAndKeepsItsHash) {
  auto object = std::make_unique<Sample::Derived>();
  Ref<Sample::Base> ref(object.get());
  // Taken while the target lives. The hash must not change afterwards, or a hashed container keyed
  // by the handle could no longer find its entry.
  const size_t hash = ref.Hash();
  EXPECT_EQ(ref->Level, 1);
  object.reset();
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.Hash(), hash);
  // Access through a dead handle throws instead of reading freed memory.
  EXPECT_THROW((void)ref->Level, NullReferenceError);
  // The slot is reused with a new generation: the old handle still reads null.
  Sample::Derived other;
  EXPECT_FALSE(ref);
  EXPECT_TRUE(Ref<Sample::Derived>(other));
}

}  // namespace
}  // namespace Core

#include "core/text/ordered_map.h"

namespace Core {
namespace {

// Has no equality operator, so a vector of it cannot be compared either.
struct NoEquality {
  int x = 0;
};

TEST(Reflection, ContainersOfTypesWithoutEqualityAndOrderedMaps) {
  const Type& list = Type::Of<std::vector<NoEquality>>();
  // The missing operation shows as a null entry, which callers must test before calling; the type
  // can still be described.
  EXPECT_EQ(list.Ops().equals, nullptr);
  const Type& ordered = Type::Of<OrderedMap<std::string, int>>();
  ASSERT_EQ(ordered.Kind(), TypeKind::Dictionary);
  OrderedMap<std::string, int> map;
  // Inserted out of alphabetical order, so a sorted map would give a before b and fail the check
  // at the end.
  map["b"] = 2;
  map["a"] = 1;
  EXPECT_EQ(ordered.Container().size(&map), 2u);
  std::vector<std::string> keys;
  // The lambda captures nothing, so the vector that collects the keys travels through the context
  // pointer.
  ordered.Container().forEach(&map, &keys, [](void* context, const void* key, const void*) {
    // Both casts are unchecked and hold only because this map's keys are strings and the context
    // passed above is this vector.
    static_cast<std::vector<std::string>*>(context)->push_back(*static_cast<const std::string*>(key));
  });
  EXPECT_EQ(keys, (std::vector<std::string>{"b", "a"}));
}

}  // namespace
}  // namespace Core
