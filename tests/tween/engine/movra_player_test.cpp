/*
 * Checks the component that plays an animation on a scene object: when it poses and starts, what
 * deactivation and auto-kill do, and how a trigger drives it or an animation asset. The tests
 * prepare their player through Played while the object is inactive and then activate it, which
 * sets off the behaviour under test.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"
#include "tween/engine/movra_create.h"
#include "tween/engine/movra_manager.h"
#include "tween/engine/movra_player.h"
#include "tween/engine/tween_trigger.h"
#include "tween/engine/tween_values.h"

namespace Zyn::Movrakit {
namespace {

// A player whose animation moves one float from 2 to 4 in half a second.
struct Played {
  SceneObject& object = SceneObject::Create("player");
  MovraPlayer* player = nullptr;
  // The animation works on this very object, so tests read the result of a run from its
  // StoredValue.
  std::shared_ptr<TweenFloat> tweener = std::make_shared<TweenFloat>();
  Played(AutoPlayMode autoPlay, PreSampleMode preSample) {
    // Comes before the component is added, so that the player does not wake up until the animation
    // below has its settings.
    object.SetActive(false);
    player = &object.AddComponent<MovraPlayer>();
    TweenAnimation& animation = *player->Animation;
    animation.Reset();
    tweener->Reset();
    tweener->SetFrom(2).SetTo(4).SetDuration(0.5f);
    animation.AddTweener(*tweener);
    animation.Duration = 0.5f;
    animation.AutoPlay = autoPlay;
    animation.PreSampleMode = preSample;
  }
};

TEST(MovraPlayer, PosesAndPlaysAtTheMomentsItsAnimationNames) {
  Testing::TestEngine engine;
  Played played(AutoPlayMode::Activate, PreSampleMode::Create);
  played.object.SetActive(true);
  EXPECT_EQ(played.tweener->StoredValue, 2);  // posed at creation, before any run
  EXPECT_TRUE(played.player->Animation->IsPlaying());
  engine.Seconds(1);
  EXPECT_EQ(played.tweener->StoredValue, 4);
  // Never pooled: the player keeps its animation and tweener, and can play again.
  EXPECT_EQ(played.player->Animation->TweenerList.size(), 1u);
  EXPECT_EQ(played.player->Animation->State, PlayState::Completed);
  // Play with false runs the same animation from its end, so the value goes from 4 back to 2.
  TweenPlayerExtension::Play(played.player, false);
  engine.Seconds(1);
  EXPECT_EQ(played.tweener->StoredValue, 2);
  // A null player is accepted and gives null back.
  EXPECT_EQ(TweenPlayerExtension::Play(nullptr), nullptr);
}

TEST(MovraPlayer, DeactivationStopsAndAutoKillDestroysTheObject) {
  Testing::TestEngine engine;
  Played stopping(AutoPlayMode::FirstFrame, PreSampleMode::None);
  int stops = 0;
  stopping.player->Animation->SetOnStop([&stops] { ++stops; });
  stopping.object.SetActive(true);
  engine.Frames(3);
  EXPECT_TRUE(stopping.player->Animation->IsPlaying());
  stopping.object.SetActive(false);
  // Deactivating the object fires OnStop at once, with no further frame needed.
  EXPECT_EQ(stops, 1);

  Played killed(AutoPlayMode::Create, PreSampleMode::None);
  killed.player->Animation->AutoKill = true;
  // The handle reads as false once the object is destroyed, which is how auto-kill is observed
  // below.
  Ref<SceneObject> handle(killed.object);
  killed.object.SetActive(true);
  engine.Seconds(1);
  EXPECT_FALSE(handle);
}

TEST(MovraPlayer, TriggersDriveThePlayerOrTheAsset) {
  Testing::TestEngine engine;
  Played played(AutoPlayMode::Trigger, PreSampleMode::None);
  played.object.SetActive(true);
  auto& trigger = played.object.AddComponent<UIEventTrigger>();
  // Reset picks the player on the trigger's own object as its target.
  trigger.Reset();
  EXPECT_EQ(trigger.Target.Component.Get(), played.player);
  trigger.Type = UIEventType::Hover;
  // A hover trigger starts on entering; leaving does not start it.
  trigger.OnPointerExit();
  EXPECT_FALSE(played.player->Animation->IsPlaying());
  trigger.OnPointerEnter();
  EXPECT_TRUE(played.player->Animation->IsPlaying());

  MovraAnimationAsset asset;
  trigger.Target.Mode = TargetAnimationMode::Asset;
  trigger.Target.Asset = &asset;
  trigger.Type = UIEventType::DoubleClick;
  // A single click is not enough for a double-click trigger, while OnTrigger below starts the
  // target whatever the event type.
  trigger.OnPointerClick();
  EXPECT_FALSE(asset.Animation->IsPlaying());
  trigger.OnTrigger();
  EXPECT_TRUE(asset.Animation->IsPlaying());
  // The asset's animation stays whole when the manager drops it.
  auto& own = Movra::CreateWithoutAnimation<TweenFloat>();
  asset.Animation->AddTweener(own);
  asset.Animation->Stop();
  // Gives the manager time to drop the stopped animation. A pooled one would lose its tweeners
  // here.
  engine.Frames(3);
  EXPECT_EQ(asset.Animation->TweenerList.size(), 1u);
}

}  // namespace
}  // namespace Zyn::Movrakit
