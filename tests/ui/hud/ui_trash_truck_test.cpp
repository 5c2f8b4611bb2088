/*
 * Builds a truck offer with three buttons for each of three profiles, checks which buttons show
 * and whether the diamond one can be used, then pays with diamonds and checks the wallet. The
 * profile must hold its level and diamonds, and the offer its buttons and price, before Refresh
 * sets the buttons.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/game_types.h"
#include "game/save/save_manager.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"
#include "ui/hud/ui_trash_truck.h"

namespace {

using Engine::SceneObject;

// diamondUsable is the button's Interactable flag, apart from its visibility: at level 2 with 50
// diamonds the button is hidden and yet interactable.
struct TruckCase {
  int level;
  int diamonds;
  bool get, video, diamond, diamondUsable;
};

class TruckOfferTest : public testing::TestWithParam<TruckCase> {};

TEST_P(TruckOfferTest, TheButtonsFollowTheLevelAndTheWallet) {
  const TruckCase& c = GetParam();
  Testing::TestEngine engine;
  Zyn::Runtime::RegisterTypes();
  RegisterGameTypes();
  SaveManager& save = SceneObject::Create("Profile").AddComponent<SaveManager>();
  save.LevelIndex.SetValue(c.level);
  save.Diamond.SetValue(c.diamonds);
  SceneObject& root = SceneObject::CreateWith<Engine::RectTransform>("UITrashTruck");
  UITrashTruck& offer = root.AddComponent<UITrashTruck>();
  auto button = [&root](const char* name) {
    SceneObject& object = SceneObject::CreateWith<Engine::RectTransform>(name);
    object.GetTransform().SetParent(&root.GetTransform(), false);
    return Core::Ref<Engine::Button>(&object.AddComponent<Engine::Button>());
  };
  offer.BtnGet = button("Get");
  offer.BtnRv = button("Video");
  offer.BtnDiamond = button("Diamond");
  offer.CostDiamond = 20;
  offer.Refresh();
  EXPECT_EQ(offer.BtnGet->Owner().ActiveSelf(), c.get);
  EXPECT_EQ(offer.BtnRv->Owner().ActiveSelf(), c.video);
  EXPECT_EQ(offer.BtnDiamond->Owner().ActiveSelf(), c.diamond);
  EXPECT_EQ(offer.BtnDiamond->Interactable(), c.diamondUsable);

  // Called directly, not by a tap, so it pays even where the button is hidden: at level 2 the 50
  // diamonds become 30, while 19 stay 19.
  offer.GetTrashTruckWithDiamond();
  EXPECT_EQ(save.Diamond.Value(), c.diamondUsable ? c.diamonds - 20 : c.diamonds);
}

INSTANTIATE_TEST_SUITE_P(UITrashTruckTest, TruckOfferTest,
                         testing::Values(TruckCase{2, 50, true, false, false, true},
                                         TruckCase{3, 50, false, true, true, true},
                                         TruckCase{4, 19, false, true, true, false}));

}  // namespace
