/*
 * Carries messages both ways between the game and its Java activity. The _U2A methods go out
 * through NotifyActivity, which logs, calls the Java method by name and holds back failures; the
 * _A2U methods come in with a text and set flags that the game can poll.
 */
#include "sdk/platform/android_call_helper.h"

#include <exception>

#include "core/type_builder.h"
#include "engine/system/log.h"
#include "sdk/platform/current_activity.h"

void AndroidCallHelper::OnCreate() {
  Engine::Behaviour::OnCreate();
  // The Java side finds this object by name, so another name here would leave its reports without
  // a receiver.
  Owner().name = GetBindName();
}

void AndroidCallHelper::NotifyActivity(const char* method, const char* label, const char* errorLog) {
  Engine::Log::Message(label);
  try {
    // If fetching the activity throws, `ajo_` stays empty and the next notification fetches again.
    if (!ajo_) ajo_ = CurrentActivity();
    Core::Require(ajo_.get()).Call(method);
  } catch (const std::exception& error) {
    Engine::Log::Error(std::string(errorLog) + "\n" + error.what());
  }
}

void AndroidCallHelper::NotifyEnterHomePage_U2A() {
  NotifyActivity("onVessaEnterHomePage", "AndroidCallHelper.NotifyEnterHomePage_U2A()",
                 "AndroidCallHelper.NotifyEnterHomePage_U2A() err");
}

void AndroidCallHelper::NotifyClickUserAgreement_U2A() {
  NotifyActivity("onVessaClickUserAgreement", "AndroidCallHelper.NotifyClickUserAgreement_U2A()",
                 "AndroidCallHelper.NotifyClickUserAgreement_U2A() err");
}

void AndroidCallHelper::LaunchAdLoadFinish_A2U(const std::string& result) {
  Engine::Log::Message("AndroidCallHelper.LaunchAdLoadFinish_A2U() result: " + result);
  mLaunchAdLoadFinish = true;
  // Finish says only that a report came: after "0" it is true while success is false, and a later
  // report overwrites the success flag.
  mLaunchAdLoadSuccess = result == "1";
}

void AndroidCallHelper::LaunchAdShowFinish_A2U(const std::string& result) {
  Engine::Log::Message("AndroidCallHelper.LaunchAdShowFinish_A2U() result: " + result);
  mLaunchAdShowFinish = true;
  mLaunchAdShowSuccess = result == "1";
}

void Describe(Core::TypeBuilder<AndroidCallHelper>& type) {
  type.Name("AndroidCallHelper")
      .Module("Game")
      .Base<Engine::Behaviour>()
      .Method("NotifyEnterHomePage_U2A", &AndroidCallHelper::NotifyEnterHomePage_U2A)
      .Method("NotifyClickUserAgreement_U2A", &AndroidCallHelper::NotifyClickUserAgreement_U2A)
      .Method("LaunchAdLoadFinish_A2U", &AndroidCallHelper::LaunchAdLoadFinish_A2U)
      .Method("LaunchAdShowFinish_A2U", &AndroidCallHelper::LaunchAdShowFinish_A2U);
}
