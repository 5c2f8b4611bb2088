/*
 * Looks up properties, static members, class relations and marks by name through ReflectionUtil,
 * using a small sample hierarchy. Each sample type is made known by REFLECT together with a
 * Describe overload, and the tests see only what Describe registers. Names, modules and marks
 * given there decide what the searches return.
 */
#include "util/reflection_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/type_builder.h"

namespace Sample::Reflected {

// A mark carrying a text, so that a test can tell which type or method it was attached to.
struct Tag {
  std::string text;
};

class Animal : public Core::Object {
 public:
  int Legs() const { return legs_; }
  void SetLegs(int legs) { legs_ = legs; }
  std::string Name() const { return "animal"; }
  static int Count;
  static int Total() { return Count; }
  REFLECT(Animal);

 private:
  int legs_ = 4;
};
int Animal::Count = 3;

class Dog : public Animal {
 public:
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  void Bark() {}
  REFLECT(Dog);

 private:
  float speed_ = 2.5f;
};

class Puppy : public Dog {
  REFLECT(Puppy);
};

// Has no Core::Object base, unlike the animals, which lets the tests check that class searches
// leave it out.
struct UtilPoint {
  int X = 1;
  int Y() const { return X * 2; }
  REFLECT(UtilPoint);
};

void Describe(Core::TypeBuilder<Animal>& type) {
  type.Name("Animal", "Sample.Zoo")
      .Module("Samples")
      .Mark(Tag{"animal"})
      .Property("Legs", &Animal::Legs, &Animal::SetLegs)
      .Property("Name", &Animal::Name)
      .StaticField("Count", &Animal::Count)
      .Method("Total", &Animal::Total);
}
// A Mark applies to what was described last: the first one lands on the type, the one after Method
// on Bark. Moving either line changes its owner.
void Describe(Core::TypeBuilder<Dog>& type) {
  type.Name("Dog", "Sample.Zoo")
      .Module("Samples")
      .Mark(Tag{"dog"})
      .Base<Animal>()
      .Property("Speed", &Dog::Speed, &Dog::SetSpeed)
      .Method("Bark", &Dog::Bark)
      .Mark(Tag{"bark"});
}
// Carries no mark of its own, which the attribute lookup relies on.
void Describe(Core::TypeBuilder<Puppy>& type) { type.Name("Puppy", "Sample.Zoo").Module("Samples").Base<Dog>(); }
void Describe(Core::TypeBuilder<UtilPoint>& type) {
  // Y is registered without a setter or a static method beside it.
  type.Name("UtilPoint", "Sample").Module("Samples").Field("X", &UtilPoint::X).Property("Y", &UtilPoint::Y);
}

// Must not be inlined, as the function needs its own stack frame for its name to be found.
[[gnu::noinline]] std::string WhoAmI() { return Zyn::Util::ReflectionUtil::GetCurrentMethod(); }
// The name wanted is that of the function one frame further up, so Caller is kept out of line as
// well.
[[gnu::noinline]] std::string WhoCalledMe() { return Zyn::Util::ReflectionUtil::GetFatherMethod(); }
[[gnu::noinline]] std::string Caller() { return WhoCalledMe(); }

}  // namespace Sample::Reflected

