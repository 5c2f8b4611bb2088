/*
 * Reaches Android through Java classes looked up by name: two functions call the game's bridge
 * class, and the third builds an intent step by step and starts it from the current activity.
 * Failures of the first two go to the crash report, those of the last to the error log.
 */
#include "sdk/platform/android_util.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/system/java_bridge.h"
#include "engine/system/log.h"
#include "sdk/platform/crash_report.h"
#include "sdk/platform/current_activity.h"

namespace AndroidUtil {

namespace {

namespace Bridge = Engine::Java::Bridge;
using Engine::Java::ObjectRef;

constexpr int32_t FlagActivityNewTask = 0x10000000;

}  // namespace

bool IsNotificationEnabled() {
  try {
    return Bridge::FindClass(BridgeClass)->CallStatic("isNotificationEnabled").Get<bool>();
  } catch (const std::exception& error) {
    CrashReport::Exception(error, "AndroidUtil.IsNotificationEnabled");
    return false;
  }
}

void OpenPushSetting() {
  try {
    Bridge::FindClass(BridgeClass)->CallStatic("openPushSetting");
  } catch (const std::exception& error) {
    CrashReport::Exception(error, "AndroidUtil.OpenPushSetting");
  }
  // Stands after the try block, so this line is logged even when the call failed.
  Engine::Log::Message("打开推送权限系统设置");
}

void OpenSystemAppSetting() {
  try {
    // Each handle made here is released when it goes out of scope.
    const ObjectRef activity = CurrentActivity();
    const std::string packageName = Core::Require(activity.get()).Call("getPackageName").Get<std::string>();
    // The three places are fromParts' scheme, scheme-specific part and fragment, the last left
    // empty; for a package com.example.game the result reads package:com.example.game.
    const std::vector<Core::Any> parts{Core::Any(std::string("package")), Core::Any(packageName), Core::Any()};
    const ObjectRef uri = Bridge::FindClass("android.net.Uri")->CallStatic("fromParts", parts).Get<ObjectRef>();
    const std::vector<Core::Any> intentArguments{Core::Any(std::string("android.settings.SETTINGS")), Core::Any(uri)};
    const ObjectRef intent = Bridge::FindClass("android.content.Intent")->New(intentArguments);
    intent->Call("addCategory", std::vector<Core::Any>{Core::Any(std::string("android.intent.category.DEFAULT"))});
    intent->Call("setFlags", std::vector<Core::Any>{Core::Any(FlagActivityNewTask)});
    const std::vector<Core::Any> names{Core::Any(std::string("com.android.settings")),
                                       Core::Any(std::string("com.android.settings.applications.InstalledAppDetails"))};
    const ObjectRef component = Bridge::FindClass("android.content.ComponentName")->New(names);
    // A set component makes the intent explicit: Android starts that very class instead of
    // searching by action and category.
    intent->Call("setComponent", std::vector<Core::Any>{Core::Any(component)});
    activity->Call("startActivity", std::vector<Core::Any>{Core::Any(intent)});
  } catch (const std::exception& error) {
    Engine::Log::Error(std::string("AndroidUtil.OpenSystemAppSetting\n") + error.what());
  }
}

}  // namespace AndroidUtil
