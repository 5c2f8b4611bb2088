/*
 * Checks the waits that let a coroutine or a task pause until a tween starts, completes, passes a
 * time or finishes some loops. Tweens advance as the fixture steps the engine, and a wait is
 * either polled through KeepWaiting or yielded by a routine that raises a shared flag on resuming.
 * A wait belongs to one run of an animation, so stopping that run or reusing its pooled animation
 * must not count as completion.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"
#include "tween/api/movra_values.h"
#include "tween/engine/tween_waits.h"

namespace Zyn::Movrakit {
namespace {

// Both pointers are taken by value so that the coroutine frame owns them; references could dangle
// while the routine is suspended.
Engine::Routine Await(std::shared_ptr<Engine::CustomWait> wait, std::shared_ptr<bool> done) {
  co_yield wait;
  *done = true;
}

// Starts a routine that waits and reports when it resumes.
std::shared_ptr<bool> Waiting(std::shared_ptr<Engine::CustomWait> wait) {
  auto done = std::make_shared<bool>(false);
  static Behaviour* host = &SceneObject::Create("host").AddComponent<Behaviour>();
  host->StartRoutine(Await(std::move(wait), done));
  return done;
}

TEST(TweenWaits, CompleteEndsOnCompletionAndNeverOnAStop) {
  Testing::TestEngine engine;
  TweenFloat& completing = Movra::Value(0.f, 1.f, 0.2f, nullptr);
  TweenFloat& stopped = Movra::Value(0.f, 1.f, 0.2f, nullptr);
  auto completed = Waiting(YieldExtension::WaitForComplete(completing));
  auto neverEnds = Waiting(YieldExtension::WaitForComplete(stopped));
  auto progressed = Waiting(YieldExtension::WaitForNormalizedDuration(completing, 1));
  auto timed = Waiting(YieldExtension::WaitForDuration(completing, 5));  // capped by the animation's 0.2 s
  stopped.Stop();
  engine.Seconds(0.5);
  EXPECT_TRUE(*completed);
  EXPECT_TRUE(*progressed);
  EXPECT_TRUE(*timed);
  EXPECT_FALSE(*neverEnds);
}

TEST(TweenWaits, AWaitFollowsItsOwnRunNotThePoolsNextUser) {
  Testing::TestEngine engine;
  TweenFloat& stopped = Movra::Value(0.f, 1.f, 1, nullptr);
  auto neverEnds = Waiting(YieldExtension::WaitForComplete(stopped));
  TweenAnimation* animation = stopped.Animation();
  stopped.Stop();
  // These frames let the stopped animation go back to the pool; the pointer assertion below
  // confirms the reuse this case relies on.
  engine.Frames(3);
  // The next tween gets the same animation from the pool and completes: the old wait's run did not.
  TweenFloat& next = Movra::Value(0.f, 1.f, 0.1f, nullptr);
  ASSERT_EQ(next.Animation(), animation);
  auto endsWithIt = Waiting(YieldExtension::WaitForComplete(next));
  engine.Seconds(0.5);
  EXPECT_TRUE(*endsWithIt);
  EXPECT_FALSE(*neverEnds);

  // A wait whose run completed ends even when the animation has since gone on to another tween.
  TweenFloat& quick = Movra::Value(0.f, 1.f, 0.02f, nullptr);
  auto wait = YieldExtension::WaitForComplete(quick);
  engine.Frames(6);
  Movra::Value(0.f, 1.f, 1, nullptr);
  EXPECT_FALSE(wait->KeepWaiting());
}

TEST(TweenWaits, StartWaitsOutTheDelayAndLoopsCount) {
  Testing::TestEngine engine;
  TweenFloat& tween = Movra::Value(0.f, 1.f, 0.1f, nullptr);
  // The delay ends at 0.3 s and the second 0.1 s loop at 0.5 s. Ten frames must fall short of the
  // first time and twenty must land between the two, so the case depends on a frame step of about
  // 0.015 to 0.025 s.
  tween.SetDataDelay(0.3f).SetLoopCount(3);
  auto start = YieldExtension::WaitForStart(tween);
  auto loops = YieldExtension::WaitForElapsedLoops(tween, 2);
  EXPECT_TRUE(YieldExtension::WaitForElapsedLoops(tween, 0)->KeepWaiting() == false);
  engine.Frames(10);
  EXPECT_TRUE(start->KeepWaiting());
  engine.Frames(10);
  EXPECT_FALSE(start->KeepWaiting());
  EXPECT_TRUE(loops->KeepWaiting());
  engine.Seconds(0.5);
  EXPECT_FALSE(loops->KeepWaiting());
}

TEST(TweenWaits, TaskWaitsPollOnAWorker) {
  Testing::TestEngine engine;
  TweenFloat& tween = Movra::Value(0.f, 1.f, 0.1f, nullptr);
  auto task = TaskExtension::AsyncWaitForComplete(tween);
  EXPECT_FALSE(task->IsCompleted());
  engine.Seconds(0.3);
  // The worker may notice completion a little after the frames have run. Waiting before the engine
  // advances would block the thread that has to advance it.
  task->Wait();
  EXPECT_TRUE(task->IsCompleted());
  // An exception thrown by the polled condition reaches the caller of Wait.
  auto failing = TaskExtension::WaitTask([]() -> bool { throw InvalidOperationError("no"); });
  EXPECT_THROW(failing->Wait(), InvalidOperationError);
}

}  // namespace
}  // namespace Zyn::Movrakit