namespace Zyn::Util {
namespace {

using namespace Sample::Reflected;

TEST(ReflectionUtil, ReadsAndWritesPropertiesOfTheRunTimeClass) {
  Core::Type::Of<Dog>();  // known by its run-time class, as registration makes it
  Dog dog;
  const Animal* animal = &dog;
  EXPECT_EQ(ReflectionUtil::GetValue<int>(animal, "Legs"), 4);
  // Speed belongs to Dog, yet is found through an Animal pointer because the object's run-time
  // type is searched.
  EXPECT_EQ(ReflectionUtil::GetValue<float>(animal, "Speed"), 2.5f);
  EXPECT_EQ(ReflectionUtil::GetValue<std::string>(animal, "Speed"), "2.5");  // converted
  // A missing property and a null object both read as the zero value of the requested type, so a
  // caller cannot tell them from a real 0.
  EXPECT_EQ(ReflectionUtil::GetValue<int>(animal, "Missing"), 0);
  EXPECT_EQ(ReflectionUtil::GetValue<int>(static_cast<const Animal*>(nullptr), "Legs"), 0);
  const auto shared = std::make_shared<Dog>();
  // A shared pointer inside an Any is followed to the object, again by its run-time type.
  EXPECT_EQ(ReflectionUtil::GetValue<float>(Core::Any(std::shared_ptr<Animal>(shared)), "Speed"), 2.5f);

  EXPECT_TRUE(ReflectionUtil::SetValue(&dog, "Speed", 7.0f));
  EXPECT_EQ(dog.Speed(), 7.0f);
  // A missing property or a null object is reported by false, whereas a value of the wrong type or
  // a read-only property throws.
  EXPECT_FALSE(ReflectionUtil::SetValue(&dog, "Missing", 1));
  EXPECT_FALSE(ReflectionUtil::SetValue(static_cast<Dog*>(nullptr), "Speed", 1.0f));
  // Writing does not convert as reading does: an int is refused for a float property.
  EXPECT_THROW(ReflectionUtil::SetValue(&dog, "Speed", 1), Core::InvalidCastError);
  EXPECT_THROW(ReflectionUtil::SetValue(&dog, "Name", std::string("x")), Core::InvalidOperationError);

  const UtilPoint point;
  EXPECT_EQ(ReflectionUtil::GetValue<int>(&point, "Y"), 2);
}

TEST(ReflectionUtil, StaticMembersAndTheClassTree) {
  const Core::Type& animal = Core::Type::Of<Animal>();
  const Core::Type& dog = Core::Type::Of<Dog>();
  const Core::Type& puppy = Core::Type::Of<Puppy>();
  ASSERT_EQ(ReflectionUtil::GetAllStaticFields(animal).size(), 1u);
  EXPECT_EQ(ReflectionUtil::GetAllStaticFields(animal)[0]->Name(), "Count");
  const auto methods = ReflectionUtil::GetStaticMethods(animal);
  ASSERT_TRUE(methods);
  ASSERT_EQ(methods->size(), 1u);
  EXPECT_EQ((*methods)[0]->Name(), "Total");
  // A type without static methods gives an empty result that tests false, not an empty list.
  EXPECT_FALSE(ReflectionUtil::GetStaticMethods(Core::Type::Of<UtilPoint>()));

  EXPECT_TRUE(ReflectionUtil::IsSubClass(puppy, animal));
  EXPECT_TRUE(ReflectionUtil::IsSubClass(dog, animal));
  // The relation is strict, so a class is not its own subclass.
  EXPECT_FALSE(ReflectionUtil::IsSubClass(animal, animal));
  EXPECT_FALSE(ReflectionUtil::IsSubClass(animal, dog));
  // Indirect subclasses are included: Puppy reaches Animal through Dog.
  EXPECT_EQ(ReflectionUtil::GetSubClasses(animal), (std::vector<const Core::Type*>{&dog, &puppy}));
  EXPECT_TRUE(ReflectionUtil::GetSubClasses(animal, Extension::Assembly{"Elsewhere"}).empty());

  const Extension::Assembly samples{"Samples"};
  // The text may match anywhere in the full name, even across a dot: "Zoo.D" lies within
  // "Sample.Zoo.Dog" but not within the names of Animal or Puppy.
  EXPECT_EQ(ReflectionUtil::GetClassesInNamespace("Zoo.D", samples), (std::vector<const Core::Type*>{&dog}));
  // Animal, Dog and Puppy; UtilPoint shares the prefix and module but is not counted.
  EXPECT_EQ(ReflectionUtil::GetClassesInNamespace("Sample", samples).size(), 3u);
  EXPECT_TRUE(ReflectionUtil::GetClassesInNamespace("UtilPoint", samples).empty());  // a struct is no class
  EXPECT_TRUE(ReflectionUtil::GetClassesInNamespace("Zoo").empty());                 // not in the framework's module

  ASSERT_TRUE(ReflectionUtil::GetAttribute<Tag>(dog));
  EXPECT_EQ(ReflectionUtil::GetAttribute<Tag>(dog)->text, "dog");
  EXPECT_FALSE(ReflectionUtil::GetAttribute<Tag>(puppy));  // marks of bases are not searched
  EXPECT_EQ(ReflectionUtil::GetAttribute<Tag>(*dog.FindMethod("Bark"))->text, "bark");
}

TEST(ReflectionUtil, NamesTheCallingFunctions) {
  // Searches for a part of the name, since the returned text may hold more than the bare function
  // name.
  EXPECT_NE(WhoAmI().find("WhoAmI"), std::string::npos) << WhoAmI();
  EXPECT_NE(Caller().find("Caller"), std::string::npos) << Caller();
}

}  // namespace
}  // namespace Zyn::Util
