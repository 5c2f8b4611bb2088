/*
 * Exercises the manager that advances all playing tweens: their order, the pass for each update
 * mode, failures, pooling and stopping by target. A new tween joins the manager's lists at its
 * next pass and a finished one leaves them in a pass too, so most tests run a few frames between
 * an action and the state they read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"
#include "tween/api/movra_transforms.h"
#include "tween/api/movra_values.h"
#include "tween/engine/ease_type.h"
#include "tween/engine/movra_manager.h"

namespace Zyn::Movrakit {
namespace {

// Fails when it is asked to put back what it changed.
class FailsToRestore final : public Stored<FailsToRestore, TweenValueFloat> {
 public:
  // Runs when the finished tween is handed back, so the failure falls in the manager's own
  // clean-up and not in a sample.
  void StopSample() override { throw InvalidOperationError("cannot restore"); }
};

TEST(MovraManager, DestroyingATargetReportsOneErrorAndTheOtherTweensGoOn) {
  Testing::TestEngine engine;
  std::vector<SceneObject*> objects;
  for (int i = 0; i < 3; ++i) {
    objects.push_back(&SceneObject::Create("moved"));
    Movra::Position(objects.back()->GetTransform(), Vector3{10, 0, 0}, 0.5f);
  }
  engine.Frames(5);
  // Five frames in, the half-second tweens are still running, so this one loses its target midway.
  DestroyImmediate(*objects[1]);
  engine.Seconds(1);
  // One error for many remaining frames: the failing tween is dropped at its first failure and not
  // tried again.
  EXPECT_EQ(engine.Errors(), 1) << engine.LogText();
  EXPECT_NE(engine.LogText().find("NullReferenceError"), std::string::npos);
  EXPECT_EQ(objects[0]->GetTransform().Position(), (Vector3{10, 0, 0}));
  EXPECT_EQ(objects[2]->GetTransform().Position(), (Vector3{10, 0, 0}));
  EXPECT_EQ(MovraManager::Ins()->PlayingList().Count(), 0);
}

TEST(MovraManager, AnimationsUpdateInTheOrderTheyWereRegistered) {
  Testing::TestEngine engine;
  std::vector<int> order;
  auto start = [&order](int id, float duration) {
    Movra::Value(0, 1, duration, [&order, id](float) { order.push_back(id); });
  };
  start(1, 0.05f);
  start(2, 1);
  start(3, 1);
  engine.Frames(5);  // 1 completes and leaves; 4 joins after 2 and 3
  start(4, 1);
  order.clear();
  engine.Frames(2);
  // Tween 1 has left without disturbing the order of 2 and 3, and 4 stands at the end. The log was
  // cleared, so it holds just these two frames.
  EXPECT_EQ(order, (std::vector<int>{2, 3, 4, 2, 3, 4}));
}

TEST(MovraManager, OfPlayAndStopBeforeThePassTheLaterWins) {
  Testing::TestEngine engine;
  TweenFloat& stopped = Movra::Value(0.f, 1.f, 1, nullptr);
  // The factory has already started the tween, so this Stop comes after a play and before any
  // pass.
  stopped.Stop();
  TweenFloat& replayed = Movra::Value(0.f, 1.f, 1, nullptr);
  engine.Frames(2);
  // Both calls fall between two passes. The manager sees only the final state, so the tween keeps
  // its place and is not returned to the pool.
  replayed.Stop().Play();
  engine.Frames(2);
  EXPECT_FALSE(stopped.IsSpawned());  // handed back to the pool
  EXPECT_TRUE(replayed.Animation()->IsPlaying());
  EXPECT_TRUE(MovraManager::Ins()->PlayingList().Contains(*replayed.Animation()));
  EXPECT_GT(replayed.StoredValue, 0);
}

TEST(MovraManager, AFailingHandBackIsReportedAndFreezesNothing) {
  Testing::TestEngine engine;
  // Finishes within the ten frames below, while the next tween is still running.
  Movra::Create<FailsToRestore>().SetDuration(0.05f).Play();
  TweenFloat& other = Movra::Value(0.f, 1.f, 0.5f, nullptr);
  engine.Frames(10);
  EXPECT_EQ(engine.Errors(), 1) << engine.LogText();
  // Created after the failure, to show that the manager still takes in new tweens.
  TweenFloat& later = Movra::Value(0.f, 1.f, 0.1f, nullptr);
  engine.Seconds(1);
  EXPECT_EQ(other.StoredValue, 1);
  EXPECT_EQ(later.StoredValue, 1);
  EXPECT_EQ(MovraManager::Ins()->PlayingList().Count(), 0);
}

// Changes many settings of one tween, lets it finish, then takes it from the pool again and
// expects the defaults. The reference stays usable in between because the pool keeps the object.
TEST(MovraManager, APooledTweenComesOutReset) {
  Testing::TestEngine engine;
  int calls = 0;
  TweenFloat& first = Movra::Value(2, 3, 0.05f, [&calls](float) { ++calls; });
  TweenAnimation* animation = first.Animation();
  first.SetEase(EaseType::InQuad).SetDelay(0.5f).SetLoopCount(2).SetUpdateMode(UpdateMode::LateUpdate);
  first.SetOnComplete([&calls] { calls += 100; });
  engine.Seconds(2);
  // Completion adds 100 and each setter call adds 1, so more than 100 means that both happened.
  EXPECT_GT(calls, 100);
  EXPECT_FALSE(first.IsSpawned());
  EXPECT_EQ(first.Animation(), nullptr);  // a pooled animation lets go of its tweeners

  TweenFloat& second = Movra::Create<TweenFloat>();
  // The pool hands out the same tween, and below also the same animation, so leftovers from the
  // first use would show.
  EXPECT_EQ(&second, &first);
  EXPECT_EQ(second.Animation(), animation);
  EXPECT_EQ(animation->State, PlayState::None);
  EXPECT_EQ(animation->TweenerList.size(), 1u);
  EXPECT_EQ(animation->PlayMode, PlayMode::Once);
  EXPECT_EQ(animation->UpdateMode, UpdateMode::Update);
  EXPECT_TRUE(animation->OnComplete.Actions.empty());
  EXPECT_EQ(second.Ease, EaseType::Linear);
  EXPECT_EQ(second.Delay, 0);
  EXPECT_EQ(second.From, 0);
  EXPECT_EQ(second.To, 1);
  EXPECT_FALSE(second.ValueSetter);
  second.Play();
  const int before = calls;
  engine.Seconds(1.1);
  // Neither the old setter nor the old completion callback is called during the second run.
  EXPECT_EQ(calls, before);
  EXPECT_EQ(second.StoredValue, 1);
}

TEST(MovraManager, EachUpdateModeHasItsPassAndDelta) {
  Testing::TestEngine engine;
  struct Case {
    UpdateMode mode;
    TimeMode time;
  };
  const Case cases[] = {{UpdateMode::Update, TimeMode::Normal},
                        {UpdateMode::LateUpdate, TimeMode::UnScaled},
                        {UpdateMode::FixedUpdate, TimeMode::Normal},
                        {UpdateMode::WaitForFixedUpdate, TimeMode::Smooth},
                        {UpdateMode::WaitForEndOfFrame, TimeMode::Normal}};
  std::vector<TweenFloat*> tweens;
  // Going from 0 to 100 in 100 seconds moves one unit a second, so StoredValue can be read as the
  // seconds that this tween's kind of time has counted.
  for (const Case& c : cases) {
    // Changed right after the factory, before the manager's next pass: it joins the set of its new mode.
    tweens.push_back(&Movra::Value(0.f, 100.f, 100, nullptr).SetUpdateMode(c.mode).SetTimeMode(c.time));
  }
  engine.Frames(31);
  MovraManager& manager = *MovraManager::Ins();
  for (size_t i = 0; i < tweens.size(); ++i) {
    // Each mode keeps a list of its own, holding just the one tween that was switched to it.
    EXPECT_EQ(manager.UpdateList(cases[i].mode).Count(), 1) << i;
    // About half a second of each kind of time has passed.
    EXPECT_NEAR(tweens[i]->StoredValue, 0.5f, 0.05f) << i;
  }
}

TEST(MovraManager, StopFindsTheTweensOfATargetAtTheLastPass) {
  Testing::TestEngine engine;
  SceneObject& a = SceneObject::Create("a");
  SceneObject& b = SceneObject::Create("b");
  int stops = 0;
  Movra::Position(a.GetTransform(), Vector3{1, 0, 0}, 1).SetOnStop([&stops] { ++stops; });
  Movra::Scale(a.GetTransform(), 2, 1).SetOnStop([&stops] { ++stops; });
  TweenPosition& other = Movra::Position(b.GetTransform(), Vector3{1, 0, 0}, 1);
  Movra::Stop(&a.GetTransform());
  EXPECT_EQ(stops, 0);  // not registered yet
  engine.Frames(2);
  // Naming the tween class narrows the stop to the scale tween; the position tween on the same
  // transform plays on.
  Movra::Stop<Engine::Transform, TweenScale>(&a.GetTransform());
  EXPECT_EQ(stops, 1);
  Movra::Stop(&a.GetTransform());
  EXPECT_EQ(stops, 3);  // the scale tween is still in the set until the next pass, and stops again
  engine.Frames(2);
  // The tween on the other object is untouched by the three stops.
  EXPECT_TRUE(other.Animation()->IsPlaying());
}

}  // namespace
}  // namespace Zyn::Movrakit
