/*
 * Checks the life of scene objects: the order of their hooks, delayed destruction, searches,
 * cloning and reparenting. Most scene tests attach probes that write each hook to a shared
 * journal, then compare the whole sequence, so an extra or misplaced call shows up too. The
 * world's passes are called directly instead of through the frame loop, so a test decides when
 * starts and destruction happen. Tests that look at later hooks clear the journal once their
 * objects are set up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

std::vector<std::string> journal;

// Writes each hook to the journal as "<object>.<hook>".
class Probe : public Component {
 public:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFrame() override { Note("frame"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void Note(const char* hook) { journal.push_back(Name() + "." + hook); }
  Ref<SceneObject> partner;
  int value = 0;
  REFLECT(Probe);
};

// The clone test relies on both fields being registered: one is a plain value to copy, the other a
// reference that may have to be redirected into the copy.
void Describe(TypeBuilder<Probe>& type) {
  type.Name("Probe").Base<Component>().Field("partner", &Probe::partner).Field("value", &Probe::value);
}

// Does things to the hierarchy from inside its enable hook.
class Meddler : public Component {
 public:
  // Changes the hierarchy while the parent's activation is still going through it: it adds a
  // child, switches off another object, and last moves itself out from under the parent.
  void OnEnable() override {
    SceneObject& spawned = SceneObject::Create("spawned");
    spawned.AddComponent<Probe>();
    spawned.GetTransform().SetParent(&GetTransform());
    if (victim) victim->SetActive(false);
    GetTransform().SetParent(nullptr);
  }
  Ref<SceneObject> victim;
  REFLECT(Meddler);
};
void Describe(TypeBuilder<Meddler>& type) { type.Name("Meddler").Base<Component>(); }

class Sorted : public Component {
 public:
  void OnCreate() override { journal.push_back("sorted.create"); }
  REFLECT(Sorted);
};
// The negative number puts it ahead of the unmarked probes, even on an object that comes after
// theirs.
void Describe(TypeBuilder<Sorted>& type) { type.Name("Sorted").Base<Component>().Mark(ExecutionOrder{-5}); }

// Runs the passes of one frame by hand. Starts go first, so a new component gets its start before
// its first frame hook.
void Frame() {
  World::RunStarts();
  World::RunFrames();
  World::RunDestruction(1.0f / 60);
}

TEST(Scene, BuiltSceneWakesByOrderNumberBeforeAnyStart) {
  Scene& scene = Scene::Active();
  // From here until Awaken, adding components runs no hooks, which is why the journal is still
  // empty after the whole scene is built.
  scene.BeginBuild();
  SceneObject& a = SceneObject::Create("a");
  a.AddComponent<Probe>();
  SceneObject& b = SceneObject::Create("b");
  b.GetTransform().SetParent(&a.GetTransform());
  b.AddComponent<Probe>();
  b.AddComponent<Sorted>();
  SceneObject& off = SceneObject::Create("off");
  off.AddComponent<Probe>();
  // Switched off before the scene wakes, so this probe gets no hook at all, not even create.
  off.SetActive(false);
  EXPECT_TRUE(journal.empty());
  scene.Awaken();
  // Apart from the order number, each component gets create and enable together before the next
  // one has its turn; there is no separate round of enables.
  EXPECT_EQ(journal, (std::vector<std::string>{"sorted.create", "a.create", "a.enable", "b.create", "b.enable"}));
  journal.clear();
  Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.start", "b.start", "a.frame", "b.frame"}));
  // Only the probes on a and b count: the third is on an inactive object, and Sorted has no frame
  // hook.
  EXPECT_EQ(World::CountWith(Hooks::Frame), 2);
  EXPECT_EQ(World::CountWith(Hooks::LateFrame), 0);
}

TEST(Scene, HooksMayReparentDeactivateAndSpawnDuringActivation) {
  SceneObject& parent = SceneObject::Create("parent");
  SceneObject& victim = SceneObject::Create("victim");
  victim.AddComponent<Probe>();
  SceneObject& child = SceneObject::Create("child");
  child.GetTransform().SetParent(&parent.GetTransform());
  // The parent is switched off first so that adding the meddler does not run its enable hook yet.
  // On an active object the hook would run inside AddComponent, before the victim is assigned.
  parent.SetActive(false);
  child.AddComponent<Meddler>().victim = &victim;
  journal.clear();
  parent.SetActive(true);
  // The meddler moved itself to the root and took the spawned probe with it.
  EXPECT_EQ(child.GetTransform().Parent(), nullptr);
  EXPECT_EQ(child.GetTransform().ChildCount(), 1);
  EXPECT_FALSE(victim.ActiveInHierarchy());
  // The spawned probe wakes as soon as it is added, and moving it along with the meddler disables
  // nothing, since it stays active throughout.
  EXPECT_EQ(journal, (std::vector<std::string>{"spawned.create", "spawned.enable", "victim.disable"}));
  Frame();
  DestroyImmediate(parent);
  DestroyImmediate(child);
  // The spawned object went with the child, so the victim is the one root left.
  EXPECT_EQ(Scene::Active().RootCount(), 1);
}

TEST(Scene, DestructionWaitsForTheEndOfTheFrameAndTakesTheSubtree) {
  SceneObject& root = SceneObject::Create("root");
  root.AddComponent<Probe>();
  SceneObject& leaf = SceneObject::Create("leaf");
  leaf.AddComponent<Probe>();
  leaf.GetTransform().SetParent(&root.GetTransform());
  // Tells whether the object still exists. The plain C++ reference may not be used for that once
  // the object is destroyed.
  Ref<SceneObject> leafRef(leaf);
  journal.clear();
  Destroy(root);
  EXPECT_TRUE(leafRef);
  // Asking for destruction does not yet mark the object as destroyed; that waits for the
  // destruction pass.
  EXPECT_FALSE(IsDestroyed(root));
  World::RunDestruction(0);
  EXPECT_FALSE(leafRef);
  // The whole subtree is disabled, parent first, before the first destroy hook runs.
  EXPECT_EQ(journal, (std::vector<std::string>{"root.disable", "leaf.disable", "root.destroy", "leaf.destroy"}));

  SceneObject& timed = SceneObject::Create("timed");
  Ref<SceneObject> timedRef(timed);
  Destroy(timed, 0.5f);
  // Twenty steps of 1/60 s make about 0.33 s, short of the 0.5 s delay; twenty more make about
  // 0.67 s and pass it.
  for (int i = 0; i < 20; ++i) World::RunDestruction(1.0f / 60);
  EXPECT_TRUE(timedRef);
  for (int i = 0; i < 20; ++i) World::RunDestruction(1.0f / 60);
  EXPECT_FALSE(timedRef);
  // A transform cannot be destroyed apart from its object.
  EXPECT_THROW(Destroy(SceneObject::Create("x").GetTransform()), ArgumentError);
}

TEST(Scene, SearchesGoDepthFirstSelfFirstAndSkipInactive) {
  SceneObject& top = SceneObject::Create("top");
  SceneObject& first = SceneObject::Create("first");
  SceneObject& deep = SceneObject::Create("deep");
  SceneObject& second = SceneObject::Create("second");
  first.GetTransform().SetParent(&top.GetTransform());
  deep.GetTransform().SetParent(&first.GetTransform());
  second.GetTransform().SetParent(&top.GetTransform());
  Probe& deepProbe = deep.AddComponent<Probe>();
  Probe& secondProbe = second.AddComponent<Probe>();
  // Disables only the component. Searches skip inactive objects but still find disabled components
  // on active ones, as the next checks show.
  secondProbe.SetEnabled(false);
  EXPECT_EQ(top.GetComponentInChildren<Probe>(), &deepProbe);
  EXPECT_EQ(top.GetComponentsInChildren<Probe>(), (std::vector<Probe*>{&deepProbe, &secondProbe}));
  // Every component matches the base type, so the search stops at the top object itself, with its
  // transform.
  EXPECT_EQ(top.GetComponentInChildren<Component>(), &top.GetTransform());
  // This also hides the object called deep, which is inactive through its parent, so the search
  // moves on to the second branch.
  first.SetActive(false);
  EXPECT_EQ(top.GetComponentInChildren<Probe>(), &secondProbe);
  EXPECT_EQ(top.GetComponentInChildren<Probe>(true), &deepProbe);
  // A child path finds inactive objects; a global search does not.
  EXPECT_EQ(top.GetTransform().Find("first/deep"), &deep.GetTransform());
  EXPECT_EQ(SceneObject::Find("top/first/deep"), nullptr);
  EXPECT_EQ(SceneObject::Find("second"), &second);
  EXPECT_EQ(FindObjectOfType<Probe>(), &secondProbe);
  EXPECT_EQ(deep.GetComponentInParent<Probe>(true), &deepProbe);
}

TEST(Scene, CloneRemapsInnerReferencesAndSharesOuterOnes) {
  SceneObject& outside = SceneObject::Create("outside");
  SceneObject& source = SceneObject::Create("source");
  SceneObject& part = SceneObject::Create("part");
  part.GetTransform().SetParent(&source.GetTransform());
  part.GetTransform().SetLocalPosition({1, 2, 3});
  Probe& probe = source.AddComponent<Probe>();
  // This partner lies inside the tree to be cloned, so the copy must point to its own part. The
  // other probe's partner lies outside and stays shared.
  probe.partner = &part;
  probe.value = 7;
  Probe& other = part.AddComponent<Probe>();
  other.partner = &outside;
  other.SetEnabled(false);
  journal.clear();

  SceneObject& copy = Instantiate(source);
  EXPECT_EQ(copy.name, "source(Clone)");
  // The copy becomes the last root object of the active scene.
  EXPECT_EQ(Scene::Active().RootObjects().back(), &copy);
  SceneObject& copiedPart = copy.GetTransform().GetChild(0).Owner();
  EXPECT_EQ(copiedPart.name, "part");
  EXPECT_EQ(copiedPart.GetTransform().LocalPosition(), (Vector3{1, 2, 3}));
  Probe& copiedProbe = *copy.GetComponent<Probe>();
  EXPECT_EQ(copiedProbe.value, 7);
  EXPECT_EQ(copiedProbe.partner.Get(), &copiedPart);
  EXPECT_EQ(copiedPart.GetComponent<Probe>()->partner.Get(), &outside);
  EXPECT_FALSE(copiedPart.GetComponent<Probe>()->Enabled());
  // The copied part has only a create, because its probe was copied in the disabled state.
  EXPECT_EQ(journal, (std::vector<std::string>{"source(Clone).create", "source(Clone).enable", "part.create"}));
}

TEST(Transform, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
  SceneObject& parent = SceneObject::Create("parent");
  parent.GetTransform().SetPosition({10, 0, 0});
  parent.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
  SceneObject& child = SceneObject::Create("child");
  child.GetTransform().SetPosition({11, 0, 0});
  // With true the world position stays and the local one is worked out anew: (11,0,0) less the
  // parent's (10,0,0) leaves (1,0,0), which is then turned back by 90 degrees.
  child.GetTransform().SetParent(&parent.GetTransform(), true);
  EXPECT_LT(Vector3::Distance(child.GetTransform().Position(), {11, 0, 0}), 1e-4f);
  // (1,0,0) turned by 90 about y is (0,0,-1): the local position undoes that turn.
  EXPECT_LT(Vector3::Distance(child.GetTransform().LocalPosition(), {0, 0, 1}), 1e-4f);
  SceneObject& other = SceneObject::Create("other");
  other.GetTransform().SetLocalPosition({1, 0, 0});
  // With false the local position stays: (1,0,0) turned by the parent is (0,0,-1), and adding
  // (10,0,0) gives (10,0,-1).
  other.GetTransform().SetParent(&parent.GetTransform(), false);
  EXPECT_LT(Vector3::Distance(other.GetTransform().Position(), {10, 0, -1}), 1e-4f);
  // The child is already below the parent, so this would close a loop in the hierarchy.
  EXPECT_THROW(parent.GetTransform().SetParent(&child.GetTransform()), InvalidOperationError);
  // A zero scale has no inverse, and dividing zero by it would give NaN. The child sits below this
  // parent, so its inverse has to cope with that scale.
  parent.GetTransform().SetLocalScale({0, 0, 0});
  const Vector3 local = child.GetTransform().InverseTransformPoint({3, 4, 5});
  EXPECT_FALSE(std::isnan(local.x) || std::isnan(local.y) || std::isnan(local.z));
}

}  // namespace
}  // namespace Engine
