#pragma once

// Tells the game's own Java activity about events of the game, and takes the Java side's reports on the launch
// advertisement. The Java side addresses its reports to the scene object "GameMain" (GetBindName), so the helper's
// object, made on first use and kept across scenes, bears that name; the SDK's start makes it, so that no report is
// lost. Java failures are logged, never passed on. Main thread only.

#include <string>

#include "engine/system/java_bridge.h"
#include "game/entity/mono_singleton.h"

class AndroidCallHelper : public MonoSingleton<AndroidCallHelper> {
 public:
  /// The current activity, fetched on first use and kept.
  Engine::Java::ObjectRef ajo_;
  bool mLaunchAdLoadFinish = false;
  bool mLaunchAdLoadSuccess = false;
  bool mLaunchAdShowFinish = false;
  bool mLaunchAdShowSuccess = false;

  bool LaunchAdLoadFinish() const { return mLaunchAdLoadFinish; }
  bool LaunchAdLoadSuccess() const { return mLaunchAdLoadSuccess; }
  bool LaunchAdShowFinish() const { return mLaunchAdShowFinish; }
  bool LaunchAdShowSuccess() const { return mLaunchAdShowSuccess; }

  /// The name under which the Java side sends its messages.
  static std::string GetBindName() { return "GameMain"; }

  void NotifyEnterHomePage_U2A();
  void NotifyClickUserAgreement_U2A();
  /// The Java side's reports: "1" is a success.
  void LaunchAdLoadFinish_A2U(const std::string& result);
  void LaunchAdShowFinish_A2U(const std::string& result);

  void OnCreate() override;

  REFLECT(AndroidCallHelper);

 private:
  void NotifyActivity(const char* method, const char* label, const char* errorLog);
};
