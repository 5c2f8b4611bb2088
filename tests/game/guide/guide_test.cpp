/*
 * Drives one guide from showing through its completion event to its stored record, with a second
 * guide waiting on the first. Both guides are set up on inactive objects and then activated. One
 * dispatched event completes the first, which hides its arrow, announces its key on the event bus,
 * saves a flag and lets the second guide show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "game/game_types.h"
#include "game/guide/guide.h"
#include "runtime/runtime_types.h"
#include "storage/save_data.h"
#include "support/engine_fixture.h"

namespace {

using Engine::SceneObject;

TEST(Guide, AStepShowsUntilItCompletesAndStoresItsCompletion) {
  Testing::TestEngine engine;
  Zyn::Runtime::RegisterTypes();
  RegisterGameTypes();
  std::vector<std::string> completed;
  Zyn::Events::EventBus<GameEvent>::Listen(
      GameEvent::CompleteGuide, Zyn::Events::EventBus<GameEvent>::ArgsAction([&](const Zyn::Events::EventArgs& args) {
        completed.push_back(*args.at(0).TryGet<std::string>());
      }));

  SceneObject& arrow = SceneObject::Create("Arrow");
  SceneObject& host = SceneObject::Create("Guide");
  // The host stays inactive while the key, the guide list and the event list are filled in, so the
  // guide first becomes active with its whole setup in place.
  host.SetActive(false);
  Guide& guide = host.AddComponent<Guide>();
  guide.Key = "Move";
  guide.EventValue = "3";
  guide.GuideList.emplace_back(&arrow);
  guide.CompleteEventList = {GameEvent::MoveStart};
  SceneObject& waiting = SceneObject::Create("Waiting");
  waiting.SetActive(false);
  Guide& next = waiting.AddComponent<Guide>();
  next.Key = "Next";
  auto after = std::make_shared<GuideCompleteGuide>();
  after->Key = "Move";
  next.ShowConditionList.push_back(after);
  host.SetActive(true);
  waiting.SetActive(true);

  EXPECT_TRUE(arrow.ActiveSelf());
  EXPECT_TRUE(Guide::IsGuideShow("Move"));
  EXPECT_FALSE(Guide::IsGuideShow("Next"));
  engine.Frames(3);  // no complete conditions: it never completes by itself
  EXPECT_FALSE(guide.IsComplete());

  // No frame runs between this dispatch and the checks below, so hiding the arrow, announcing the
  // key, saving the flag and showing the waiting guide must all happen within the call.
  GameEntity::Dispatch(GameEvent::MoveStart);
  EXPECT_FALSE(arrow.ActiveSelf());
  EXPECT_EQ(completed, (std::vector<std::string>{"Move"}));
  EXPECT_TRUE(Zyn::Data::Persistent::SaveData::GetValue<bool>("Guide Move", false));
  EXPECT_TRUE(Guide::IsGuideComplete("Move"));
  EXPECT_TRUE(Guide::IsGuideComplete("Guide Move"));
  EXPECT_FALSE(Guide::IsGuideComplete("GuideMove"));  // used as it is
  EXPECT_TRUE(Guide::IsGuideShow("Next"));            // refreshed on the completion

  guide.Complete();  // already completed: nothing
  EXPECT_EQ(completed.size(), 1u);
  waiting.SetActive(false);
  EXPECT_FALSE(Guide::IsGuideShow("Next"));

  // Without a level or a player these conditions do not hold.
  EXPECT_FALSE(GuideLevelPass().Check());
  EXPECT_FALSE(GuideReachTruck().Check());
  EXPECT_FALSE(GuideCanRecycle().Check());
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
