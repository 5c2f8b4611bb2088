// Routines and calls by name on behaviours, stepped by hand at 60 frames a second.
#include "engine/scene/behaviour.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "support/frames.h"

namespace Engine {
namespace {

using Testing::Frames;

class Named : public Behaviour {
 public:
  // The loop has no end, so this stops only when it is stopped from outside. The count goes up
  // before the wait, so starting the routine already counts once.
  Routine Tick() {
    for (;;) {
      ++ticks;
      co_yield nullptr;
    }
  }
  Routine Tock() {
    for (;;) {
      ++tocks;
      co_yield nullptr;
    }
  }
  // Keeps the frame number and not just a count, so a test can check when each call came.
  void Ping() { pings.push_back(Time::FrameCount()); }
  void Fail() { throw InvalidOperationError("ping failed"); }
  // Registered by name like the others, but it returns no Routine, so starting it by name is an
  // error.
  int NotARoutine() { return 1; }
  int ticks = 0, tocks = 0;
  std::vector<int> pings;
  REFLECT(Named);
};
// StartRoutine and Invoke find methods by the names given here.
void Describe(TypeBuilder<Named>& type) {
  type.Name("Named")
      .Base<Behaviour>()
      .Method("Tick", &Named::Tick)
      .Method("Tock", &Named::Tock)
      .Method("Ping", &Named::Ping)
      .Method("Fail", &Named::Fail)
      .Method("NotARoutine", &Named::NotARoutine);
}

Named& MakeNamed() { return SceneObject::Create("named").AddComponent<Named>(); }

TEST(Behaviour, StopsRoutinesByHandleByNameOrAll) {
  Named& host = MakeNamed();
  Named& other = MakeNamed();
  const RoutineHandle first = host.StartRoutine("Tick");
  // A second start under the same name adds another routine beside the first; stopping by name
  // below ends both.
  host.StartRoutine("Tick");
  const RoutineHandle tock = host.StartRoutine("Tock");
  EXPECT_EQ(host.ticks, 2) << "each start runs to the first wait at once";
  EXPECT_EQ(host.tocks, 1);

  other.StopRoutine(tock);
  EXPECT_TRUE(tock.IsRunning()) << "a handle of another behaviour's routine stops nothing";
  host.StopRoutine("Tick");
  EXPECT_TRUE(first.IsDone());
  // Tock goes from 1 to 2 while both Tick routines stay stopped at 2.
  Frames(1);
  EXPECT_EQ(host.ticks, 2);
  EXPECT_EQ(host.tocks, 2);

  host.StopRoutine(tock);
  EXPECT_TRUE(tock.IsDone());
  const RoutineHandle again = host.StartRoutine("Tock");
  host.StopAllRoutines();
  EXPECT_TRUE(again.IsDone());
  // An empty handle is accepted and stops nothing.
  host.StopRoutine(RoutineHandle());
}

TEST(Behaviour, StartingOnAnInactiveObjectOrAnUnknownMethodLogsAndStartsNothing) {
  Testing::LoggedErrors errors;
  Named& host = MakeNamed();
  host.StartRoutine("Missing");
  host.StartRoutine("NotARoutine");
  host.Owner().SetActive(false);
  const RoutineHandle byName = host.StartRoutine("Tick");
  // Calling Tock() only makes the routine; its body has not run when the start is refused, so
  // tocks stays 0.
  const RoutineHandle direct = host.StartRoutine(host.Tock());
  EXPECT_FALSE(byName.IsSet());
  EXPECT_FALSE(direct.IsSet());
  EXPECT_TRUE(direct.IsDone());
  EXPECT_EQ(host.ticks + host.tocks, 0);
  // One error each for the missing name, the method that is no routine, and the two starts on the
  // inactive object.
  EXPECT_EQ(errors.Count(), 4);
}

TEST(Behaviour, InvokesAMethodByNameAfterAScaledDelayOnceOrRepeating) {
  Named& once = MakeNamed();
  Named& repeating = MakeNamed();
  Named& soon = MakeNamed();
  once.Invoke("Ping", 0.5f);
  repeating.InvokeRepeating("Ping", 0.1f, 0.25f);
  soon.Invoke("Ping", 0);
  EXPECT_TRUE(once.IsInvoking());
  EXPECT_TRUE(repeating.IsInvoking("Ping"));
  EXPECT_FALSE(repeating.IsInvoking("Tick"));

  // At 60 frames a second 0.5 s is 30 frames. The repeating call is first due after 0.1 s, in
  // frame 6, and then every 0.25 s or 15 frames: 21, 36 and next 51.
  Frames(40);
  EXPECT_EQ(once.pings, (std::vector<int>{30}));
  EXPECT_FALSE(once.IsInvoking());
  EXPECT_EQ(soon.pings, (std::vector<int>{1})) << "never in the frame it was asked for";
  EXPECT_EQ(repeating.pings, (std::vector<int>{6, 21, 36}));

  repeating.Owner().SetActive(false);
  // These are frames 41 to 55, which take in the repeat due in frame 51.
  Frames(15);
  EXPECT_EQ(repeating.pings.size(), 4u) << "calls go on while the object is inactive";
  repeating.CancelInvoke("Ping");
  EXPECT_FALSE(repeating.IsInvoking());
  Frames(30);
  EXPECT_EQ(repeating.pings.size(), 4u);

  Time::SetTimeScale(0);
  once.Invoke("Ping", 0.1f);
  Frames(30);
  EXPECT_EQ(once.pings.size(), 1u) << "the delay is in game time";
  Time::SetTimeScale(1);
  // The call is still pending here, and with time running again its 0.1 s would pass within the
  // next 30 frames. Destroying the object has to drop the call, or it would reach a behaviour that
  // is gone.
  DestroyImmediate(once.Owner());
  Frames(30);

  EXPECT_THROW(soon.InvokeRepeating("Ping", 0, 0), ArgumentOutOfRangeError);
}

TEST(Behaviour, ARepeatingCallThatFailsIsLoggedEachTimeAndGoesOn) {
  Testing::LoggedErrors errors;
  Named& host = MakeNamed();
  host.InvokeRepeating("Fail", 0, 0.1f);
  host.Invoke("Missing", 0);
  // The unknown name is logged when Invoke is called, before any frame has run.
  EXPECT_EQ(errors.Count(), 1);
  // Due times of 0, 0.1 and 0.2 s fall in frames 1, 6 and 12; the next, at 0.3 s, is frame 18 and
  // lies outside these 13.
  Frames(13);
  EXPECT_EQ(errors.Count(), 4) << "calls in frames 1, 6 and 12";
  host.CancelInvoke();
  EXPECT_FALSE(host.IsInvoking());
}

}  // namespace
}  // namespace Engine
