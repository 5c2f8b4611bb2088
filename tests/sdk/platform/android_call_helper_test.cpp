/*
 * Exercises both directions between the game and the Android activity. Messages from Java name a
 * scene object, a method and a text, and set the launch-ad flags on the helper bound to that
 * object; notices from the helper call methods of the activity. The threaded fixture covers
 * messages sent from a thread other than the main one, which take effect only once the main thread
 * runs.
 */
#include "sdk/platform/android_call_helper.h"

#include <gtest/gtest.h>

#include <thread>

#include "desktop/java/java_side_fixture.h"
#include "engine/scene/scene_object.h"
#include "game/game_types.h"

namespace {

class AndroidCallHelperTest : public Testing::JavaSideTest {
 protected:
  // Runs after the base fixture is built and before a test body first asks for the helper.
  AndroidCallHelperTest() { RegisterGameTypes(); }
};

class AndroidCallHelperThreadTest : public Testing::ThreadedJavaSideTest {
 protected:
  AndroidCallHelperThreadTest() { RegisterGameTypes(); }
};

TEST_F(AndroidCallHelperTest, LaunchAdReportsToGameMainSetTheFlags) {
  AndroidCallHelper& helper = *AndroidCallHelper::Instance();
  // Java addresses the helper by object name, so its owner must be findable under the bound name.
  EXPECT_EQ(Engine::SceneObject::Find(AndroidCallHelper::GetBindName()), &helper.Owner());
  struct Case {
    const char* method;
    const char* result;
    bool loadFinish, loadSuccess, showFinish, showSuccess;
  };
  // The rows build on each other, since one helper keeps its flags throughout. Only "1" counts as
  // success: "0", "true" and "" finish without it. The last row shows that a new load result
  // clears the load success but leaves the show flags alone.
  const Case cases[] = {
      {"LaunchAdLoadFinish_A2U", "0", true, false, false, false},
      {"LaunchAdLoadFinish_A2U", "1", true, true, false, false},
      {"LaunchAdShowFinish_A2U", "true", true, true, true, false},
      {"LaunchAdShowFinish_A2U", "1", true, true, true, true},
      {"LaunchAdLoadFinish_A2U", "", true, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.method) + "(" + c.result + ")");
    java.SendMessage("GameMain", c.method, c.result);
    engine.Frames(1);
    EXPECT_EQ(helper.LaunchAdLoadFinish(), c.loadFinish);
    EXPECT_EQ(helper.LaunchAdLoadSuccess(), c.loadSuccess);
    EXPECT_EQ(helper.LaunchAdShowFinish(), c.showFinish);
    EXPECT_EQ(helper.LaunchAdShowSuccess(), c.showSuccess);
  }
  // The show method ran twice, but the other call passed "true", so this text appears once.
  EXPECT_EQ(Logged("AndroidCallHelper.LaunchAdShowFinish_A2U() result: 1"), 1);
}

TEST_F(AndroidCallHelperTest, NoticesReachTheActivityAndItsFailuresAreLogged) {
  AndroidCallHelper& helper = *AndroidCallHelper::Instance();
  helper.NotifyEnterHomePage_U2A();
  helper.NotifyClickUserAgreement_U2A();
  EXPECT_EQ(java.CountCalls("onVessaEnterHomePage()"), 1);
  EXPECT_EQ(java.CountCalls("onVessaClickUserAgreement()"), 1);
  EXPECT_EQ(Logged("AndroidCallHelper.NotifyClickUserAgreement_U2A()"), 1);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();

  // From here the activity's method throws; the helper must log that and not pass it on to the
  // caller.
  java.Faults().ThrowFrom("onVessaClickUserAgreement");
  EXPECT_NO_THROW(helper.NotifyClickUserAgreement_U2A());
  EXPECT_EQ(Logged("AndroidCallHelper.NotifyClickUserAgreement_U2A() err"), 1);
}

TEST_F(AndroidCallHelperThreadTest, AJavaThreadsMessageArrivesOnTheMainThread) {
  AndroidCallHelper& helper = *AndroidCallHelper::Instance();
  std::thread javaThread([] {
    const std::vector<Core::Any> arguments{Core::Any(std::string("GameMain")),
                                           Core::Any(std::string("LaunchAdShowFinish_A2U")),
                                           Core::Any(std::string("1"))};
    Engine::Java::Bridge::FindClass("com.vessa.player.VessaPlayer")->CallStatic("sendMessage", arguments);
  });
  // After the join the message has surely been sent, so a flag that is still false shows that it
  // waits for the main thread.
  javaThread.join();
  EXPECT_FALSE(helper.LaunchAdShowFinish()) << "not before the main thread takes it";
  ASSERT_TRUE(engine.RunUntil([&] { return helper.LaunchAdShowFinish(); }));
  EXPECT_TRUE(helper.LaunchAdShowSuccess());
  // Uses the load flag because it is still false here, while the show flag was set above; two
  // frames leave time for a delivery that must not happen.
  java.SendMessage("NoSuchObject", "LaunchAdLoadFinish_A2U", "1");
  engine.Frames(2);
  EXPECT_FALSE(helper.LaunchAdLoadFinish()) << "a message to another name is lost";
}

}  // namespace
