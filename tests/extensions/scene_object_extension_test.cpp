// Scene-object, component and behaviour shortcuts on small hierarchies.
#include "extensions/scene_object_extension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/type_builder.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "extensions/behaviour_extension.h"
#include "extensions/component_extension.h"

namespace Zyn::Extension {
namespace {

using namespace SceneObjectExtension;

// Checks shortcuts for finding, adding and destroying components, building and describing
// hierarchies, and filling a behaviour's component members by reflection. Marker, Special and
// Other are small behaviours made for this: Special derives from Marker, so it also answers
// searches for Marker, while Other serves for searches that must fail. Their Describe functions
// give the run-time type its name and base, on which lookups by Type rely. Make builds the
// objects, and each test arranges its own small tree with some objects inactive, since the
// searches differ in whether they see those.
class Marker : public Behaviour {
 public:
  REFLECT(Marker);
};
void Describe(TypeBuilder<Marker>& type) { type.Name("Marker").Base<Behaviour>(); }

// Derives from Marker to test lookups by base class, and counts its OnDisable calls so that a test
// can see when disabling takes effect.
class Special : public Marker {
 public:
  int disables = 0;
  void OnDisable() override { ++disables; }
  REFLECT(Special);
};
void Describe(TypeBuilder<Special>& type) { type.Name("Special").Base<Marker>(); }

class Other : public Behaviour {
 public:
  REFLECT(Other);
};
void Describe(TypeBuilder<Other>& type) { type.Name("Other").Base<Behaviour>(); }

// A parent is attached without keeping the world placement, so the child keeps its local values.
SceneObject& Make(const char* name, SceneObject* parent = nullptr) {
  SceneObject& made = SceneObject::Create(name);
  if (parent) made.GetTransform().SetParent(&parent->GetTransform(), false);
  return made;
}

TEST(SceneObjectExtension, IsTemplateWhenTheSceneHasNoName) {
  EXPECT_FALSE(IsTemplate(Make("live")));
  EXPECT_TRUE(IsTemplate(SceneObject::Create("template", &Scene::Templates())));
  EXPECT_FALSE(IsTemplate(SceneObject::Create("unnamed", &Scene::CreateLoaded("")))) << "an empty name is a name";
}

TEST(SceneObjectExtension, TryGetLookupsFollowTheEngineSearches) {
  SceneObject& root = Make("root");
  SceneObject& middle = Make("middle", &root);
  SceneObject& leaf = Make("leaf", &middle);
  Special& special = middle.AddComponent<Special>();

  struct Case {
    const char* name;
    // A plain function pointer can hold each of the three lookups, since their Marker versions
    // share one signature.
    bool (*lookup)(const SceneObject&, Marker*&);
    SceneObject* from;
    Marker* expected;
  };
  const std::vector<Case> cases = {
      {"own, absent", &TryGetComponent<Marker>, &root, nullptr},
      {"own, by base class", &TryGetComponent<Marker>, &middle, &special},
      {"in children", &TryGetComponentInChildren<Marker>, &root, &special},
      {"in children, not above", &TryGetComponentInChildren<Marker>, &leaf, nullptr},
      {"in parent", &TryGetComponentInParent<Marker>, &leaf, &special},
      {"in parent, not below", &TryGetComponentInParent<Marker>, &root, nullptr},
  };
  for (const Case& c : cases) {
    // The result starts as a non-null component, so a failed lookup has to write null and cannot
    // pass by leaving it untouched.
    Marker* found = &special;  // overwritten either way
    EXPECT_EQ(c.lookup(*c.from, found), c.expected != nullptr) << c.name;
    EXPECT_EQ(found, c.expected) << c.name;
  }

  // Switching off the middle object takes the leaf below it out of the active hierarchy as well.
  middle.SetActive(false);
  Marker* found = nullptr;
  EXPECT_FALSE(TryGetComponentInChildren(root, found)) << "inactive objects are skipped";
  EXPECT_EQ(SearchComponent<Marker>(root, "middle"), &special) << "the search by name finds them";
  EXPECT_EQ(SearchComponent<Marker>(root, "Middle"), nullptr) << "case-sensitive";
  // An object called leaf exists but has no Marker. The name alone is not enough: the component
  // must be on the object that bears it.
  EXPECT_EQ(SearchComponent<Marker>(root, "leaf"), nullptr);
  EXPECT_EQ(SearchComponent<Transform>(root, "leaf"), &leaf.GetTransform());

  Component* through = nullptr;
  // The search upward begins at the object itself, and any component satisfies the base class, so
  // the transform is enough.
  EXPECT_TRUE(ComponentExtension::TryGetComponentInParent(leaf.GetTransform(), through)) << "the leaf's own transform";
  Marker* marker = nullptr;
  EXPECT_TRUE(ComponentExtension::TryGetComponent(special, marker));
  EXPECT_EQ(marker, &special);
  EXPECT_FALSE(ComponentExtension::TryGetComponentInChildren(root.GetTransform(), marker));
}

TEST(SceneObjectExtension, GetOrAddAndDestroyComponents) {
  ComponentClasses::Register<Special>();  // so that it can be made by its run-time class
  SceneObject& object = Make("object");
  // Marker is requested before Special on purpose. With a Special already present, this call would
  // return it, because a Special is a Marker.
  Marker& added = GetOrAddComponent<Marker>(object);
  EXPECT_EQ(&GetOrAddComponent<Marker>(object), &added);
  EXPECT_EQ(&GetOrAddComponent(object, Type::Of<Marker>()), &added);
  // The existing Marker is not a Special, so a new component is made from the run-time type. From
  // here on the object holds two components that count as Marker.
  Component& special = GetOrAddComponent(object, Type::Of<Special>());
  EXPECT_EQ(special.GetType().Name(), "Special");
  EXPECT_EQ(object.GetComponents<Marker>().size(), 2u);

  EXPECT_FALSE(DestroyComponent<Other>(object));
  EXPECT_FALSE(DestroyComponent(object, Type::Of<Other>()));
  // The three are the transform, the Marker and the Special.
  EXPECT_EQ(object.Components().size(), 3u) << "nothing destroyed";
  // The handle outlives the component and can still be asked whether it is alive, which a plain
  // reference could not.
  const Ref<Component> handle = special;
  EXPECT_TRUE(DestroyComponent<Special>(object));
  EXPECT_FALSE(handle.IsAlive()) << "gone when the call returns";
  EXPECT_EQ(object.GetComponent<Special>(), nullptr);
  // The Special is gone by now, so the plain Marker is the one left to match.
  EXPECT_TRUE(DestroyComponent(object, Type::Of<Marker>()));
  EXPECT_EQ(object.GetComponent<Marker>(), nullptr);
}

TEST(SceneObjectExtension, FindComponentInParentsGoesUpThroughInactiveObjects) {
  SceneObject& root = Make("root");
  SceneObject& middle = Make("middle", &root);
  SceneObject& leaf = Make("leaf", &middle);
  Marker& rootMarker = root.AddComponent<Marker>();
  Marker& middleMarker = middle.AddComponent<Marker>();
  middle.SetActive(false);
  // The nearest match wins: the middle object's Marker is returned although the root has one too.
  // As the call on the root shows, the object itself is searched first.
  EXPECT_EQ(FindComponentInParents<Marker>(leaf), &middleMarker);
  EXPECT_EQ(FindComponentInParents(leaf, Type::Of<Marker>()), &middleMarker);
  EXPECT_EQ(FindComponentInParents<Marker>(root), &rootMarker);
  EXPECT_EQ(FindComponentInParents<Other>(leaf), nullptr);
  EXPECT_EQ(FindComponentInParents(leaf, Type::Of<Other>()), nullptr);
}

TEST(SceneObjectExtension, CreateChildMakesAChainFromAPath) {
  struct Case {
    const char* path;
    char split;
    std::vector<std::string> names;
  };
  // The path is cut at each separator and empty pieces are kept, so n separators make n + 1
  // objects. The path a//b/ has three and gives four, two of them with empty names, and an empty
  // path still makes one.
  const std::vector<Case> cases = {
      {"a/b/c", '/', {"a", "b", "c"}}, {"/a", '/', {"", "a"}}, {"a//b/", '/', {"a", "", "b", ""}},
      {"single", '/', {"single"}},     {"", '/', {""}},        {"x.y", '.', {"x", "y"}},
  };
  for (const Case& c : cases) {
    SceneObject& parent = Make("parent");
    // Parent position and scale differ from the defaults, so that a child which merely kept its
    // local values would be visibly displaced and enlarged.
    parent.GetTransform().SetPosition({1, 2, 3});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    const std::vector<SceneObject*> made = CreateChild(parent, c.path, c.split);
    // The loop reads the names by the index of the objects made, so the sizes must agree before it
    // runs.
    ASSERT_EQ(made.size(), c.names.size()) << c.path;
    for (size_t i = 0; i < made.size(); ++i) {
      EXPECT_EQ(made[i]->name, c.names[i]) << c.path;
      // The result is ordered from the outermost object inward: the first piece hangs under the
      // given parent, each later one under the piece before it.
      const Transform* expectedParent = i == 0 ? &parent.GetTransform() : &made[i - 1]->GetTransform();
      EXPECT_EQ(made[i]->GetTransform().Parent(), expectedParent) << c.path << " piece " << i;
      // To stay at the world origin under a parent at (1, 2, 3) with scale 2, the first piece
      // needs the local position (-0.5, -1, -1.5) and the local scale 0.5.
      EXPECT_EQ(made[i]->GetTransform().Position(), Vector3::zero) << "keeps its world placement";
      EXPECT_EQ(made[i]->GetTransform().LossyScale(), Vector3::one);
    }
  }
}

TEST(SceneObjectExtension, PathRootAndDepth) {
  SceneObject& root = Make("root");
  SceneObject& child = Make("child", &root);
  SceneObject& leaf = Make("leaf", &child);
  EXPECT_EQ(Path(root), "/root");
  EXPECT_EQ(Path(leaf), "/root/child/leaf");
  EXPECT_EQ(&Root(leaf), &root);
  EXPECT_EQ(&Root(root), &root);
  // Depth counts the steps up to the root, so the root itself is 0 and the leaf is 2.
  EXPECT_EQ(Depth(root), 0);
  EXPECT_EQ(Depth(leaf), 2);
}

TEST(SceneObjectExtension, ContainLayerTestsTheLayerBitOfAMaskValue) {
  struct Case {
    int layer;
    int mask;
    bool expected;
  };
  // The mask is a set of bits, not a layer number: layer 0 is bit 1, which is in 3 but not in 2.
  // Layer 31 is the sign bit, where the mask is a negative int, so a test for a result above zero
  // would miss it.
  const std::vector<Case> cases = {
      {0, 1, true},      {0, 3, true},
      {0, 2, false},     {0, 0, false},
      {8, 1 << 8, true}, {8, ~(1 << 8), false},
      {8, -1, true},     {31, int(0x80000000), true},
      {31, -1, true},    {31, 0x7fffffff, false},
  };
  for (const Case& c : cases) {
    SceneObject& object = Make("object");
    object.SetLayer(c.layer);
    EXPECT_EQ(ContainLayer(object, c.mask), c.expected) << "layer " << c.layer << " mask " << c.mask;
  }
}

TEST(SceneObjectExtension, LayerAndTagRecursionReachEveryDescendant) {
  SceneObject& root = Make("root");
  SceneObject& child = Make("child", &root);
  SceneObject& grandchild = Make("grandchild", &child);
  SceneObject& second = Make("second", &root);
  // The inactive child must be reached, and the grandchild through it.
  child.SetActive(false);
  const std::vector<SceneObject*> all = {&root, &child, &grandchild, &second};

  EXPECT_EQ(&SetLayerRecursion(root, 9), &root);
  for (SceneObject* each : all) EXPECT_EQ(each->Layer(), 9) << each->name;
  EXPECT_EQ(&SetTagRecursion(root, "Rubbish"), &root);
  for (SceneObject* each : all) EXPECT_EQ(each->tag, "Rubbish") << each->name;
  // The plain setter changes one object: the grandchild keeps the tag given by the recursion.
  EXPECT_EQ(&SetTag(child, "Player"), &child);
  EXPECT_EQ(child.tag, "Player");
  EXPECT_EQ(grandchild.tag, "Rubbish");

  // A layer is a bit position in a 32-bit mask, so 31 is the highest and 32 is refused.
  EXPECT_THROW(SetLayerRecursion(root, 32), ArgumentOutOfRangeError) << "the object's own range test";
}

TEST(SceneObjectExtension, GetTraiRendererTimeTakesTheLongestActiveTrail) {
  SceneObject& root = Make("root");
  EXPECT_EQ(GetTraiRendererTime(root), 0);
  root.AddComponent<TrailRenderer>().time = 0.5f;
  SceneObject& child = Make("child", &root);
  child.AddComponent<TrailRenderer>().time = 2;
  SceneObject& hidden = Make("hidden", &root);
  hidden.AddComponent<TrailRenderer>().time = 9;
  hidden.SetActive(false);
  // Of the times 0.5, 2 and 9, the 9 belongs to an inactive object and is skipped. The root's own
  // trail takes part alongside those of its children.
  EXPECT_EQ(GetTraiRendererTime(root), 2);
  EXPECT_EQ(GetTraiRendererTime(root, false), 2) << "the flag restricts nothing";
  EXPECT_EQ(GetTraiRendererTime(child), 2);
}

// Members that the cache fills, and members it leaves alone.
class Cached : public Behaviour {
 public:
  Ref<Marker> marker;           // public field, by base class
  Ref<Special> special;         // on a descendant
  Ref<Other> absent;            // no Other anywhere: unchanged
  Ref<Component> anyComponent;  // the base class itself does not count
  int number = 7;
  // Shared by all instances, so the value that caching stores here remains after the test that set
  // it.
  static inline Ref<Special> shared;
  Ref<Marker> ViaSetter() const { return viaSetter_; }
  void SetViaSetter(Ref<Marker> value) { viaSetter_ = value; }
  // Has no setter, so there is nowhere for the cache to store a component.
  Ref<Marker> ReadOnly() const { return {}; }
  Ref<Marker> Hidden() const { return hidden_; }

