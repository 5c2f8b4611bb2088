/*
 * Checks two kinds of singleton: components that live on a scene object, and plain objects made
 * through a non-public constructor. The component tests follow one class through creation on first
 * read, adoption of a placed component, a duplicate, and application quit, and compare Ins() with
 * what SingletonManager has on record. The plain tests compare addresses before and after Dispose
 * to tell whether a new object was made.
 */
#include <gtest/gtest.h>

#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "runtime/singleton/mono_singleton.h"
#include "runtime/singleton/singleton.h"

namespace Zyn::Singleton {
namespace {

class Registry : public MonoSingletonOf<Registry> {
 public:
  int value = 0;
  REFLECT(Registry);
};
void Describe(TypeBuilder<Registry>& type) { type.Name("Registry", "Sample").Base<MonoSingleton>(); }

TEST(MonoSingleton, TheFirstReadMakesOneHiddenKeptObjectNamedAfterTheClass) {
  Registry* first = Registry::Ins();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Owner().name, "Registry");
  EXPECT_EQ(&first->Owner().GetScene(), &Scene::Kept());
  EXPECT_EQ(Registry::Ins(), first);
  EXPECT_EQ(SingletonManager::FindMonoSingleton(Type::Of<Registry>()), first);

  DestroyImmediate(first->Owner());
  // Destroying the live instance counts as quitting, so a later read gives null instead of making
  // a new object.
  EXPECT_EQ(Registry::Ins(), nullptr) << "after the instance is destroyed";
  EXPECT_TRUE(Registry::IsAppQuiting());
  EXPECT_EQ(SingletonManager::FindMonoSingleton(Type::Of<Registry>()), nullptr);
}

TEST(MonoSingleton, AComponentPlacedAtTheRootIsFoundAndKept) {
  SceneObject& placed = SceneObject::Create("placed");
  Registry& component = placed.AddComponent<Registry>();
  // Adding the component is enough to move its object to the kept scene; Ins() has not been called
  // yet in this test.
  EXPECT_EQ(&placed.GetScene(), &Scene::Kept());
  EXPECT_EQ(Registry::Ins(), &component);
}

TEST(MonoSingleton, DestroyingADuplicateLeavesTheLiveOneInPlace) {
  Registry* live = Registry::Ins();
  SceneObject& other = SceneObject::Create("duplicate");
  other.AddComponent<Registry>();
  EXPECT_EQ(Registry::Ins(), live);
  // Only the end of the registered instance may clear the record and raise the quitting flag, so
  // the duplicate's end must change neither.
  DestroyImmediate(other);
  EXPECT_EQ(Registry::Ins(), live);
  EXPECT_FALSE(Registry::IsAppQuiting());
  EXPECT_EQ(SingletonManager::FindMonoSingleton(Type::Of<Registry>()), live);
}

TEST(MonoSingleton, NothingOnceTheApplicationHasQuit) {
  Engine::Application::Quit();
  EXPECT_EQ(Registry::Ins(), nullptr);
  EXPECT_EQ(FindObjectOfType<Registry>(), nullptr);
}

class Catalogue : public SingletonOf<Catalogue> {
  // The constructor is private, so the manager needs friendship to make the object.
  friend class Zyn::Singleton::SingletonManager;
  Catalogue() = default;

 public:
  int hits = 0;
};

class Hidden {
  friend class Zyn::Singleton::SingletonManager;
  Hidden() = default;
};

struct Open {
  Open() = default;
};

TEST(Singleton, OneObjectThatDisposeOnlyForgets) {
  Catalogue& first = Catalogue::Ins();
  first.Dispose();
  EXPECT_EQ(&Catalogue::Ins(), &first);

  auto hidden = SingletonProperty<Hidden>::Ins();
  EXPECT_EQ(SingletonProperty<Hidden>::Ins(), hidden);
  SingletonProperty<Hidden>::Dispose();
  EXPECT_NE(SingletonProperty<Hidden>::Ins(), hidden);

  // A try block is used in place of EXPECT_THROW because the start of the message is checked too.
  try {
    SingletonProperty<Open>::Ins();
    FAIL() << "a public constructor is not considered";
  } catch (const MissingMemberError& error) {
    EXPECT_TRUE(std::string(error.what()).starts_with("Non-Public Constructor() not found! in "));
  }
}

}  // namespace
}  // namespace Zyn::Singleton
