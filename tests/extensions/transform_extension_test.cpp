// Transform shortcuts on small hierarchies.
#include "extensions/transform_extension.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/type_builder.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "support/frames.h"

namespace Zyn::Extension {
namespace {

using namespace TransformExtension;

// Carries no data: the component tests need only its type and address. Special derives from it, so
// a search for Marker can also be answered by a subclass.
class Marker : public Behaviour {
 public:
  REFLECT(Marker);
};
void Describe(TypeBuilder<Marker>& type) { type.Name("Marker").Base<Behaviour>(); }

class Special : public Marker {
 public:
  REFLECT(Special);
};
// Names Marker, not Behaviour, as the base, matching the C++ inheritance. The lookups below expect
// a Special when they ask for a Marker.
void Describe(TypeBuilder<Special>& type) { type.Name("Special").Base<Marker>(); }

// Compares each component with an absolute tolerance of 1e-4. The checks do not stop the test, so
// one call can report up to three wrong components, each labelled with the text in what.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// Creates a scene object and hands back its transform by reference; the caller does not own it. A
// null parent skips the SetParent call and leaves the object where Create put it.
Transform& Make(const char* name, Transform* parent = nullptr) {
  Transform& made = SceneObject::Create(name).GetTransform();
  if (parent) made.SetParent(parent, false);
  return made;
}

// A transform at local (1, 2, 3) under a parent at (10, 20, 30), so that world and local values differ.
struct Placed {
  // Must stay declared before child: members are initialised in declaration order, and the
  // initialiser of child takes the address of parent.
  Transform& parent = Make("parent");
  Transform& child = Make("child", &parent);
  Placed() {
    // The parent gets a position but no rotation or scale. The child's world position is therefore
    // a plain sum, (10+1, 20+2, 30+3) = (11, 22, 33), and its world angles equal its local ones.
    parent.SetPosition({10, 20, 30});
    child.SetLocalPosition({1, 2, 3});
    child.SetLocalScale({1, 2, 3});
    child.SetLocalEulerAngles({10, 20, 30});
  }
};

// Runs a table of setters, each on a new Placed, and compares all three components, so a setter
// that disturbs a neighbour fails as well as one that misses its own axis.
TEST(TransformExtension, AxisSettersReplaceOnlyTheNamedComponentsAndChain) {
  struct Case {
    const char* name;
    // Wraps setters that take one number, two numbers or a vector in a single signature. The
    // lambdas spell out the Transform& return type because a deduced one would drop the reference,
    // and the address check needs the original object.
    std::function<Transform&(Transform&)> set;
    // Picks the space in which the result is compared: world setters are read back in world space,
    // local setters in local space.
    std::function<Vector3(const Transform&)> read;
    Vector3 expected;
  };
  auto position = [](const Transform& t) { return t.Position(); };
  auto local = [](const Transform& t) { return t.LocalPosition(); };
  auto scale = [](const Transform& t) { return t.LocalScale(); };
  auto euler = [](const Transform& t) { return t.EulerAngles(); };
  auto localEuler = [](const Transform& t) { return t.LocalEulerAngles(); };
  // The expected values start from world (11, 22, 33), local position and scale (1, 2, 3) and
  // angles (10, 20, 30). SetPositionXZ(t, 5, 6) replaces the first and third world components and
  // gives (5, 22, 6), while SetLocalPositionXZ with the same numbers gives (5, 2, 6).
  const std::vector<Case> cases = {
      {"SetPositionX", [](Transform& t) -> Transform& { return SetPositionX(t, 5); }, position, {5, 22, 33}},
      {"SetPositionY", [](Transform& t) -> Transform& { return SetPositionY(t, 5); }, position, {11, 5, 33}},
      {"SetPositionZ", [](Transform& t) -> Transform& { return SetPositionZ(t, 5); }, position, {11, 22, 5}},
      {"SetPositionXY", [](Transform& t) -> Transform& { return SetPositionXY(t, 5, 6); }, position, {5, 6, 33}},
      {"SetPositionXZ", [](Transform& t) -> Transform& { return SetPositionXZ(t, 5, 6); }, position, {5, 22, 6}},
      {"SetPositionYZ", [](Transform& t) -> Transform& { return SetPositionYZ(t, 5, 6); }, position, {11, 5, 6}},
      {"SetLocalPositionX", [](Transform& t) -> Transform& { return SetLocalPositionX(t, 5); }, local, {5, 2, 3}},
      {"SetLocalPositionY", [](Transform& t) -> Transform& { return SetLocalPositionY(t, 5); }, local, {1, 5, 3}},
      {"SetLocalPositionZ", [](Transform& t) -> Transform& { return SetLocalPositionZ(t, 5); }, local, {1, 2, 5}},
      {"SetLocalPositionXY", [](Transform& t) -> Transform& { return SetLocalPositionXY(t, 5, 6); }, local, {5, 6, 3}},
      {"SetLocalPositionXZ", [](Transform& t) -> Transform& { return SetLocalPositionXZ(t, 5, 6); }, local, {5, 2, 6}},
      {"SetLocalPositionYZ", [](Transform& t) -> Transform& { return SetLocalPositionYZ(t, 5, 6); }, local, {1, 5, 6}},
      {"SetLocalScaleX", [](Transform& t) -> Transform& { return SetLocalScaleX(t, 5); }, scale, {5, 2, 3}},
      {"SetLocalScaleY", [](Transform& t) -> Transform& { return SetLocalScaleY(t, 5); }, scale, {1, 5, 3}},
      {"SetLocalScaleZ", [](Transform& t) -> Transform& { return SetLocalScaleZ(t, 5); }, scale, {1, 2, 5}},
      {"SetLocalScaleXY", [](Transform& t) -> Transform& { return SetLocalScaleXY(t, 5, 6); }, scale, {5, 6, 3}},
      {"SetLocalScaleXZ", [](Transform& t) -> Transform& { return SetLocalScaleXZ(t, 5, 6); }, scale, {5, 2, 6}},
      {"SetLocalScaleYZ", [](Transform& t) -> Transform& { return SetLocalScaleYZ(t, 5, 6); }, scale, {1, 5, 6}},
      {"SetLocalScale(2)", [](Transform& t) -> Transform& { return SetLocalScale(t, 2); }, scale, {2, 2, 2}},
      {"SetLocalScale(v)",
       [](Transform& t) -> Transform& {
         // The braced list selects the vector overload, whereas a single number sets all three
         // axes. Zero and negative scales are expected to come back unchanged.
         return SetLocalScale(t, {4, 0, -1});
       },
       scale,
       {4, 0, -1}},
      {"SetEulerAnglesY", [](Transform& t) -> Transform& { return SetEulerAnglesY(t, 40); }, euler, {10, 40, 30}},
      {"SetEulerAnglesXZ", [](Transform& t) -> Transform& { return SetEulerAnglesXZ(t, 15, 45); }, euler, {15, 20, 45}},
      {"SetLocalEulerAnglesX",
       [](Transform& t) -> Transform& { return SetLocalEulerAnglesX(t, 5); },
       localEuler,
       {5, 20, 30}},
      {"SetLocalEulerAnglesZ",
       [](Transform& t) -> Transform& { return SetLocalEulerAnglesZ(t, 5); },
       localEuler,
       {10, 20, 5}},
      {"SetLocalEulerAnglesXY",
       [](Transform& t) -> Transform& { return SetLocalEulerAnglesXY(t, 5, 6); },
       localEuler,
       {5, 6, 30}},
      {"SetLocalEulerAnglesYZ",
       [](Transform& t) -> Transform& { return SetLocalEulerAnglesYZ(t, 5, 6); },
       localEuler,
       {10, 5, 6}},
  };
  for (const Case& c : cases) {
    // Built anew in each pass, since the expected values assume that no earlier setter has touched
    // the child.
    Placed placed;
    // Compares addresses: a setter has to return the very transform it was given, or a chained
    // call would act on something else.
    EXPECT_EQ(&c.set(placed.child), &placed.child) << c.name;
    ExpectNear(c.read(placed.child), c.expected, c.name);
  }
}

// Each setter starts from an unrotated transform, (0, 0, 0, 1), and writes one component without
// adjusting the others. Writing x = 1 gives (1, 0, 0, 1) of length √2, which becomes (h, 0, 0, h)
// at unit length. Writing w = 2 gives (0, 0, 0, 2), which returns to (0, 0, 0, 1).
TEST(TransformExtension, QuaternionSettersHandTheRawComponentToTheTransform) {
  struct Case {
    const char* name;
    std::function<Transform&(Transform&)> set;
    Quaternion expected;  // after the transform makes it unit length
  };
  // One divided by the square root of two, the size of each of two equal components in a unit
  // quaternion.
  const float h = 0.70710678f;
  const std::vector<Case> cases = {
      {"SetRotationX", [](Transform& t) -> Transform& { return SetRotationX(t, 1); }, {h, 0, 0, h}},
      {"SetRotationY", [](Transform& t) -> Transform& { return SetRotationY(t, 1); }, {0, h, 0, h}},
      {"SetRotationZ", [](Transform& t) -> Transform& { return SetRotationZ(t, 1); }, {0, 0, h, h}},
      {"SetLocalRotationX", [](Transform& t) -> Transform& { return SetLocalRotationX(t, -1); }, {-h, 0, 0, h}},
      {"SetLocalRotationY", [](Transform& t) -> Transform& { return SetLocalRotationY(t, 1); }, {0, h, 0, h}},
      {"SetLocalRotationZ", [](Transform& t) -> Transform& { return SetLocalRotationZ(t, 1); }, {0, 0, h, h}},
      {"SetLocalRotationW", [](Transform& t) -> Transform& { return SetLocalRotationW(t, 2); }, {0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    // Has no parent, so local and world rotation coincide and the local setters can be checked
    // through the world getters.
    Transform& t = Make("turned");
    EXPECT_EQ(&c.set(t), &t) << c.name;
    const Quaternion q = t.Rotation();
    EXPECT_NEAR(GetRotationX(t), c.expected.x, 1e-5f) << c.name;
    EXPECT_NEAR(GetRotationY(t), c.expected.y, 1e-5f) << c.name;
    EXPECT_NEAR(GetRotationZ(t), c.expected.z, 1e-5f) << c.name;
    EXPECT_NEAR(GetRotationW(t), c.expected.w, 1e-5f) << c.name;
    // Compared exactly, unlike the components above: without a parent, the local w and the world w
    // are expected to be the same float.
    EXPECT_EQ(GetLocalRotationW(t), q.w) << c.name;
  }
}

// World position (11, 22, 33) and local (1, 2, 3) share no value, so a getter that mixes up axes
// or spaces returns a visibly wrong number.
TEST(TransformExtension, GettersReadComponentsInTheOrderOfTheName) {
  Placed placed;
  Transform& t = placed.child;
  EXPECT_EQ(GetPositionX(t), 11);
  EXPECT_EQ(GetPositionY(t), 22);
  EXPECT_EQ(GetPositionZ(t), 33);
  EXPECT_EQ(GetPositionXY(t), Vector2(11, 22));
  EXPECT_EQ(GetPositionXZ(t), Vector2(11, 33));
  EXPECT_EQ(GetPositionYZ(t), Vector2(22, 33));
  EXPECT_EQ(GetLocalPositionXZ(t), Vector2(1, 3));
  EXPECT_EQ(GetLocalPositionZ(t), 3);
  EXPECT_EQ(GetLocalScaleYZ(t), Vector2(2, 3));
  EXPECT_EQ(GetLocalScaleX(t), 1);
  // A two-axis getter puts the first named axis in x and the second in y, so y holds the z angle
  // of 30. In the YZ getter below, x holds the y angle of 20.
  EXPECT_NEAR(GetLocalEulerAnglesXZ(t).y, 30, 1e-3f);
  EXPECT_NEAR(GetEulerAnglesY(t), 20, 1e-3f);
  EXPECT_NEAR(GetEulerAnglesYZ(t).x, 20, 1e-3f);
}

// The steps build on one another: each reset starts from the state the previous one left, so their
// order matters.
TEST(TransformExtension, ResetsAndCopiesPlaceTheTransform) {
  Placed placed;
  Transform& t = placed.child;
  // Turns the parent a quarter turn as well as having it off the origin, so that a reset in world
  // space and one in local space end in different poses.
  placed.parent.SetLocalEulerAngles({0, 90, 0});

  // Works in world space: the child lands on the world origin although its parent stands at (10,
  // 20, 30).
  EXPECT_EQ(&ResetPosition(t), &t);
  ExpectNear(t.Position(), Vector3::zero, "world position reset");
  // Works relative to the parent: the child now shares the parent's position and rotation, which
  // gives the Reset below a world pose to undo.
  ResetLocal(t);
  ExpectNear(t.LocalPosition(), Vector3::zero, "local reset");
  EXPECT_EQ(t.LocalRotation(), Quaternion::identity);
  EXPECT_EQ(t.LocalScale(), Vector3::one);

  // Gives Reset a scale to undo too; ResetLocal has just set it to one.
  SetLocalScale(t, 3);
  Reset(t);
  ExpectNear(t.Position(), Vector3::zero, "reset");
  // Measures the angle left between the two rotations. Zero means that the parent's quarter turn
  // has been cancelled, not merely that the local rotation is identity.
  EXPECT_NEAR(Quaternion::Angle(t.Rotation(), Quaternion::identity), 0, 1e-3f);
  EXPECT_EQ(t.LocalScale(), Vector3::one);

  // Sits under the moved and turned parent, so its world pose differs from its local values. The
  // copy's target has no parent, so its position shows which of the two sets was taken.
  Transform& source = Make("source", &placed.parent);
  source.SetLocalPosition({1, 0, 0});
  source.SetLocalEulerAngles({0, 0, 45});
  source.SetLocalScale({2, 2, 2});
  Transform& loose = Make("loose");
  CopyTrans(loose, source, true);
  ExpectNear(loose.Position(), source.Position(), "world copy");
  EXPECT_NEAR(Quaternion::Angle(loose.Rotation(), source.Rotation()), 0, 1e-3f);
  // No ancestor of the source is scaled, so its local and world scale are both (2, 2, 2).
  EXPECT_EQ(loose.LocalScale(), Vector3(2, 2, 2));
  // With false the local values are copied: the parentless target goes to (1, 0, 0), the source's
  // offset from its parent, instead of the source's world position.
  CopyTrans(loose, source, false);
  ExpectNear(loose.Position(), {1, 0, 0}, "local copy");

  Transform& spawned = Make("spawned");
  // Moved away first, so that ending up on the new parent proves the local position was reset and
  // the old one not kept.
  spawned.SetPosition({5, 5, 5});
  EXPECT_EQ(&SetParentAndResetLocal(spawned, &source), &spawned);
  EXPECT_EQ(spawned.Parent(), &source);
  ExpectNear(spawned.Position(), source.Position(), "sits on its new parent");
}

TEST(TransformExtension, ComponentsOnTheObjectItsAncestorsAndItsChildren) {
  Transform& root = Make("root");
  Transform& middle = Make("middle", &root);
  Transform& leaf = Make("leaf", &middle);
  Marker& rootMarker = root.Owner().AddComponent<Marker>();

  // Neither leaf nor middle has a Marker yet, so the search has to climb two levels to the root.
  EXPECT_EQ(FindComponentInParents<Marker>(leaf), &rootMarker);
  Special& special = middle.Owner().AddComponent<Special>();
  EXPECT_EQ(FindComponentInParents<Marker>(leaf), &special) << "the nearest, by base class";
  middle.Owner().SetActive(false);
  EXPECT_EQ(FindComponentInParents<Marker>(leaf), &special) << "inactive ancestors count";
  // The search includes the object it starts from: the root has no ancestors, yet its own Marker
  // is found through the base class Behaviour. It does not look downwards, so the Special on
  // middle is not found from the root.
  EXPECT_EQ(FindComponentInParents<Behaviour>(root), &rootMarker);
  EXPECT_EQ(FindComponentInParents<Special>(root), nullptr);

  Marker& added = GetOrAddComponent<Marker>(leaf);
  // A second call must return the component made by the first, and the object must still hold just
  // one.
  EXPECT_EQ(&GetOrAddComponent<Marker>(leaf), &added);
  EXPECT_EQ(leaf.Owner().GetComponents<Marker>().size(), 1u);
  // The overload taking a runtime type also accepts a subclass as present: middle has a Special,
  // so no Marker is added to it.
  EXPECT_EQ(&GetOrAddComponent(middle, Type::Of<Marker>()), &special);
  // The reverse does not hold: the root's plain Marker is no Special, so a new component is made.
  // The result is typed as Component, hence the checks of its owner and type name.
  Component& made = GetOrAddComponent(root, Type::Of<Special>());
  EXPECT_EQ(&made.Owner(), &root.Owner());
  EXPECT_EQ(made.GetType().Name(), "Special");

  Transform& bare = Make("bare", &root);
  Transform& marked = Make("marked", &root);
  Marker& markedMarker = marked.Owner().AddComponent<Marker>();
  // Collects from direct children only, in child order. The root's own Marker and Special and the
  // Marker on the grandchild leaf are left out, bare adds no null entry, and middle counts
  // although it is inactive.
  EXPECT_EQ(GetChilds<Marker>(root), (std::vector<Marker*>{&special, &markedMarker}));
  EXPECT_TRUE(GetChilds<Marker>(bare).empty());
  DestroyImmediate(markedMarker);
  EXPECT_EQ(GetChilds<Marker>(root), std::vector<Marker*>{&special}) << "a destroyed component is skipped";
}

// Depth-first order from Entity is Entity, Body, BodyRenderer, Hidden, HiddenRenderer,
// TailRenderer. A fuzzy search for Renderer therefore stops at BodyRenderer and never reaches
// TailRenderer.
TEST(TransformExtension, FindInAllChildSearchesSelfFirstThenDepthFirst) {
  Transform& entity = Make("Entity");
  Transform& body = Make("Body", &entity);
  Transform& visual = Make("BodyRenderer", &body);
  Transform& hidden = Make("Hidden", &entity);
  Transform& hiddenRenderer = Make("HiddenRenderer", &hidden);
  Transform& tail = Make("TailRenderer", &entity);
  // Only Hidden itself is switched off; HiddenRenderer is inactive through its parent. The text
  // Hidden occurs in both names, so a null result shows that the whole branch was passed over.
  hidden.Owner().SetActive(false);
  Transform& named = Make("RendererHost");

  struct Case {
    const char* name;
    Transform* from;
    const char* text;
    bool fuzzy;
    bool includeInactive;
    Transform* expected;
  };
  const std::vector<Case> cases = {
      {"first match depth first", &entity, "Renderer", true, false, &visual},
      {"the object itself first", &named, "Renderer", true, false, &named},
      {"empty text is the object", &entity, "", true, false, &entity},
      {"case-sensitive", &entity, "renderer", true, false, nullptr},
      {"inactive skipped", &entity, "Hidden", true, false, nullptr},
      {"inactive found", &hidden, "HiddenRend", true, true, &hiddenRenderer},
      {"whole name", &entity, "TailRenderer", false, false, &tail},
      {"part of a name is no match", &entity, "Renderer", false, false, nullptr},
      {"whole name, inactive", &entity, "HiddenRenderer", false, true, &hiddenRenderer},
  };
  for (const Case& c : cases) {
    // The fuzzy variant accepts the text anywhere in a name, the other one only a name equal to
    // it.
    Transform* found = c.fuzzy ? FindInAllChildFuzzy(*c.from, c.text, c.includeInactive)
                               : FindInAllChild(*c.from, c.text, c.includeInactive);
    EXPECT_EQ(found, c.expected) << c.name;
  }
}

TEST(TransformExtension, ForeachChildVisitsLastToFirstAndToleratesAbsence) {
  Transform& parent = Make("parent");
  for (const char* name : {"a", "b", "c"}) Make(name, &parent);
  std::vector<std::string> seen;
  // Captures seen by reference, so the walks share one list, which has to be cleared before the
  // last of them.
  auto record = [&](Transform& child) { seen.push_back(child.Owner().name); };
  EXPECT_EQ(ForeachChild(&parent, record), &parent);
  EXPECT_EQ(seen, (std::vector<std::string>{"c", "b", "a"}));

  // A null parent comes back as null and a null callback leaves the parent as the result; neither
  // throws.
  EXPECT_EQ(ForeachChild(nullptr, record), nullptr);
  EXPECT_EQ(ForeachChild(&parent, nullptr), &parent);
  seen.clear();
  // Detaching a child shrinks the list being walked. Going from last to first, only positions
  // already visited shift; a walk from the front would find b moved to index 0 after a left, and
  // would go on to c.
  ForeachChild(&parent, [&](Transform& child) {
    seen.push_back(child.Owner().name);
    child.SetParent(nullptr);
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"c", "b", "a"})) << "children may leave during the walk";
}

// UpdateChild fits a list to a count: it reuses the children there are, clones the first one for
// those missing, deactivates the surplus and calls back for each child in use.
TEST(TransformExtension, UpdateChildKeepsCountActiveChildren) {
  struct Case {
    const char* name;
    int children;
    int count;
    std::vector<int> updated;
    // Its length is also the expected child count: shrinking from 3 to 1 leaves three children,
    // two of them inactive.
    std::vector<bool> active;  // each child after the call
  };
  const std::vector<Case> cases = {
      {"grows from the first child", 2, 5, {0, 1, 2, 3, 4}, {true, true, true, true, true}},
      {"shrinks by deactivating", 3, 1, {0}, {true, false, false}},
      {"same count", 2, 2, {0, 1}, {true, true}},
      {"zero deactivates all", 2, 0, {}, {false, false}},
      {"no children, nothing made", 0, 3, {}, {}},
  };
  for (const Case& c : cases) {
    Transform& list = Make("list");
    for (int i = 0; i < c.children; ++i) {
      Transform& item = Make("item", &list);
      item.Owner().SetActive(i % 2 == 0);  // reuse must reactivate
      // Only child 0 lies at zero, so a clone found at zero must come from the first child and not
      // from the last.
      item.SetLocalPosition({0, float(i), 0});
    }
    std::vector<int> updated;
    std::vector<Transform*> given;
    EXPECT_EQ(&UpdateChild(list, c.count,
                           [&](int index, Transform& child) {
                             updated.push_back(index);
                             given.push_back(&child);
                           }),
              &list);
    EXPECT_EQ(updated, c.updated) << c.name;
    // Has to stop the test on a mismatch, because the loop below uses the child index to read from
    // active.
    ASSERT_EQ(list.ChildCount(), int(c.active.size())) << c.name;
    for (int i = 0; i < list.ChildCount(); ++i) {
      EXPECT_EQ(list.GetChild(i).Owner().ActiveSelf(), c.active[i]) << c.name << " child " << i;
    }
    // The callback at position i must have received child i itself, clones included.
    for (size_t i = 0; i < given.size(); ++i) EXPECT_EQ(given[i], &list.GetChild(int(i))) << c.name;
    // Applies only when the list grew and had something to clone. The first clone sits right after
    // the originals: growing from 2 to 5 puts it at index 2.
    if (c.children > 0 && c.count > c.children) {
      EXPECT_EQ(list.GetChild(c.children).Owner().name, "item(Clone)") << c.name;
      EXPECT_EQ(list.GetChild(c.children).LocalPosition(), Vector3::zero) << "a copy of the first child";
    }
  }
  Transform& one = Make("one");
  Make("only", &one);
  // One child is to be updated, so the missing callback is needed and the call throws, whereas
  // ForeachChild accepts a null callback.
  EXPECT_THROW(UpdateChild(one, 1, nullptr), NullReferenceError);
}

TEST(TransformExtension, DestroyAllChildDestroysAtTheEndOfTheFrame) {
  Transform& parent = Make("parent");
  Transform& child = Make("child", &parent);
  Make("grandchild", &child);
  Make("second", &parent);
  // Taken before the call, so that the object's end can be observed through the handle after the
  // frame instead of through the child reference.
  const Ref<SceneObject> first = child.Owner();
  EXPECT_EQ(&DestroyAllChild(parent), &parent);
  // Both direct children are still attached right after the call; code that refills the parent in
  // the same frame will see old and new children together.
  EXPECT_EQ(parent.ChildCount(), 2) << "not within the call";
  Testing::Frames(1);
  EXPECT_EQ(parent.ChildCount(), 0);
  EXPECT_FALSE(first.IsAlive());
}

// The wanted scale is divided, axis by axis, by the local scale of each ancestor. For y that is 1
// / 2 / 4 = 0.125, for x 1 / 2 / 1 = 0.5. These divisors are powers of two, so exact comparison is
// possible.
TEST(TransformExtension, CounteractLocalScaleDividesByEveryAncestor) {
  Transform& root = Make("root");
  root.SetLocalScale({1, 4, 1});
  Transform& parent = Make("parent", &root);
  parent.SetLocalScale({2, 2, 2});
  Transform& t = Make("t", &parent);

  EXPECT_EQ(CounteractLocalScaleRecursion(t, {1, 1, 1}), Vector3(0.5f, 0.125f, 0.5f));
  EXPECT_EQ(t.LocalScale(), Vector3::one) << "the recursion sets nothing";
  EXPECT_EQ(CounteractLocalScale(t), Vector3(0.5f, 0.125f, 0.5f));
  EXPECT_EQ(t.LocalScale(), Vector3(0.5f, 0.125f, 0.5f));
  ExpectNear(t.LossyScale(), Vector3::one, "world scale one");
  // Works out to (4/2, 8/8, 2/2) = (2, 1, 1). The scale that t already has from the previous call
  // does not enter the result.
  EXPECT_EQ(CounteractLocalScale(t, {4, 8, 2}), Vector3(2, 1, 1));
  // The root's own scale of (1, 4, 1) is not counted as an ancestor's, so the wanted scale comes
  // back undivided.
  EXPECT_EQ(CounteractLocalScale(root, {3, 3, 3}), Vector3(3, 3, 3)) << "a root has no ancestors";

  // A flattened ancestor cannot be counteracted: 1 / 0 in floating point gives infinity rather
  // than an exception, and callers receive that value.
  parent.SetLocalScale({0, 1, 1});
  const Vector3 infinite = CounteractLocalScaleRecursion(t, {1, 1, 1});
  EXPECT_TRUE(std::isinf(infinite.x));
}

TEST(TransformExtension, PathRootAndDepth) {
  Transform& root = Make("root");
  Transform& child = Make("child", &root);
  Transform& leaf = Make("leaf", &child);
  EXPECT_EQ(Path(root), "/root");
  EXPECT_EQ(Path(leaf), "/root/child/leaf");
  EXPECT_EQ(&Root(leaf), &root);
  EXPECT_EQ(&Root(root), &root);
  // Depth counts the ancestors, so a root has 0 and the leaf, below child and root, has 2.
  EXPECT_EQ(Depth(root), 0);
  EXPECT_EQ(Depth(leaf), 2);
}

}  // namespace
}  // namespace Zyn::Extension
