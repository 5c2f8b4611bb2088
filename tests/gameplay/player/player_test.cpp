#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/system/environment.h"
#include "game/save/time_util.h"
#include "gameplay/play_scene.h"
#include "gameplay/player/sweeper.h"

namespace {

using Engine::SceneObject;
using Testing::PlayScene;

class PlayerTest : public testing::Test {
 protected:
  Testing::TestEngine engine;
  PlayScene scene{engine};
};

TEST_F(PlayerTest, DraggingDrivesThePlayerUntilAWallStopsIt) {
  Player& player = scene.MakePlayer();
  SceneObject& wall = SceneObject::Create("Wall");
  wall.GetTransform().SetPosition({8, 0, 0});
  wall.AddComponent<Engine::BoxCollider>().SetSize({1, 4, 40});

  // Holding the pointer on its anchor moves nothing.
  Engine::Input::PressPointer({500, 900});
  engine.Frames(10);
  EXPECT_NEAR(player.Position().x, 0, 1e-4);

  // Dragging right drives along +x; the anchor trails the finger by 100 pixels.
  Engine::Input::MovePointer({750, 900});
  engine.Frames(5);
  EXPECT_GT(player.Position().x, 0.5f);
  EXPECT_NEAR(player.Position().z, 0, 1e-3);
  EXPECT_NEAR(dynamic_cast<PlayerControlOmnidirectional&>(*player.Control)._lastMousePosition.x, 650, 1e-3);

  // At speed 12 the player would be far past x = 8 after two seconds; the wall holds it at its face.
  engine.Seconds(2);
  EXPECT_LT(player.Position().x, 7.5f - 1 + 0.1f);
  EXPECT_GT(player.Position().x, 5);
  Engine::Input::ReleasePointer({750, 900});
  const float stopped = player.Position().x;
  engine.Frames(10);
  EXPECT_NEAR(player.Position().x, stopped, 0.05f);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST_F(PlayerTest, TheBrushTakesAPieceOnlyWithinCapacityAndOnline) {
  Player& player = scene.MakePlayer();
  PlayerRender& render = *player.Render;
  Rubbish& first = scene.MakePiece({5, 0, 5}, 6);
  Rubbish& second = scene.MakePiece({-5, 0, 5}, 4);
  Rubbish& third = scene.MakePiece({0, 0, 9}, 1);
  engine.Frames(1);

  // Offline the brush takes nothing and shows the network toast, at most once in 3.5 s of game time.
  std::vector<std::string> toasts;
  GameUtil::ShowToast = [&toasts](const std::string& text) { toasts.push_back(text); };
  Engine::Environment::SetOnline(false);
  render.OnRubbishEnter(&first);
  engine.Seconds(3);
  render.OnRubbishEnter(&first);
  EXPECT_EQ(toasts.size(), 1u);
  engine.Seconds(0.6);
  render.OnRubbishEnter(&first);
  EXPECT_EQ(toasts, (std::vector<std::string>(2, "网络连接失败，请检查你的网络！")));
  EXPECT_TRUE(render.CacheRubbishList.empty());
  GameUtil::ShowToast = nullptr;
  Engine::Environment::SetOnline(true);

  // 6 and then 4 fit a capacity of 10; once the weight is refreshed, one more does not.
  render.OnRubbishEnter(&first);
  engine.Frames(1);
  render.OnRubbishEnter(&second);
  engine.Frames(1);
  EXPECT_EQ(render.Weight, 10);
  EXPECT_TRUE(player.IsFull());
  render.OnRubbishEnter(&third);
  EXPECT_EQ(render.CacheRubbishList.size(), 2u);
  EXPECT_TRUE(third.RecycleImmediately);

  // The flights (of random length) end on the stack, the pieces scaled to the stack's scale.
  engine.Seconds(1);
  EXPECT_TRUE(render.CacheRubbishList.empty());
  ASSERT_EQ(render.StackList->Count(), 2);
  EXPECT_TRUE(render.StackList->Contains(&first));
  EXPECT_TRUE(render.StackList->Contains(&second));
  EXPECT_EQ(first.Parent(), &render.StackList->GetTransform());
  EXPECT_NEAR(second.LocalScale().x, 1, 1e-4);
  EXPECT_FALSE(first.Collider->Enabled());
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST_F(PlayerTest, TheBrushSweepsWhatItTouches) {
  Player& player = scene.MakePlayer();
  ASSERT_TRUE(player.Render->SweeperInstance);
  Rubbish& touched = scene.MakePiece({0, 0, 3}, 1);
  Rubbish& apart = scene.MakePiece({0, 0, 12}, 1);
  engine.Seconds(1);
  EXPECT_TRUE(player.Render->StackList->Contains(&touched));
  EXPECT_FALSE(player.Render->StackList->Contains(&apart));
  EXPECT_TRUE(apart.Collider->Enabled());
  EXPECT_EQ(player.State->RecycleCount, 0);  // no level, no targets to count towards
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST(PlayerCapacity, WeightIsRoundedHalvesToEven) {
  Testing::TestEngine engine;
  PlayScene scene(engine, 10);
  Player& player = scene.MakePlayer();
  struct Case {
    float weight;
    float progress;
  };
  for (const Case& c : {Case{9.5f, 1}, Case{8.5f, 0.8f}, Case{12, 1}, Case{0, 0}}) {
    player.Render->Weight = c.weight;
    EXPECT_FLOAT_EQ(player.CapacityProgress(), c.progress) << c.weight;
    EXPECT_EQ(player.IsFull(), c.progress == 1) << c.weight;
  }
}

}  // namespace
