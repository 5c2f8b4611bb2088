/*
 * Checks a single animation: the order of its events, looping, delay, direction, pausing, clamping
 * setters, sequencing and reset. Most tests attach a log through Recorded, step the animation by
 * hand with Updates and compare the whole log, so an extra, missing or misplaced event fails as
 * surely as a wrong sample.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/number_text.h"
#include "support/engine_fixture.h"
#include "tween/engine/movra_create.h"
#include "tween/engine/tween_values.h"

namespace Zyn::Movrakit {
namespace {

using Log = std::vector<std::string>;

// A float tween whose samples and events go to `log`, in the order they happen.
TweenFloat& Recorded(Log& log, float duration = 1) {
  // The callbacks keep a reference to the log, so it has to live for as long as the animation is
  // updated.
  TweenFloat& tweener = Movra::Create<TweenFloat>();
  tweener.SetDuration(duration).SetValueSetter([&log](float value) { log.push_back("s" + FloatToString(value)); });
  TweenAnimation& animation = *tweener.Animation();
  // Added as a listener, unlike the events below that go through setters; the last test depends on
  // the difference.
  animation.OnStart.AddListener([&log] { log.push_back("start"); });
  animation.SetOnPlay([&log] { log.push_back("play"); })
      .SetOnLoopStart([&log] { log.push_back("loopstart"); })
      .SetOnLoopEnd([&log] { log.push_back("loopend"); })
      .SetOnUpdate([&log] { log.push_back("update"); })
      .SetOnPause([&log] { log.push_back("pause"); })
      .SetOnResume([&log] { log.push_back("resume"); })
      .SetOnStop([&log] { log.push_back("stop"); })
      .SetOnComplete([&log] { log.push_back("complete"); });
  return tweener;
}

// Steps the animation without running engine frames. A step of 0.25 is exact in binary, so the
// sampled values can be compared as text.
void Updates(TweenAnimation& animation, int count, float delta = 0.25f) {
  for (int i = 0; i < count; ++i) animation.Update(delta);
}

TEST(TweenAnimation, OnceFiresItsEventsInOrderAndSamplesWhilePaused) {
  Testing::TestEngine engine;
  Log log;
  TweenAnimation& animation = *Recorded(log).Animation();
  animation.Play();
  Updates(animation, 2);
  animation.Pause();
  Updates(animation, 1);  // the timer stands, the sample and OnUpdate do not
  animation.Resume();
  Updates(animation, 2);
  // The last update samples 1 and goes straight to complete and stop, with no update event of its
  // own.
  EXPECT_EQ(log, (Log{"play", "start", "s0.25", "update", "s0.5", "update", "pause", "s0.5", "update", "resume",
                      "s0.75", "update", "s1", "complete", "stop"}));
  EXPECT_EQ(animation.State, PlayState::Completed);
}

TEST(TweenAnimation, LoopEndsEachPassWithItsEndAndPausesBetween) {
  Testing::TestEngine engine;
  Log log;
  TweenAnimation& animation = *Recorded(log, 0.5f).Animation();
  // A pass of 0.5 takes two updates and the pause between passes takes one: 2 + 1 + 2 = 5.
  animation.SetLoopCount(2).SetInterval(0.25f).Play();
  Updates(animation, 5);
  // Each pass has its loopstart, but loopend comes once, after the last pass.
  EXPECT_EQ(log, (Log{"play", "start", "loopstart", "s0.5", "update", "s1", "loopstart", "s0.5", "update", "s1",
                      "loopend", "complete", "stop"}));
  EXPECT_EQ(animation.LoopCounter, 2);
}

TEST(TweenAnimation, PingPongReturnsAndCountsWholeCycles) {
  Testing::TestEngine engine;
  Log log;
  TweenAnimation& animation = *Recorded(log, 0.5f).Animation();
  animation.SetPingPongCount(1).SetInterval(0, 0.25f).Play();
  Updates(animation, 5);
  EXPECT_EQ(log, (Log{"play", "start", "loopstart", "s0.5", "update", "s1", "loopstart", "s0.5", "update", "s0",
                      "loopend", "complete", "stop"}));
  // The way out and the way back each fire loopstart, yet together they count as one cycle.
  EXPECT_EQ(animation.LoopCounter, 1);
}

TEST(TweenAnimation, DelayFiresStartEachFrameAndItsLastFrameSamplesNothing) {
  Testing::TestEngine engine;
  Log log;
  TweenAnimation& animation = *Recorded(log).Animation();
  // Two updates of 0.25 use up the delay. Both fire start and neither samples, so the third is the
  // first to move the value, to 0.25.
  animation.SetDelay(0.5f).Play();
  Updates(animation, 3);
  EXPECT_EQ(log, (Log{"play", "start", "start", "start", "s0.25", "update"}));
}

TEST(TweenAnimation, BackwardAndPlayFalseStartFromTheEnd) {
  Testing::TestEngine engine;
  for (bool backward : {false, true}) {
    Log log;
    TweenAnimation& animation = *Recorded(log).Animation();
    animation.SetBackward(backward);
    // Either one alone turns the direction round, so both rounds of the loop start from the end.
    animation.Play(backward);  // backward set with Play(true), or Play(false) without it
    Updates(animation, 1);
    // Index 2 is the first sample, after play and start: one step back from the end is 1 - 0.25.
    EXPECT_EQ(log.at(2), "s0.75");
  }
}

TEST(TweenAnimation, PauseBeforeTheFirstUpdateHolds) {
  Testing::TestEngine engine;
  Log log;
  TweenAnimation& animation = *Recorded(log).Animation();
  // The pause arrives before any update. The updates still sample, but at 0, and fire start each
  // time because the timer never moves.
  animation.Play().Pause();
  Updates(animation, 2);
  EXPECT_EQ(animation.State, PlayState::Paused);
  EXPECT_EQ(animation.PlayTimer, 0);
  animation.Play();  // continues: OnPlay, not OnResume
  Updates(animation, 1);
  EXPECT_EQ(log, (Log{"play", "pause", "start", "s0", "update", "start", "s0", "update", "play", "start", "s0.25",
                      "update"}));
}

TEST(TweenAnimation, SampleBeforeAnyRunPosesTheStartAndLeavesTheState) {
  Testing::TestEngine engine;
  TweenFloat& tweener = Movra::Create<TweenFloat>();
  tweener.SetFrom(3).SetTo(5);
  // Sampling needs no Play before it and does not count as one.
  tweener.Animation()->Sample(0);
  EXPECT_EQ(tweener.StoredValue, 3);
  EXPECT_EQ(tweener.Animation()->State, PlayState::None);
}

TEST(TweenAnimation, SettersClamp) {
  Testing::TestEngine engine;
  TweenAnimation& animation = Movra::CreateTweenAnimation();
  animation.SetDuration(0).SetSelfScale(0).SetDelay(-1).SetInterval(-1, 2);
  EXPECT_EQ(animation.Duration, TweenAnimation::MinimumDuration);
  // The scale shares the lower bound of the duration, so neither can become zero.
  EXPECT_EQ(animation.SelfScale, TweenAnimation::MinimumDuration);
  EXPECT_EQ(animation.Delay, 0);
  EXPECT_EQ(animation.Interval, 0);
  EXPECT_EQ(animation.Interval2, 2);
  EXPECT_EQ(animation.SetPlayCount(3).PlayCount, 1);  // Once stays one pass
  // SetPlayCount raises a negative count to 0, while SetLoopCount in the next check keeps -2 as
  // given.
  EXPECT_EQ(animation.SetLoopCount(4).SetPlayCount(-5).PlayCount, 0);
  EXPECT_EQ(animation.SetLoopCount(-2).PlayCount, -2);
  EXPECT_EQ(animation.SetPlayMode(PlayMode::Once).PlayCount, 1);
}

TEST(TweenAnimation, SequencesPlaceTweenersOnTheTimeLine) {
  Testing::TestEngine engine;
  TweenAnimation& animation = Movra::CreateTweenAnimation();
  TweenFloat& first = Movra::CreateWithoutAnimation<TweenFloat>();
  TweenFloat& second = Movra::CreateWithoutAnimation<TweenFloat>();
  TweenFloat& third = Movra::CreateWithoutAnimation<TweenFloat>();
  second.Duration = 0.5f;
  // Append places the tweener at the current end, 1, and its own length of 1 moves the end to 2.
  animation.SetDuration(1).Append(first);  // 1 to 2
  EXPECT_EQ(first.Delay, 1);
  EXPECT_EQ(animation.Duration, 2);
  animation.AppendInterval(1).Join(second);  // the interval is not kept by a later join
  // Back at the end of the first tweener; the joined one lasts only 0.5 and does not reach past
  // it.
  EXPECT_EQ(animation.Duration, 2);
  animation.Insert(2.5f, third);
  // Inserted at 2.5 with a length of 1, it now ends last.
  EXPECT_EQ(animation.Duration, 3.5f);
  EXPECT_EQ(animation.LastTweener(), &third);
  // A tweener belongs to one animation: adding it elsewhere moves it.
  TweenAnimation& other = Movra::CreateTweenAnimation();
  other.AddTweener(third);
  // Down from three: the move also took the tweener out of its old list.
  EXPECT_EQ(animation.TweenerList.size(), 2u);
  EXPECT_EQ(third.Animation(), &other);
}

TEST(TweenAnimation, ResetKeepsTheStartListenersOnly) {
  Testing::TestEngine engine;
  Log log;
  TweenAnimation& animation = *Recorded(log).Animation();
  animation.Reset();  // resets the tweener too, value setter included
  animation.Play();
  Updates(animation, 4);
  // Four updates of 0.25 play the whole run, but of all the callbacks only the OnStart listener is
  // left.
  EXPECT_EQ(log, (Log{"start"}));
}

}  // namespace
}  // namespace Zyn::Movrakit
