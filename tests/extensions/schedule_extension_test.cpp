// Deferred actions on a behaviour, stepped by hand at 60 frames a second.
#include "extensions/schedule_extension.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/type_builder.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "support/frames.h"

namespace Zyn::Extension {
namespace {

using namespace ScheduleExtension;
using Testing::Frames;

// The behaviour that the schedules in these tests run on. Its reflected description lets a routine
// be started by its name as text, which the restart test relies on.
class Host : public Behaviour {
 public:
  // Never ends by itself. The first step adds one inside the starting call and each later resume
  // adds one more, so the growth of counted per frame equals the number of copies still running.
  Routine Count() {
    for (;;) {
      ++counted;
      co_yield nullptr;
    }
  }
  int counted = 0;
  REFLECT(Host);
};
// The text "Count" registered here must stay the same as the one passed to RestartRoutine.
void Describe(TypeBuilder<Host>& type) { type.Name("Host").Base<Behaviour>().Method("Count", &Host::Count); }

Host& MakeHost() { return SceneObject::Create("host").AddComponent<Host>(); }

// Records the frame of each run of an action.
struct Runs {
  // One entry per run, in the order of the runs. Two runs in one frame would show as a repeated
  // number, and an empty list means the action did not run.
  std::vector<int> frames;
  // The returned action holds a pointer to this Runs, so the object must stay at its address and
  // outlive every routine that may still call the action.
  Action Record() {
    return [this] { frames.push_back(Time::FrameCount()); };
  }
};

// A lambda without captures reaches a delegate as a function pointer, through the unary +.
TEST(ScheduleExtension, ActionsRunInTheFramesTheirScheduleNames) {
  struct Case {
    const char* name;
    std::function<RoutineHandle(Host&, Action)> start;
    std::vector<int> frames;  // 0: inside the call
  };
  // At 60 frames a second a delay of 0.5 is due after 0.5 * 60 = 30 frames. A delay of zero or
  // less still waits for frame 1, while a frame count of zero or less given to ExecuteAfterFrames
  // runs the action inside the call. An absent condition counts as fulfilled: ExecuteWhen runs at
  // once and ExecuteUntil not at all.
  const std::vector<Case> cases = {
      {"delay 0", [](Host& h, Action a) { return ExecuteDelay(&h, a, 0); }, {1}},
      {"delay -1", [](Host& h, Action a) { return ExecuteDelay(&h, a, -1); }, {1}},
      {"delay 0.5", [](Host& h, Action a) { return ExecuteDelay(&h, a, 0.5f); }, {30}},
      {"real delay 0.5", [](Host& h, Action a) { return ExecuteDelay(&h, a, 0.5f, false); }, {30}},
      {"next frame", [](Host& h, Action a) { return ExecuteNextFrame(&h, a); }, {1}},
      {"next 3 frames", [](Host& h, Action a) { return ExecuteNextFrame(&h, a, 3); }, {1, 2, 3}},
      {"next 0 frames", [](Host& h, Action a) { return ExecuteNextFrame(&h, a, 0); }, {}},
      {"next -1 frames", [](Host& h, Action a) { return ExecuteNextFrame(&h, a, -1); }, {}},
      {"when true",
       [](Host& h, Action a) {
         return ExecuteWhen(
             &h, a, +[] { return true; });
       },
       {0}},
      {"when absent", [](Host& h, Action a) { return ExecuteWhen(&h, a, nullptr); }, {0}},
      {"until true",
       [](Host& h, Action a) {
         // The condition is tested before the action, so one that holds from the start leaves no
         // run.
         return ExecuteUntil(
             &h, a, +[] { return true; });
       },
       {}},
      {"until absent", [](Host& h, Action a) { return ExecuteUntil(&h, a, nullptr); }, {}},
      {"until frame 3",
       [](Host& h, Action a) {
         // Runs happen in frames 0, 1 and 2. In frame 3 the test comes first and ends the routine,
         // so 3 is missing from the list.
         return ExecuteUntil(
             &h, a, +[] { return Time::FrameCount() >= 3; });
       },
       {0, 1, 2}},
      {"after 0 frames", [](Host& h, Action a) { return ExecuteAfterFrames(&h, a, 0); }, {0}},
      {"after -2 frames", [](Host& h, Action a) { return ExecuteAfterFrames(&h, a, -2); }, {0}},
      {"after 2 frames", [](Host& h, Action a) { return ExecuteAfterFrames(&h, a, 2); }, {2}},
      {"end of frame", [](Host& h, Action a) { return ExecuteEndOfFrame(&h, a); }, {1}},
  };
  Host& host = MakeHost();
  // Sized in full before the first Record, because growing the vector later would move the
  // elements and leave the recorded actions with dangling pointers.
  std::vector<Runs> runs(cases.size());
  std::vector<RoutineHandle> handles;
  // All schedules start in frame 0 on the same host and then run side by side.
  for (size_t i = 0; i < cases.size(); ++i) handles.push_back(cases[i].start(host, runs[i].Record()));
  for (size_t i = 0; i < cases.size(); ++i) {
    // True if the action has already run or is not expected to run. "when true" has run its single
    // time, so its handle is done. "until frame 3" has also run, but three runs are expected and
    // it must still be going. "delay 0" has not run yet and must be going too.
    const bool ranInCall = !runs[i].frames.empty() || cases[i].frames.empty();
    EXPECT_EQ(handles[i].IsDone(), ranInCall && cases[i].frames.size() <= 1) << cases[i].name;
  }
  // The latest expected run is in frame 30, so ten more frames remain in which a surplus run would
  // show.
  Frames(40);
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(runs[i].frames, cases[i].frames) << cases[i].name;
}

TEST(ScheduleExtension, ConditionsAreTestedOnceAFrameFromTheCallOn) {
  Host& host = MakeHost();
  int tests = 0;
  Runs runs;
  // The first test happens inside the call, in frame 0, followed by one in each of the frames 1 to
  // 5. That makes six tests, the last of which lets the action run.
  ExecuteWhen(&host, runs.Record(), [&tests] {
    ++tests;
    return Time::FrameCount() >= 5;
  });
  // Goes three frames beyond the run, so a condition that was still tested afterwards would raise
  // the count above six.
  Frames(8);
  EXPECT_EQ(tests, 6);
  EXPECT_EQ(runs.frames, (std::vector<int>{5}));
}

TEST(ScheduleExtension, AScaledDelayWaitsOutAStoppedTimeScaleAndARealOneDoesNot) {
  Host& host = MakeHost();
  Runs scaled, real;
  // Must be set before the frames advance: during the first 60 frames scaled time stands still
  // while real time goes on.
  Time::SetTimeScale(0);
  ExecuteDelay(&host, scaled.Record(), 2);
  ExecuteDelay(&host, real.Record(), 2, false);
  Frames(60);
  Time::SetTimeScale(1);
  // Two seconds are 120 frames. The real delay has used 60 of them already and ends in frame 120;
  // the scaled one starts counting only now and ends in frame 60 + 120 = 180. The total of 190
  // frames covers both.
  Frames(130);
  EXPECT_EQ(real.frames, (std::vector<int>{120}));
  EXPECT_EQ(scaled.frames, (std::vector<int>{180}));
}

TEST(ScheduleExtension, AStoppedHandleNeverRunsItsAction) {
  Host& host = MakeHost();
  Runs runs;
  // Due after 0.1 * 60 = 6 frames. The stop comes after frame 3, and the run then goes on to frame
  // 13, well past the due frame.
  const RoutineHandle handle = ExecuteDelay(&host, runs.Record(), 0.1f);
  Frames(3);
  host.StopRoutine(handle);
  Frames(10);
  EXPECT_TRUE(runs.frames.empty());
}

// Keeps the journal pointer while suspended, so the journal must outlive the routine.
Routine Nested(std::vector<std::string>* journal) {
  journal->push_back("nested " + std::to_string(Time::FrameCount()));
  co_yield true;
  journal->push_back("nested again " + std::to_string(Time::FrameCount()));
}

// Yields a routine, then true, then nothing, with a journal entry after each wait, so the frame
// numbers show which of the three costs a frame.
Routine Outer(std::vector<std::string>* journal) {
  co_yield Nested(journal);
  co_yield true;
  journal->push_back("after true " + std::to_string(Time::FrameCount()));
  co_yield nullptr;
  journal->push_back("after nothing " + std::to_string(Time::FrameCount()));
}

TEST(ScheduleExtension, AFlattenedRoutinePaysAFrameOnlyForWhatIsNeitherRoutineNorTrue) {
  Host& host = MakeHost();
  std::vector<std::string> flat, plain;
  // Runs through Nested and both true values within the call and first suspends at the nullptr.
  // That is why three entries exist before any frame has passed.
  StartRoutineSync(&host, Outer(&flat));
  // Here the true in Nested is resumed in frame 1. Outer goes on in that same frame and yields its
  // own true, which ends in frame 2, and the nullptr ends in frame 3.
  host.StartRoutine(Outer(&plain));
  EXPECT_EQ(flat, (std::vector<std::string>{"nested 0", "nested again 0", "after true 0"}));
  Frames(3);
  EXPECT_EQ(flat.back(), "after nothing 1");
  EXPECT_EQ(plain, (std::vector<std::string>{"nested 0", "nested again 1", "after true 2", "after nothing 3"}))
      << "without flattening each true costs a frame";
}

TEST(ScheduleExtension, CoRunsTheProducedRoutineAndRestartStartsAnew) {
  Host& host = MakeHost();
  std::vector<std::string> journal;
  // Co calls the function and starts what it returns without flattening, so the true in Nested
  // costs a frame and the second entry carries a 1.
  const RoutineHandle co = Co(&host, [&journal] { return Nested(&journal); });
  EXPECT_EQ(journal, (std::vector<std::string>{"nested 0"}));
  Frames(2);
  EXPECT_EQ(journal.back(), "nested again 1");
  EXPECT_TRUE(co.IsDone());

  const RoutineHandle first = RestartRoutine(&host, "Count");
  // Stops the first copy before starting another. Each start counts once in the call, which gives
  // 2; the next frame adds 1 for the surviving copy, where two copies would add 2.
  RestartRoutine(&host, "Count");
  EXPECT_TRUE(first.IsDone());
  EXPECT_EQ(host.counted, 2);
  Frames(1);
  EXPECT_EQ(host.counted, 3) << "one routine runs";
}

TEST(ScheduleExtension, FaultsEndTheCallOrTheRoutineAsTheyShould) {
  // Collects the errors that routines log. An exception inside a running routine does not reach
  // the test through Frames, so this count is how it is noticed.
  Testing::LoggedErrors errors;
  Runs runs;
  EXPECT_THROW(ExecuteDelay(nullptr, runs.Record(), 0), ArgumentNullError);
  EXPECT_THROW(IsTemplate(nullptr), ArgumentNullError);

  Host& host = MakeHost();
  const RoutineHandle missing = ExecuteDelay(&host, Action(), 0);
  EXPECT_TRUE(missing.IsRunning()) << "an empty action fails only when it would run";
  int calls = 0;
  // Repetitions are due in frames 1, 2 and 3. The exception in frame 1 ends the routine, so the
  // counter stays at 1.
  ExecuteNextFrame(
      &host,
      [&calls] {
        ++calls;
        throw InvalidOperationError("action failed");
      },
      3);
  Frames(4);
  EXPECT_TRUE(missing.IsDone());
  EXPECT_EQ(calls, 1) << "the remaining repetitions do not happen";
  // One error comes from the empty action and one from the throwing action. The null host is not
  // among them, since it threw directly to the caller.
  EXPECT_EQ(errors.Count(), 2);
  EXPECT_TRUE(runs.frames.empty());
}

TEST(ScheduleExtension, BuildersReturnRoutinesThatHaveRunNothing) {
  Runs runs;
  // Stepped by hand, without a host. With no condition the first MoveNext runs the action and
  // reports the end at once; another step on the ended routine must not run it again.
  const std::shared_ptr<IRoutine> routine = ExecuteWhenRoutine(runs.Record(), nullptr);
  EXPECT_TRUE(routine->Current().IsNothing());
  EXPECT_TRUE(runs.frames.empty());
  EXPECT_FALSE(routine->MoveNext());
  EXPECT_EQ(runs.frames.size(), 1u);
  EXPECT_FALSE(routine->MoveNext());
  EXPECT_EQ(runs.frames.size(), 1u);
  EXPECT_THROW(ExecuteDelayRoutine(runs.Record(), 1)->Reset(), NotSupportedError);

  const std::shared_ptr<IRoutine> delay = ExecuteEndOfFrameRoutine(runs.Record());
  // The step stops at the wait, before the action, and the assertion guards the read of Current
  // that follows.
  ASSERT_TRUE(delay->MoveNext());
  EXPECT_EQ(delay->Current().GetKind(), Yield::Kind::EndOfFrame);
}

TEST(ScheduleExtension, ATemplateIsAnObjectOfTheSceneWithoutAName) {
  Host& placed = MakeHost();
  Host& unnamed = SceneObject::Create("unnamed", &Scene::CreateLoaded("")).AddComponent<Host>();
  // Only this object is put into the scene of templates. The one from MakeHost goes where Create
  // places objects by default and must not count as a template.
  Host& kept = SceneObject::Create("template", &Scene::Templates()).AddComponent<Host>();
  EXPECT_FALSE(IsTemplate(&placed));
  EXPECT_FALSE(IsTemplate(&unnamed)) << "an empty name is a name";
  EXPECT_TRUE(IsTemplate(&kept));
}

}  // namespace
}  // namespace Zyn::Extension
