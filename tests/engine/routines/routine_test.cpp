// The routine protocol of coroutines, driven by hand without the runner.
#include "engine/routines/routine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {
namespace {

// The vector is held by plain pointer in the coroutine frame, so it must outlive the routine. Each
// number is noted before its wait is yielded: with to = 2 the first two advances stop at waits of
// 1 and 2 seconds, and a third runs off the end of the loop.
Routine Count(std::vector<int>* seen, int to) {
  for (int i = 1; i <= to; ++i) {
    seen->push_back(i);
    co_yield WaitForSeconds(float(i));
  }
}

// The first advance stops at the empty wait and the second resumes into the throw, so the error
// comes from an advance and not from the call that makes the routine.
Routine Fails() {
  co_yield nullptr;
  throw std::runtime_error("broken");
}

TEST(Routine, RunsOneStepPerAdvanceAndHandsOverItsWaits) {
  std::vector<int> seen;
  Routine routine = Count(&seen, 2);
  EXPECT_TRUE(seen.empty()) << "a coroutine runs nothing until it is first advanced";
  EXPECT_TRUE(routine.Current().IsNothing());

  ASSERT_TRUE(routine.MoveNext());
  EXPECT_EQ(routine.Current().GetKind(), Yield::Kind::Seconds);
  EXPECT_EQ(routine.Current().Seconds(), 1.0f);
  ASSERT_TRUE(routine.MoveNext());
  EXPECT_EQ(routine.Current().Seconds(), 2.0f);
  EXPECT_FALSE(routine.MoveNext());
  EXPECT_TRUE(routine.IsFinished());
  EXPECT_TRUE(routine.Current().IsNothing());
  EXPECT_FALSE(routine.MoveNext()) << "a finished routine stays finished";
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  EXPECT_THROW(routine.Reset(), NotSupportedError);
}

TEST(Routine, PassesOnWhatItsBodyThrowsAndThenIsFinished) {
  Routine routine = Fails();
  ASSERT_TRUE(routine.MoveNext());
  EXPECT_THROW(routine.MoveNext(), std::runtime_error);
  EXPECT_TRUE(routine.IsFinished());
  EXPECT_FALSE(routine.MoveNext());
}

TEST(Routine, DestroyingOneThatNeverRanOrStoppedHalfwayReleasesItsFrame) {
  auto counted = std::make_shared<int>(0);
  // The pointer comes in as a parameter because parameters are copied or moved into the coroutine
  // frame at the call, even if the body has not begun. A capture would stay in the lambda object
  // and say nothing about the frame's lifetime.
  auto holds = [](std::shared_ptr<int> held) -> Routine {
    co_yield nullptr;
    ++*held;
  };
  std::weak_ptr<int> watch = counted;
  {
    Routine unstarted = holds(counted);
    Routine halfway = holds(counted);
    ASSERT_TRUE(halfway.MoveNext());
    // From here the two frames hold the only strong references, so the weak pointer expires
    // exactly when both have been destroyed.
    counted.reset();
    EXPECT_FALSE(watch.expired());
  }
  EXPECT_TRUE(watch.expired()) << "both frames, and the parameters they hold, are gone";
}

TEST(Yield, TakesEachKindOfWaitAndSharedObjectsOfThem) {
  auto shared = std::make_shared<WaitForRealSeconds>(0.5f);
  struct Never : CustomWait {
    bool KeepWaiting() override { return true; }
  };
  // A vector copies its initializer list, so a Yield has to be copyable even when it holds a
  // routine. An empty shared pointer counts as no wait at all, whatever wait type it was declared
  // for.
  const std::vector<std::pair<Yield, Yield::Kind>> cases = {
      {Yield(), Yield::Kind::Nothing},
      {Yield(nullptr), Yield::Kind::Nothing},
      {Yield(true), Yield::Kind::Flag},
      {Yield(WaitForSeconds(1)), Yield::Kind::Seconds},
      {Yield(shared), Yield::Kind::RealSeconds},
      {Yield(std::shared_ptr<WaitForSeconds>()), Yield::Kind::Nothing},
      {Yield(WaitForEndOfFrame()), Yield::Kind::EndOfFrame},
      {Yield(WaitForFixedStep()), Yield::Kind::FixedStep},
      {Yield(WaitUntil([] { return true; })), Yield::Kind::Until},
      {Yield(WaitWhile([] { return true; })), Yield::Kind::While},
      {Yield(std::make_shared<Never>()), Yield::Kind::Custom},
      {Yield(Fails()), Yield::Kind::Routine},
      {Yield(RoutineHandle()), Yield::Kind::Handle},
  };
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].first.GetKind(), cases[i].second) << "case " << i;
  EXPECT_TRUE(Yield(true).IsTrue());
  EXPECT_FALSE(Yield(false).IsTrue());
  EXPECT_EQ(Yield(shared).Seconds(), 0.5f);
  // Pointers and integers convert to bool implicitly, so a constructor taking a plain bool would
  // accept both.
  static_assert(!std::is_constructible_v<Yield, const char*>, "text never reads as a flag");
  static_assert(!std::is_constructible_v<Yield, int>, "nor does a number");
}

}  // namespace
}  // namespace Engine
