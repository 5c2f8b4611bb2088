/*
 * Checks which callbacks the 2D and 3D contact listeners run, in what order, and how callback
 * lists behave when they are edited or fail. The physics tests move a kinematic brush past still
 * boxes, one small step and one engine frame at a time, while the others call Trigger or the
 * listener's methods directly. Callbacks append words to the shared string heard, so one
 * comparison at the end covers both the calls and their order.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/box_collider.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/scene_object.h"
#include "runtime/physical/collider_listener.h"
#include "runtime/physical/collision_listener.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"

namespace Zyn::Physical {
namespace {

// Carries no data; typed filters look it up by type, starting from the object that was touched.
class Rubbish : public Component {
 public:
  REFLECT(Rubbish);
};
void Describe(TypeBuilder<Rubbish>& type) { type.Name("Rubbish", "Sample").Base<Component>(); }

// Shared at namespace scope so that callbacks without captures and the free functions below can
// write to it. The fixture's constructor clears it, otherwise words would carry over from one test
// to the next.
std::string heard;

void Note(const std::string& what) { heard += (heard.empty() ? "" : " ") + what; }
// Typed filters also run when the touched object has no matching component, and are then passed
// null, which is recorded as "none".
std::string NameOf(const Component* component) { return component ? component->Owner().name : "none"; }

class ContactListenerTest : public testing::Test {
 protected:
  ContactListenerTest() {
    Runtime::RegisterTypes();
    heard.clear();
  }

  /// A static box on `layer`, a child of an object named `name`, which carries Rubbish when asked.
  BoxCollider& Piece(const std::string& name, Vector3 at, int layer, bool rubbish, bool trigger = false) {
    SceneObject& parent = SceneObject::Create(name);
    if (rubbish) parent.AddComponent<Rubbish>();
    SceneObject& piece = SceneObject::Create(name + "-piece");
    // The collider sits on the child and Rubbish on the parent, so a filter finds the component
    // only by searching upwards.
    piece.GetTransform().SetParent(&parent.GetTransform());
    piece.GetTransform().SetPosition(at);
    piece.SetLayer(layer);
    auto& box = piece.AddComponent<BoxCollider>();
    box.SetIsTrigger(trigger);
    return box;
  }

  Testing::TestEngine engine;
};

TEST_F(ContactListenerTest, LayerMasksDecideWhichFiltersRun) {
  struct Case {
    int layer;
    std::optional<LayerMask> mask;
    bool called;
  };
  // No mask accepts every layer, whereas a mask of 0 accepts none. Otherwise the layer's bit
  // decides: layer 5 passes 1 << 5 and fails 1 << 6. Layer 31 uses the sign bit, so its mask is a
  // negative int and a test for a result above zero would reject it.
  const Case cases[] = {{0, std::nullopt, true},           {5, std::nullopt, true},
                        {5, LayerMask(0), false},          {5, LayerMask(1 << 5), true},
                        {5, LayerMask(1 << 6), false},     {31, LayerMask(1 << 31), true},
                        {31, LayerMask(~(1 << 31)), false}};
  for (const Case& c : cases) {
    BoxCollider& piece = Piece("pile", Vector3::zero, c.layer, true);
    ColliderCallback<Collider> list;
    bool called = false;
    list.Add<Rubbish>(Type::Of<Rubbish>(), c.mask, [&called](Rubbish*) { called = true; });
    list.Trigger(&piece);
    EXPECT_EQ(called, c.called) << "layer " << c.layer;
  }
}

TEST_F(ContactListenerTest, ABrushThroughStaticPiecesRunsItsFiltersInOrder) {
  // The boxes are one unit wide and three apart, so the brush touches them one at a time and the
  // order of contacts is fixed.
  Piece("pile", {0, 0, 0}, 8, true);
  Piece("stone", {0, 0, 3}, 8, false);
  Piece("far", {0, 0, 6}, 31, true);
  SceneObject& brush = SceneObject::Create("brush");
  brush.GetTransform().SetPosition({0, 0, -3});
  brush.AddComponent<BoxCollider>();
  brush.AddComponent<Rigidbody>().SetIsKinematic(true);
  auto& listener = brush.AddComponent<CollisionListener>();
  EXPECT_EQ(listener.Rigidbody.Get(), brush.GetComponent<Rigidbody>());

  listener.Clear();
  // Filters run in the order they were added, whatever their kind, and the listener's event comes
  // after all of them. That is why "raw" precedes "far" in the expected text.
  listener.onCollisionEnter.Add<Rubbish>(1 << 8, [](Rubbish* found) { Note("enter:" + NameOf(found)); });
  listener.onCollisionEnter.Add([](const Collision* record) { Note("raw:" + record->sceneObject->name); });
  listener.onCollisionEnter.Add<Rubbish>(LayerMask(0), [](Rubbish*) { Note("never"); });
  listener.onCollisionEnter.Add<Rubbish>(1 << 31, [](Rubbish* found) { Note("far:" + NameOf(found)); });
  listener.onCollisionExit.Add<Rubbish>(~0, [](Rubbish* found) { Note("exit:" + NameOf(found)); });
  int stays = 0;
  listener.onCollisionStay.Add<Rubbish>([&stays](Rubbish*) { ++stays; });
  listener.CollisionEnterEvent.AddListener([](Collision) { Note("event"); });

  // The brush moves from z = -3 to -3 + 120 * 0.1 = 9, past the last box at 6. Steps of 0.1 are
  // small against the boxes, so no contact is jumped over.
  for (int step = 0; step <= 120; ++step) {
    brush.GetTransform().SetPosition({0, 0, -3 + step * 0.1f});
    engine.Frames();
  }

  // The pile and the stone are on layer 8 and pass the first filter, but the stone has no Rubbish
  // and gives "none". The far box on layer 31 fails that filter and passes the one for 1 << 31.
  EXPECT_EQ(heard,
            "enter:pile raw:pile-piece event exit:pile enter:none raw:stone-piece event exit:none "
            "raw:far-piece far:far event exit:far");
  // Each box is overlapped for many frames, so a loose bound is enough to show that stay repeats
  // and is not sent once per contact.
  EXPECT_GT(stays, 3);
}

TEST_F(ContactListenerTest, TriggerItemsHearTheBrushEnterAndLeave) {
  BoxCollider& item = Piece("item", Vector3::zero, 3, false, true);
  auto& listener = item.Owner().AddComponent<ColliderListener>();
  EXPECT_EQ(listener.Collider.Get(), &item);
  // The mask is tested against the layer of the object that arrives, here the brush on 4, and not
  // against the item's own layer 3.
  listener.onTriggerEnter.Add<Rubbish>(1 << 4, [](Rubbish* found) { Note("enter:" + NameOf(found)); });
  listener.onTriggerExit.Add<Rubbish>(1 << 4, [](Rubbish* found) { Note("exit:" + NameOf(found)); });

  SceneObject& brush = SceneObject::Create("brush");
  brush.AddComponent<Rubbish>();
  brush.SetLayer(4);
  brush.GetTransform().SetPosition({0, 0, -3});
  brush.AddComponent<BoxCollider>();
  brush.AddComponent<Rigidbody>().SetIsKinematic(true);
  for (int step = 0; step <= 60; ++step) {
    brush.GetTransform().SetPosition({0, 0, -3 + step * 0.1f});
    engine.Frames();
  }
  EXPECT_EQ(heard, "enter:brush exit:brush");
}

TEST_F(ContactListenerTest, TwoDimensionalListenersHearTheirOwnContacts) {
  SceneObject& wall = SceneObject::Create("wall");
  wall.AddComponent<BoxCollider2D>();
  SceneObject& gate = SceneObject::Create("gate");
  // At x = 3 the gate is reached only after the brush has left the wall at 0, which fixes the
  // order of the words. The gate is a trigger, so the brush's collision filters do not report it.
  gate.GetTransform().SetPosition({3, 0, 0});
  gate.AddComponent<BoxCollider2D>().SetIsTrigger(true);
  auto& trigger = gate.AddComponent<ColliderListener2D>();
  trigger.onTriggerEnter2D.Add<Rubbish>([](Rubbish* found) { Note("gate:" + NameOf(found)); });

  SceneObject& brush = SceneObject::Create("brush");
  brush.AddComponent<Rubbish>();
  brush.GetTransform().SetPosition({-3, 0, 0});
  brush.AddComponent<BoxCollider2D>();
  brush.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  auto& listener = brush.AddComponent<CollisionListener2D>();
  EXPECT_EQ(listener.Rigidbody2D.Get(), brush.GetComponent<Rigidbody2D>());
  listener.onCollisionEnter2D.Add([](const Collision2D* record) { Note("enter:" + record->sceneObject->name); });
  listener.onCollisionExit2D.Add([](const Collision2D* record) { Note("exit:" + record->sceneObject->name); });
  for (int step = 0; step <= 90; ++step) {
    brush.GetTransform().SetPosition({-3 + step * 0.1f, 0, 0});
    engine.Frames();
  }
  EXPECT_EQ(heard, "enter:wall exit:wall gate:brush");
}

// Named functions give a callback an identity that can be passed again to Remove; two lambdas with
// equal text would be two different callbacks.
void First(Rubbish*) { Note("first"); }
void Second(Rubbish*) { Note("second"); }

TEST_F(ContactListenerTest, RemoveTakesEveryFilterOfOneCallbackAndKeepsTheOrder) {
  BoxCollider& piece = Piece("pile", Vector3::zero, 0, true);
  ColliderCallback<Collider> list;
  list.Add<Rubbish>(&First);
  list.Add<Rubbish>(&Second);
  // First is now in the list twice, once for all layers and once for mask 1, which is 1 << 0 and
  // so matches the piece on layer 0.
  const ColliderFilter<Collider> added = list.Add<Rubbish>(1, &First);
  EXPECT_NE(added.ComponentCallbackHashCode, 0);
  EXPECT_EQ(added.OriginalCallbackHashCode, 0);
  EXPECT_EQ(*added.Layer, LayerMask(1));
  list.Add([](Collider* other) { Note(other->Owner().name); });

  // This callback was never added, so removing it must leave all four filters in place.
  list.Remove<Rubbish>(ActionOf<Rubbish*>([](Rubbish*) {}));
  list.Trigger(&piece);
  EXPECT_EQ(heard, "first second first pile-piece");

  heard.clear();
  // Both entries of First go, whatever their mask, and the others keep their order. The null
  // trigger further down adds no words at all.
  list.Remove<Rubbish>(&First);
  list.Trigger(&piece);
  list.Trigger(nullptr);
  EXPECT_EQ(heard, "second pile-piece");

  // Empty callbacks are refused on both Remove and Add, and the refused calls leave the two
  // remaining filters untouched.
  EXPECT_THROW(list.Remove<Rubbish>(ActionOf<Rubbish*>()), NullReferenceError);
  EXPECT_THROW(list.Add<Rubbish>(ActionOf<Rubbish*>()), NullReferenceError);
  EXPECT_EQ(list.Filters.size(), 2u);
}

TEST_F(ContactListenerTest, AFailingOrChangingCallbackEndsTheRunAndSkipsTheEvent) {
  BoxCollider& piece = Piece("pile", Vector3::zero, 0, true);
  auto& listener = piece.Owner().AddComponent<ColliderListener>();
  listener.TriggerEnterEvent.AddListener([](Ref<Collider>) { Note("event"); });
  listener.onTriggerEnter.Add<Rubbish>([](Rubbish*) { throw ArgumentError("bad"); });
  listener.onTriggerEnter.Add<Rubbish>(&Second);
  // The exception reaches the caller. Neither the filter added after the failing one nor the
  // listener's event runs.
  EXPECT_THROW(listener.TriggerEnter(&piece), ArgumentError);
  EXPECT_EQ(heard, "");

  ColliderListener* self = &listener;
  // Clearing the list from one of its own callbacks is noticed by the run, which throws before it
  // gets to First.
  listener.onTriggerStay.Add([self](Collider*) { self->onTriggerStay.Clear(); });
  listener.onTriggerStay.Add<Rubbish>(&First);
  EXPECT_THROW(listener.TriggerStay(&piece), InvalidOperationError);
  EXPECT_EQ(heard, "");

  listener.Clear();
  listener.TriggerEnter(&piece);
  EXPECT_EQ(heard, "") << "Clear removes the filters and the code listeners";
  EXPECT_TRUE(listener.onTriggerExit.Filters.empty());
}

}  // namespace
}  // namespace Zyn::Physical
