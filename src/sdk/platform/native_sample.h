#pragma once

// A sample bridge to the game's activity, which nothing in the game calls: the loading view, the Android toast and
// the vibration, each posted to the activity's UI thread (the call returns at once). Main thread only.

#include <cstdint>
#include <memory>
#include <string>

class NativeSample {
 public:
  static NativeSample& Instance();

  void showNativeLoading();
  void dismissNativeLoading();
  void showNativeToast(const std::string& msg);
  static void Vibrate(int64_t milliseconds, int32_t amplitude = 10);

  void recordIfNotificationIsOn() {}
  void VibrateStrongly() {}
  void VibrateWeakly() {}
  void IOSAppFlyerEventTrack(const std::string& /*price*/, const std::string& /*iso*/, const std::string& /*ID*/) {}
  void SendiOSRecordImmediately() {}
  bool ShowNativeFiveStarDialog() { return false; }
};

/// An empty service.
class PushManager {
 public:
  static PushManager& Instance() {
    static PushManager instance;
    return instance;
  }
};
