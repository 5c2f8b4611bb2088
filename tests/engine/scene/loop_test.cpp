// The order of a frame, quitting, pausing and the paced loop.
#include "engine/scene/loop.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/type_builder.h"
#include "engine/scene/application.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/system/environment.h"
#include "engine/system/preferences.h"
#include "support/frames.h"
#include "support/paths.h"

namespace Engine {
namespace {

// Shared by the tests in this file. Some compare it without clearing it first, so they depend on
// finding it empty when they begin.
std::vector<std::string> journal;

void Note(std::string what) { journal.push_back(std::move(what)); }

// Both parameters are taken by value because they live on in the coroutine frame through the wait,
// long after the caller's temporaries are gone.
Routine NoteAfter(Yield wait, std::string what) {
  co_yield wait;
  Note(std::move(what));
}

// The empty wait comes first to reach the next frame. Waiting for the end of the frame straight
// away would finish in the same frame that started the routine.
Routine NoteAtNextEndOfFrame() {
  co_yield nullptr;
  co_yield WaitForEndOfFrame();
  Note("end-of-frame routine");
}

class Starter : public Component {
 public:
  void OnStart() override { Note("start"); }
  REFLECT(Starter);
};
void Describe(TypeBuilder<Starter>& type) { type.Name("Starter").Base<Component>(); }

class Victim : public Component {
 public:
  void OnDestroy() override { Note("destroy"); }
  REFLECT(Victim);
};
void Describe(TypeBuilder<Victim>& type) { type.Name("Victim").Base<Component>(); }

// In frame 1 it sets up one of everything that frame 2 runs; from frame 2 on it notes its own hooks.
class Recorder : public Behaviour {
 public:
  // The hooks note only frame 2, the one whose order is compared.
  void OnFixedStep() override {
    if (Time::FrameCount() == 2) Note("fixed hook");
  }
  void OnFrame() override {
    // By the time this hook runs, the fixed-step and start phases of frame 1 are over, so the
    // fixed-step routine and the new object's start fall into frame 2. The empty wait and the call
    // by name with no delay also come due one frame later, which puts one of each into the same
    // frame.
    if (Time::FrameCount() == 1) {
      StartRoutine(NoteAfter(WaitForFixedStep(), "fixed-step routine"));
      StartRoutine(NoteAfter(Yield(), "routine"));
      StartRoutine(NoteAtNextEndOfFrame());
      Invoke("Called", 0);
      SceneObject::Create("starter").AddComponent<Starter>();
      SceneManager::LoadSceneAsync("next", LoadMode::Additive);
    }
    if (Time::FrameCount() == 2) Note("frame hook");
  }
  void OnLateFrame() override {
    if (Time::FrameCount() != 2) return;
    Note("late hook");
    // Destruction is only queued here, so its note comes after the draw system and the
    // end-of-frame routine.
    Destroy(*victim);
  }
  void Called() { Note("called by name"); }
  Ref<SceneObject> victim;
  REFLECT(Recorder);
};
void Describe(TypeBuilder<Recorder>& type) {
  type.Name("Recorder").Base<Behaviour>().Method("Called", &Recorder::Called);
}

// Accepts every name, prepares a null pointer and builds nothing, so a load goes through all its
// steps and is reported without adding objects.
SceneSource EmptyScenes() {
  return {[](std::string_view) { return true; }, [](std::string_view) { return std::shared_ptr<void>(); },
          [](Scene&, const std::shared_ptr<void>&) {}};
}

// A lambda without captures reaches a delegate as a function pointer, through the unary +.
TEST(Loop, AFrameRunsItsPhasesInOrder) {
  SceneManager::SetSource(EmptyScenes());
  SceneManager::SceneLoaded().push_back(+[](Scene&) { Note("scene loaded"); });
  Loop::AddSystem(
      Loop::Phase::FixedStep, +[] { Note("fixed-step system"); });
  Loop::AddSystem(
      Loop::Phase::Draw, +[] { Note("draw system"); });
  SceneObject& victim = SceneObject::Create("victim");
  victim.AddComponent<Victim>();
  SceneObject::Create("recorder").AddComponent<Recorder>().victim = victim;

  // Frame 1 only sets things up. The systems are already registered and leave notes in it, so the
  // journal is cleared before the frame that is compared.
  Loop::Step(1.0 / 60);
  journal.clear();
  Loop::Step(1.0 / 60);
  EXPECT_EQ(journal, (std::vector<std::string>{"fixed hook", "fixed-step system", "fixed-step routine", "start",
                                               "frame hook", "routine", "called by name", "late hook", "draw system",
                                               "end-of-frame routine", "destroy", "scene loaded"}));
}

TEST(Loop, SystemsAddedOrRemovedDuringTheirPhaseTakeEffectNextTime) {
  Action second = +[] { Note("second"); };
  // The lambda holds a copy of the second delegate, so removal has to recognise an equal delegate
  // and cannot go by its address.
  Action first = [second] {
    Note("first");
    Loop::RemoveSystem(Loop::Phase::Draw, second);
    Loop::AddSystem(
        Loop::Phase::Draw, +[] { Note("added"); });
  };
  Loop::AddSystem(Loop::Phase::Draw, first);
  Loop::AddSystem(Loop::Phase::Draw, second);
  Loop::Step(1.0 / 60);
  // The second system was still to come in this very phase and does not run, so a removal counts
  // at once, while the added system waits for the next frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"first"}));
  // Without this the first system would run again in the next step and add one more system.
  Loop::RemoveSystem(Loop::Phase::Draw, first);
  Loop::Step(1.0 / 60);
  EXPECT_EQ(journal, (std::vector<std::string>{"first", "added"}));
}

TEST(Loop, AStepRefusesTimeThatIsNoStepAndAFrameInsideAFrame) {
  // NaN fails every comparison, so a check for negative time alone would let it through.
  for (double bad : {-1.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_THROW(Loop::Step(bad), ArgumentError) << bad;
  }
  Testing::LoggedErrors errors;
  // The inner step throws inside a running system. The loop catches and logs that error, and the
  // outer frame completes.
  Loop::AddSystem(
      Loop::Phase::Draw, +[] { Loop::Step(1.0 / 60); });
  Loop::Step(1.0 / 60);
  // Neither the three refused steps nor the nested one counted as a frame.
  EXPECT_EQ(Time::FrameCount(), 1);
  ASSERT_EQ(errors.Count(), 1);
  EXPECT_NE(errors.Messages()[0].find("InvalidOperationError"), std::string::npos);
}

// Notes its hooks under its object's name, and can ask to quit from its frame hook.
class Lifecycle : public Behaviour {
 public:
  void OnFrame() override {
    Note(Owner().name + " frame");
    // Inside a frame this only asks for the quit: the late hooks of the same frame still run
    // before any quit hook.
    if (quitAt == Time::FrameCount()) Application::Quit();
  }
  void OnLateFrame() override { Note(Owner().name + " late"); }
  void OnPause() override {
    Note(Owner().name + " pause");
    // Gives the pause something to write, so that a durable commit has work to do.
    Preferences::SetInt("pauses", Preferences::GetInt("pauses") + 1);
  }
  void OnResume() override { Note(Owner().name + " resume"); }
  void OnQuit() override {
    Note(Owner().name + " quit");
    // Each component adds one, so the stored number tells how many quit hooks ran before the
    // commit.
    Preferences::SetInt("quit", Preferences::GetInt("quit") + 1);
  }
  void OnDisable() override { Note(Owner().name + " disable"); }
  void OnDestroy() override { Note(Owner().name + " destroy"); }
  // Frame numbers are not negative, so -1 means that the component does not ask to quit.
  int quitAt = -1;
  REFLECT(Lifecycle);
};
void Describe(TypeBuilder<Lifecycle>& type) { type.Name("Lifecycle").Base<Behaviour>(); }

// Points the preferences at a temporary folder for one test. The folder member is built before the
// constructor body runs, so its path exists there, and the path is set before the store is asked
// for.
struct WithPreferences {
  WithPreferences() {
    Environment::SetDataFolderPath(folder.Path());
    Preferences::Store();
  }
  int64_t Syncs() const { return Preferences::Store().Statistics().syncs; }
  Testing::TemporaryFolder folder;
};

TEST(Loop, AQuitAskedForInAFrameEndsTheFrameThenRunsQuitAndUnloadsEverything) {
  WithPreferences preferences;
  SceneObject::Create("a").AddComponent<Lifecycle>().quitAt = 2;
  SceneObject& kept = SceneObject::Create("kept");
  kept.AddComponent<Lifecycle>();
  // Keeping an object across scenes does not save it from a quit: it is taken down after the
  // objects of the scene.
  KeepAcrossScenes(kept);
  Loop::Step(1.0 / 60);
  journal.clear();
  // Read after frame 1, so a higher number later can only come from the frame that quits.
  const int64_t syncs = preferences.Syncs();

  Loop::Step(1.0 / 60);
  EXPECT_EQ(journal, (std::vector<std::string>{"a frame", "kept frame", "a late", "kept late", "a quit", "kept quit",
                                               "a disable", "a destroy", "kept disable", "kept destroy"}));
  EXPECT_TRUE(Application::HasQuit());
  EXPECT_GT(preferences.Syncs(), syncs) << "quit commits durably";
  EXPECT_EQ(Preferences::GetInt("quit"), 2);
  Loop::Step(1.0 / 60);
  EXPECT_EQ(Time::FrameCount(), 2) << "no frame runs after the quit";
}

// Writes three preferences a frame, and one more as it is destroyed.
class Writer : public Component {
 public:
  void OnFrame() override {
    for (const char* key : {"a", "b", "c"}) Preferences::SetInt(key, Time::FrameCount());
    // The destroy hook runs at the end of this same frame and writes once more. That late write
    // has to land in the frame's own commit.
    if (Time::FrameCount() == 3) Destroy(Owner());
  }
  void OnDestroy() override { Preferences::SetInt("destroyed", 1); }
  REFLECT(Writer);
};
void Describe(TypeBuilder<Writer>& type) { type.Name("Writer").Base<Component>(); }

TEST(Loop, WhatAFrameWritesIsCommittedAsOneTransactionAtItsEnd) {
  WithPreferences preferences;
  SceneObject::Create("writer").AddComponent<Writer>();
  Loop::Step(1.0 / 60);
  const int64_t commits = Preferences::Store().Statistics().commits;
  Loop::Step(1.0 / 60);
  Loop::Step(1.0 / 60);
  // Frames 2 and 3 make seven writes, three each and one from the destroy hook, yet only one
  // commit each.
  EXPECT_EQ(Preferences::Store().Statistics().commits, commits + 2);
  EXPECT_EQ(Preferences::GetInt("destroyed"), 1);
  // The writer is gone by now, so this frame changes no preference.
  Loop::Step(1.0 / 60);
  EXPECT_EQ(Preferences::Store().Statistics().commits, commits + 2) << "an unchanged frame commits nothing";
}

TEST(Loop, PauseAndResumeBroadcastAndPauseCommitsDurably) {
  WithPreferences preferences;
  SceneObject::Create("a").AddComponent<Lifecycle>();
  Loop::Step(1.0 / 60);
  journal.clear();
  const int64_t syncs = preferences.Syncs();
  Application::SetPaused(true);
  // Asking for the state it is already in does nothing: the journal below holds a single pause.
  Application::SetPaused(true);
  EXPECT_TRUE(Application::IsPaused());
  EXPECT_GT(preferences.Syncs(), syncs);
  Application::SetPaused(false);
  EXPECT_EQ(journal, (std::vector<std::string>{"a pause", "a resume"}));
  Application::Quit();
  EXPECT_TRUE(Application::HasQuit()) << "between frames a quit happens at once";
}

TEST(Loop, RunPacesFramesAndEndsOnQuit) {
  SceneObject::Create("a").AddComponent<Lifecycle>().quitAt = 12;
  const auto start = std::chrono::steady_clock::now();
  Loop::Run();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(Time::FrameCount(), 12);
  // Twelve frames have eleven gaps of 1/60 s between them; asking for ten leaves one frame of
  // slack.
  EXPECT_GE(seconds, 10.0 / 60) << "at most 60 frames a second";
  EXPECT_EQ(journal.back(), "a destroy");
}

TEST(Loop, RunEndsInOrderOnATerminationSignal) {
  SceneObject::Create("a").AddComponent<Lifecycle>();
  Loop::AddSystem(
      Loop::Phase::Events, +[] {
        // raise returns only after the signal's handler has run, so the request is in place early
        // in frame 3. The frame count shows that no fourth frame begins.
        if (Time::FrameCount() == 3) raise(SIGTERM);
      });
  Loop::Run();
  EXPECT_EQ(Time::FrameCount(), 3);
  EXPECT_TRUE(Application::HasQuit());
  EXPECT_EQ(journal.back(), "a destroy");
}

}  // namespace
}  // namespace Engine
