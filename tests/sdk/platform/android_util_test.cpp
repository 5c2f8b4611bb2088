#include "sdk/platform/android_util.h"

#include <gtest/gtest.h>

#include "desktop/java/java_side_fixture.h"
#include "engine/system/environment.h"
#include "sdk/platform/crash_report.h"

namespace {

using Engine::Java::ObjectRef;

class AndroidUtilTest : public Testing::JavaSideTest {};

TEST_F(AndroidUtilTest, BridgeQueriesAnswerAndFailuresAreReportedNotThrown) {
  EXPECT_FALSE(AndroidUtil::IsNotificationEnabled());
  AndroidUtil::OpenPushSetting();
  // Shows that the false above was an answer from Java and not the fallback of a failed call.
  EXPECT_EQ(java.CountCalls("isNotificationEnabled()"), 1);
  EXPECT_EQ(java.CountCalls("openPushSetting()"), 1);
  EXPECT_EQ(CrashReport::Reported(), 0);

  java.Faults().ThrowFrom("isNotificationEnabled");
  java.Faults().ThrowFrom("openPushSetting");
  // A failed query also reads as false, so callers cannot tell it from disabled notifications.
  EXPECT_FALSE(AndroidUtil::IsNotificationEnabled());
  EXPECT_NO_THROW(AndroidUtil::OpenPushSetting());
  // One report for each of the two failing calls.
  EXPECT_EQ(CrashReport::Reported(), 2);
  EXPECT_EQ(Logged("AndroidUtil.IsNotificationEnabled: "), 1);
  EXPECT_EQ(Logged("打开推送权限系统设置"), 2) << "logged after the call, failed or not";
}

TEST_F(AndroidUtilTest, TheAppDetailsPageOpensThroughAnIntent) {
  AndroidUtil::OpenSystemAppSetting();
  const ObjectRef intent = java.StartedIntent();
  ASSERT_TRUE(intent);
  EXPECT_EQ(intent->Get("action").Get<std::string>(), "android.settings.SETTINGS");
  // The data field holds a Java object, so its text form is compared.
  EXPECT_EQ(intent->Get("data").Get<ObjectRef>()->Call("toString").Get<std::string>(),
            "package:" + Engine::Environment::ApplicationId());
  EXPECT_EQ(intent->Get("categories").Get<std::vector<std::string>>(),
            std::vector<std::string>{"android.intent.category.DEFAULT"});
  EXPECT_EQ(intent->Get("flags").Get<int32_t>(), 0x10000000);
  const ObjectRef component = intent->Get("component").Get<ObjectRef>();
  EXPECT_EQ(component->Get("package").Get<std::string>(), "com.android.settings");
  EXPECT_EQ(component->Get("class").Get<std::string>(), "com.android.settings.applications.InstalledAppDetails");
  // Has to come before the fault below, which puts an exception into the log.
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();

  java.Faults().ThrowFrom("startActivity", "android.content.ActivityNotFoundException: none");
  EXPECT_NO_THROW(AndroidUtil::OpenSystemAppSetting());
  EXPECT_EQ(Logged("ActivityNotFoundException"), 1);
}

}  // namespace