 private:
  Ref<Marker> viaSetter_;
  // Written through reflection alone; Hidden() exists so that the test can read it.
  Ref<Marker> hidden_;
  REFLECT(Cached);
};
// Lists the members that reflection can reach. NonPublic qualifies the field named just before it,
// and the last property is registered with a getter only.
void Describe(TypeBuilder<Cached>& type) {
  type.Name("Cached")
      .Base<Behaviour>()
      .Field("marker", &Cached::marker)
      .Field("special", &Cached::special)
      .Field("absent", &Cached::absent)
      .Field("anyComponent", &Cached::anyComponent)
      .Field("number", &Cached::number)
      .Field("hidden", &Cached::hidden_)
      .NonPublic()
      .StaticField("shared", &Cached::shared)
      .Property("ViaSetter", &Cached::ViaSetter, &Cached::SetViaSetter)
      .Property("ReadOnly", &Cached::ReadOnly);
}

TEST(ComponentExtension, CacheAllComponentsFillsComponentMembersFromTheObjectAndItsChildren) {
  SceneObject& root = Make("root");
  SceneObject& child = Make("child", &root);
  // The child is switched off before it gets its Special, so the cache must search inactive
  // objects to find it.
  child.SetActive(false);
  Cached& cached = root.AddComponent<Cached>();
  Marker& marker = root.AddComponent<Marker>();
  Special& special = child.AddComponent<Special>();
  SceneObject& elsewhere = Make("elsewhere");
  Other& stale = elsewhere.AddComponent<Other>();
  // Both fields start with components from another object. One must be overwritten and the other
  // kept, which tells a failed search apart from one that stores null.
  cached.absent = stale;
  cached.marker = elsewhere.AddComponent<Marker>();

  // Each member is filled by its declared type: the Marker members get the root's own Marker, and
  // the Special members get the one on the child, since the root has none.
  ComponentExtension::CacheAllComponents(cached);
  EXPECT_EQ(cached.marker.Get(), &marker) << "replaced whatever it held";
  EXPECT_EQ(cached.special.Get(), &special) << "found on an inactive child";
  EXPECT_EQ(cached.absent.Get(), &stale) << "left alone when nothing is found";
  EXPECT_EQ(cached.anyComponent.Get(), nullptr);
  EXPECT_EQ(cached.number, 7);
  EXPECT_EQ(cached.Hidden().Get(), &marker) << "non-public fields too";
  EXPECT_EQ(Cached::shared.Get(), &special) << "static fields too";
  EXPECT_EQ(cached.ViaSetter().Get(), &marker);
}

TEST(BehaviourExtension, EnableAndDisableChain) {
  SceneObject& object = Make("object");
  Special& special = object.AddComponent<Special>();
  // The return type is the concrete class, so the result can be bound to a Special without a cast.
  Special& disabled = BehaviourExtension::Disable(special);
  EXPECT_EQ(&disabled, &special);
  EXPECT_FALSE(special.Enabled());
  // OnDisable has run exactly once by the time Disable returns.
  EXPECT_EQ(special.disables, 1);
  EXPECT_TRUE(BehaviourExtension::Enable(special).Enabled());
}

}  // namespace
}  // namespace Zyn::Extension
