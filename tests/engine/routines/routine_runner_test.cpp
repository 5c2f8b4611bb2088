// Routines run on behaviours through the frame loop, stepped by hand at 60 frames a second.
#include "engine/routines/routine_runner.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "support/frames.h"

namespace Engine {
namespace {

using Testing::Frames;

// A behaviour with no hooks of its own, there only to own routines and to end them with its
// object.
class Host : public Behaviour {
 public:
  REFLECT(Host);
};
void Describe(TypeBuilder<Host>& type) { type.Name("Host").Base<Behaviour>(); }

Host& MakeHost(const char* name = "host") { return SceneObject::Create(name).AddComponent<Host>(); }

// Writes down the frame in which the wait ended. The target must outlive the routine; tests start
// it at -1, which remains if the routine never resumes.
Routine ResumeAfter(Yield wait, int* resumedAt) {
  co_yield wait;
  *resumedAt = Time::FrameCount();
}

// The counter is held by value in the coroutine's frame, so its use count falls back to 1 when
// that frame is destroyed. The tests rely on this to see that a stopped routine is freed.
Routine Forever(std::shared_ptr<int> steps) {
  for (;;) {
    ++*steps;
    co_yield nullptr;
  }
}

struct Polls : CustomWait {
  explicit Polls(int times) : left(times) {}
  // The value is tested before it is lowered: Polls(3) says true for 3, 2 and 1 and false at 0.
  // With one poll a frame, the routine resumes in frame 4.
  bool KeepWaiting() override { return left-- > 0; }
  int left;
};

TEST(RoutineRunner, EachWaitEndsInTheFrameItShould) {
  struct Case {
    const char* name;
    std::function<Yield()> wait;
    int frame;
  };
  // Frames last 1/60 s, so half a second ends in frame 30. Waits of zero or negative length still
  // take one frame, as an empty yield does.
  const std::vector<Case> cases = {
      {"nothing", [] { return Yield(); }, 1},
      {"true", [] { return Yield(true); }, 1},
      {"zero seconds", [] { return Yield(WaitForSeconds(0)); }, 1},
      {"negative seconds", [] { return Yield(WaitForSeconds(-2)); }, 1},
      {"half a second", [] { return Yield(WaitForSeconds(0.5f)); }, 30},
      {"half a real second", [] { return Yield(WaitForRealSeconds(0.5f)); }, 30},
      {"end of frame", [] { return Yield(WaitForEndOfFrame()); }, 1},
      {"fixed step", [] { return Yield(WaitForFixedStep()); }, 1},
      {"until", [] { return Yield(WaitUntil([] { return Time::FrameCount() >= 3; })); }, 3},
      {"while", [] { return Yield(WaitWhile([] { return Time::FrameCount() < 3; })); }, 3},
      {"custom", [] { return Yield(std::make_shared<Polls>(3)); }, 4},
  };
  Host& host = MakeHost();
  // Sized in full beforehand, because the routines keep pointers to its elements and growth would
  // move them.
  std::vector<int> resumed(cases.size(), -1);
  for (size_t i = 0; i < cases.size(); ++i) host.StartRoutine(ResumeAfter(cases[i].wait(), &resumed[i]));
  Frames(40);
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(resumed[i], cases[i].frame) << cases[i].name;
}

// Starts a routine from its frame hook on frame 2.
class StartsInFrame : public Behaviour {
 public:
  void OnFrame() override {
    // Starting inside a hook, in the middle of a frame, is the point: a start between frames would
    // not tell the end of this frame from the next one.
    if (Time::FrameCount() != 2) return;
    StartRoutine(ResumeAfter(Yield(), &nextFrame));
    StartRoutine(ResumeAfter(WaitForSeconds(0), &zeroSeconds));
    StartRoutine(ResumeAfter(WaitForEndOfFrame(), &endOfFrame));
  }
  int nextFrame = -1, zeroSeconds = -1, endOfFrame = -1;
  REFLECT(StartsInFrame);
};
void Describe(TypeBuilder<StartsInFrame>& type) { type.Name("StartsInFrame").Base<Behaviour>(); }

TEST(RoutineRunner, AWaitYieldedDuringAFrameEndsInALaterOneExceptTheEndOfThatFrame) {
  auto& host = SceneObject::Create("host").AddComponent<StartsInFrame>();
  Frames(4);
  EXPECT_EQ(host.nextFrame, 3);
  EXPECT_EQ(host.zeroSeconds, 3);
  // Frame 2 has not ended when its hook runs, so this wait can end in the same frame; the other
  // two must wait for frame 3.
  EXPECT_EQ(host.endOfFrame, 2);
}

TEST(RoutineRunner, TimeScaleZeroHoldsScaledWaitsAndNotRealOnes) {
  Host& host = MakeHost();
  int scaled = -1, real = -1;
  Time::SetTimeScale(0);
  host.StartRoutine(ResumeAfter(WaitForSeconds(0.5f), &scaled));
  host.StartRoutine(ResumeAfter(WaitForRealSeconds(0.5f), &real));
  Frames(60);
  EXPECT_EQ(real, 30);
  EXPECT_EQ(scaled, -1);
  Time::SetTimeScale(1);
  // The 60 frozen frames add nothing to scaled time. After 29 more the wait has 29 of its 30
  // frames, and the next ends it in frame 60 + 30 = 90.
  Frames(29);
  EXPECT_EQ(scaled, -1);
  Frames(1);
  EXPECT_EQ(scaled, 90);
}

TEST(RoutineRunner, ASharedWaitObjectGivesEachRoutineItsOwnDeadline) {
  Host& host = MakeHost();
  const auto wait = std::make_shared<WaitForSeconds>(0.5f);
  int first = -1, second = -1;
  host.StartRoutine(ResumeAfter(wait, &first));
  Frames(10);
  // Started in frame 10 with the same wait object, so it is due in frame 40. A deadline kept in
  // the shared object would let one routine disturb the other.
  host.StartRoutine(ResumeAfter(wait, &second));
  Frames(40);
  EXPECT_EQ(first, 30);
  EXPECT_EQ(second, 40);
}

Routine Inner(std::vector<std::string>* journal) {
  journal->push_back("inner 1");
  co_yield nullptr;
  journal->push_back("inner 2");
}

Routine Outer(std::vector<std::string>* journal) {
  journal->push_back("outer 1");
  co_yield Inner(journal);
  journal->push_back("outer 2");
  co_yield nullptr;
  journal->push_back("outer 3");
}

Routine WaitsFor(RoutineHandle other, int* resumedAt) {
  co_yield other;
  *resumedAt = Time::FrameCount();
}

TEST(RoutineRunner, NestedRoutinesRunToTheirEndFirstAndEnteringOrLeavingCostsNoFrame) {
  Host& host = MakeHost();
  std::vector<std::string> journal;
  host.StartRoutine(Outer(&journal));
  // Starting runs the routine at once up to its first real wait, before any frame passes; entering
  // the inner routine is part of that same step.
  EXPECT_EQ(journal, (std::vector<std::string>{"outer 1", "inner 1"}));
  Frames(1);
  // One frame ends the inner wait, finishes the inner routine and carries the outer one on to its
  // own next yield.
  EXPECT_EQ(journal, (std::vector<std::string>{"outer 1", "inner 1", "inner 2", "outer 2"}));
  Frames(1);
  EXPECT_EQ(journal.back(), "outer 3");
}

TEST(RoutineRunner, ARoutineCanWaitForAnotherByItsHandle) {
  Host& host = MakeHost();
  int other = -1, waiter = -1, onEmpty = -1;
  const RoutineHandle handle = host.StartRoutine(ResumeAfter(WaitForSeconds(0.1f), &other));
  host.StartRoutine(WaitsFor(handle, &waiter));
  host.StartRoutine(WaitsFor(RoutineHandle(), &onEmpty));
  EXPECT_TRUE(handle.IsRunning());
  Frames(10);
  EXPECT_EQ(other, 6);
  // 0.1 s is 6 frames, and the waiter resumes in the very frame in which the other routine ends.
  EXPECT_EQ(waiter, 6);
  // An empty handle counts as done, so waiting for it costs one frame and does not hang.
  EXPECT_EQ(onEmpty, 1);
  EXPECT_TRUE(handle.IsDone());
}

Routine FailsOnSecondStep(std::shared_ptr<int> steps) {
  ++*steps;
  co_yield nullptr;
  ++*steps;
  throw InvalidOperationError("broken step");
}

TEST(RoutineRunner, AFailingStepOrWaitIsLoggedAndEndsOnlyItsRoutine) {
  Testing::LoggedErrors errors;
  Host& host = MakeHost();
  auto steps = std::make_shared<int>(0);
  auto others = std::make_shared<int>(0);
  // The first step runs inside StartRoutine without fault; the throw comes from the second step,
  // in frame 1, and must not reach the caller of Frames.
  const RoutineHandle failing = host.StartRoutine(FailsOnSecondStep(steps));
  int predicate = -1;
  const RoutineHandle badWait = host.StartRoutine(
      ResumeAfter(WaitUntil([]() -> bool { throw InvalidOperationError("broken predicate"); }), &predicate));
  const RoutineHandle healthy = host.StartRoutine(Forever(others));
  Frames(3);
  EXPECT_EQ(*steps, 2);
  EXPECT_EQ(steps.use_count(), 1) << "the failed routine's frame is gone";
  // A predicate that throws counts neither as true nor as false: its routine ends without
  // resuming.
  EXPECT_EQ(predicate, -1);
  EXPECT_TRUE(failing.IsDone());
  EXPECT_TRUE(badWait.IsDone());
  EXPECT_TRUE(healthy.IsRunning());
  // One step at the start and one in each of 3 frames: the failures beside it cost the healthy
  // routine nothing.
  EXPECT_EQ(*others, 4);
  ASSERT_EQ(errors.Count(), 2);
  EXPECT_NE(errors.Messages()[0].find("broken step"), std::string::npos);
  EXPECT_NE(errors.Messages()[1].find("broken predicate"), std::string::npos);
}

TEST(RoutineRunner, ARoutineEndsWithItsHostsObjectOrWhenStopped) {
  struct Case {
    const char* name;
    std::function<void(Host&)> end;
    bool doneAtOnce;  // whether the handle reads done before the next frame, which otherwise still runs a step
  };
  const std::vector<Case> cases = {
      {"deactivated", [](Host& host) { host.Owner().SetActive(false); }, true},
      {"deactivated and active again",
       [](Host& host) {
         // Being active again by the next frame does not bring the routine back; deactivation has
         // already ended it.
         host.Owner().SetActive(false);
         host.Owner().SetActive(true);
       },
       true},
      {"parent deactivated", [](Host& host) { host.GetTransform().Parent()->Owner().SetActive(false); }, true},
      {"object destroyed now", [](Host& host) { DestroyImmediate(host.Owner()); }, true},
      {"object destroyed at the end of the frame", [](Host& host) { Destroy(host.Owner()); }, false},
      {"host destroyed now", [](Host& host) { DestroyImmediate(host); }, true},
      {"stopped", [](Host& host) { host.StopAllRoutines(); }, true},
  };
  for (const Case& test : cases) {
    SceneObject& parent = SceneObject::Create("parent");
    Host& host = MakeHost();
    // The parent exists for the case that deactivates it, where the host is switched off only
    // through its ancestor.
    host.GetTransform().SetParent(&parent.GetTransform());
    auto steps = std::make_shared<int>(0);
    const RoutineHandle handle = host.StartRoutine(Forever(steps));
    Frames(2);
    EXPECT_EQ(*steps, 3) << test.name;
    test.end(host);
    EXPECT_EQ(handle.IsDone(), test.doneAtOnce) << test.name;
    Frames(3);
    EXPECT_TRUE(handle.IsDone()) << test.name;
    // One step at the start and two frames make 3. Destroy waits for the end of the frame, so in
    // that case the routine takes a fourth step first.
    EXPECT_EQ(*steps, test.doneAtOnce ? 3 : 4) << test.name << ": no step after the end";
    EXPECT_EQ(steps.use_count(), 1) << test.name << ": the frame is destroyed";
    // The count covers all routines, so a leftover from an earlier case would show here as well.
    EXPECT_EQ(RoutineRunner::RunningCount(), 0) << test.name;
    DestroyImmediate(parent);
  }
}

enum class Deed { DestroyObject, DestroyHost, Deactivate, StopSelf };

// Ends its own host halfway through a step; the step runs on to its yield without touching the host again.
Routine EndsItsOwnHost(Ref<Host> host, Deed deed, std::shared_ptr<int> steps) {
  ++*steps;
  co_yield nullptr;
  // Lives in the coroutine's frame and is used again after the host has ended, so the frame must
  // not be destroyed in the middle of the step.
  std::string local = "kept alive through the rest of the step";
  switch (deed) {
    case Deed::DestroyObject: DestroyImmediate(host->Owner()); break;
    case Deed::DestroyHost: DestroyImmediate(*host); break;
    case Deed::Deactivate: host->Owner().SetActive(false); break;
    case Deed::StopSelf: host->StopAllRoutines(); break;
  }
  // Reached in the same step that ended the host, which brings the count to 2; the increment after
  // the next yield must never run.
  ++*steps;
  local += ".";
  co_yield nullptr;
  ++*steps;
}

TEST(RoutineRunner, ARoutineThatEndsItsOwnHostFinishesItsStepAndNothingMore) {
  for (Deed deed : {Deed::DestroyObject, Deed::DestroyHost, Deed::Deactivate, Deed::StopSelf}) {
    Host& host = MakeHost();
    auto steps = std::make_shared<int>(0);
    // The routine gets a Ref, not a plain reference, since the host may be gone while the
    // routine's frame still exists.
    const RoutineHandle handle = host.StartRoutine(EndsItsOwnHost(Ref<Host>(host), deed, steps));
    Frames(3);
    EXPECT_EQ(*steps, 2) << int(deed);
    EXPECT_EQ(steps.use_count(), 1) << int(deed);
    EXPECT_TRUE(handle.IsDone()) << int(deed);
  }
}

TEST(RoutineRunner, AWaitsOwnTestMayStopItsRoutine) {
  Host& host = MakeHost();
  int resumed = -1;
  const Ref<Host> handle(host);
  // The test reads its capture after the stop, so the capture must still be there.
  const RoutineHandle routine = host.StartRoutine(ResumeAfter(WaitUntil([handle] {
                                                                handle->StopAllRoutines();
                                                                return handle.IsSet();
                                                              }),
                                                              &resumed));
  Frames(2);
  EXPECT_TRUE(routine.IsDone());
  // The stop wins over the predicate's answer: whatever it returns afterwards, the routine does
  // not resume.
  EXPECT_EQ(resumed, -1);
}

TEST(RoutineRunner, ARoutineOfNoHostRunsUntilItEndsOrIsStopped) {
  auto steps = std::make_shared<int>(0);
  // With no host, there is no object whose end would stop this routine, so the handle is the way
  // to end it.
  const RoutineHandle handle = RoutineRunner::Start(nullptr, std::make_shared<Routine>(Forever(steps)));
  Frames(2);
  EXPECT_EQ(*steps, 3);
  RoutineRunner::Stop(handle);
  EXPECT_TRUE(handle.IsDone());
  EXPECT_EQ(steps.use_count(), 1);
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// Each lap hands a flag to an outside holder (as a tween keeps its stop callback) and waits on a predicate that
// shares it, the wait named before it is yielded.
Routine LapsSharingAFlag(std::vector<std::shared_ptr<bool>>* held) {
  for (;;) {
    auto flag = std::make_shared<bool>(false);
    held->push_back(flag);
    // The predicate takes its own share of the flag. While the routine waits there are three
    // owners: the local, this capture and the outside holder.
    const Yield wait = WaitUntil([flag] { return *flag; });
    co_yield wait;
  }
}

// The same with the wait made in the yield itself. GCC 12 lets go of the capture once too often when the frame is
// destroyed while it waits there, which frees the flag under its outside holder; routines that can be stopped
// mid-wait name such a wait first (or poll), and this stays off while the compiler does so.
Routine LapsSharingAFlagInTheYield(std::vector<std::shared_ptr<bool>>* held) {
  for (;;) {
    auto flag = std::make_shared<bool>(false);
    held->push_back(flag);
    co_yield WaitUntil([flag] { return *flag; });
  }
}

// Takes the routine as a function pointer, so that both ways of writing the wait go through the
// same checks.
void EndTheHostWhileItsRoutineWaitsOnASharedFlag(Routine (*laps)(std::vector<std::shared_ptr<bool>>*)) {
  std::vector<std::shared_ptr<bool>> held;
  Host& host = MakeHost();
  host.StartRoutine(laps(&held));
  Frames(2);
  ASSERT_EQ(held.size(), 1u);
  *held[0] = true;
  // The raised flag lets the first lap finish, which drops its local and its capture and leaves
  // the holder as sole owner. The second lap then adds a new flag and waits on it.
  Frames(2);
  ASSERT_EQ(held.size(), 2u);
  EXPECT_EQ(held[0].use_count(), 1);
  EXPECT_EQ(held[1].use_count(), 3) << "the routine's flag and the predicate's";
  // Destroys the host while the routine is suspended in its wait. The removal comes at the end of
  // the frame, hence the frames run after it.
  Destroy(host.Owner());
  Frames(2);
  // Exactly one owner must remain: a higher count would mean a leaked frame, a lower one a share
  // released twice.
  EXPECT_EQ(held[1].use_count(), 1);
}

TEST(RoutineRunner, AHostEndedWhileItsRoutineWaitsOnASharedFlagLetsTheFlagGoOnce) {
  EndTheHostWhileItsRoutineWaitsOnASharedFlag(&LapsSharingAFlag);
}

// GoogleTest skips tests with the DISABLED_ prefix unless told to run them, yet still compiles
// them.
TEST(RoutineRunner, DISABLED_AWaitMadeInTheYieldLetsItsCaptureGoOnceWhenTheHostEnds) {
  EndTheHostWhileItsRoutineWaitsOnASharedFlag(&LapsSharingAFlagInTheYield);
}

}  // namespace
}  // namespace Engine
