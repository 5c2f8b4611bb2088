/*
 * Gates and formats the framework's log lines. The public calls all end in Write, which asks
 * ShowLog before it builds any text, and the flag is an optional in which empty means not yet
 * decided.
 */
#include "sdk/studio/sdk_debug.h"

#include <optional>

#include "engine/system/log.h"
#include "sdk/studio/sdk_setting.h"

namespace Zyn::SDK::SDKDebug {

namespace {

std::optional<bool>& Shown() {
  static std::optional<bool> shown;
  return shown;
}

void Write(const char* colour, std::string_view title, std::string_view msg) {
  if (!ShowLog()) return;
  Engine::Log::Message(std::string("<color=") + colour + ">[" + std::string(title) + "]</color>\t" + std::string(msg));
}

}  // namespace

bool ShowLog() {
  // The first answer sticks, the one for a missing asset included: an asset that turns up later is
  // not consulted.
  if (!Shown()) {
    const SDKSetting* setting = SDKSetting::Ins();
    Shown() = setting ? setting->DebugLog : true;  // the field's default
  }
  return *Shown();
}

// Called before the first log line, this fills the optional, so the asset is not read.
void SetShowLog(bool show) { Shown() = show; }

void Log(std::string_view title, std::string_view msg) { Write("green", title, msg); }
void Warning(std::string_view title, std::string_view msg) { Write("yellow", title, msg); }
void Error(std::string_view title, std::string_view msg) { Write("red", title, msg); }
void Log(std::string_view msg) { Log("SDK", msg); }
void Warning(std::string_view msg) { Warning("SDK", msg); }
void Error(std::string_view msg) { Error("SDK", msg); }

}  // namespace Zyn::SDK::SDKDebug
