/*
 * Checks that activating a LayerContacts object applies its rules to the physics engine's layer
 * pairs and its names to the layer lookup.
 */
#include "game/entity/layer_contacts.h"

#include <gtest/gtest.h>

#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "game/game_types.h"
#include "support/engine_fixture.h"

namespace {

TEST(LayerContacts, ARuleListsWhatItsLayerMeetsAndLayersWithoutRulesMeetAll) {
  Testing::TestEngine engine;
  RegisterGameTypes();
  Engine::SceneObject& object = Engine::SceneObject::Create("Layers");
  object.SetActive(false);
  LayerContacts& contacts = object.AddComponent<LayerContacts>();
  contacts.Names = {"Default", "", "", "", "", "", "", "", "Player", "Item", "Cleaner", "Rubbish"};
  // Each rule gives a layer and then the layers it meets; layers 0 and 3 have none.
  contacts.Rules = {{8, {0, 9}}, {9, {8}}, {10, {11}}, {11, {10}}};
  object.SetActive(true);

  struct Case {
    int a, b;
    bool meet;
  };
  // A pair meets only if no rule of either side leaves the other out. Layer 3 has no rule, but 11
  // lists only 10, so 3 and 11 pass through each other. A layer with a rule must list itself to
  // meet itself, which 9 and 11 do not.
  for (const Case& c : {Case{8, 0, true}, Case{0, 8, true}, Case{8, 9, true}, Case{8, 11, false}, Case{8, 10, false},
                        Case{10, 11, true}, Case{11, 11, false}, Case{9, 9, false}, Case{0, 0, true}, Case{0, 3, true},
                        Case{3, 11, false}}) {
    EXPECT_EQ(contacts.Meet(c.a, c.b), c.meet) << c.a << " " << c.b;
    EXPECT_EQ(Engine::Physics::GetIgnoreLayerCollision(c.a, c.b), !c.meet) << c.a << " " << c.b;
  }
  EXPECT_EQ(Engine::LayerMask::NameToLayer("Rubbish"), 11);
  EXPECT_EQ(Engine::LayerMask::NameToLayer("UI"), 5);  // an empty name keeps the default
}

}  // namespace
