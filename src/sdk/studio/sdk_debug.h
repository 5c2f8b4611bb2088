#pragma once

// The studio framework's log: plain messages behind a coloured, bracketed title, "<color=green>[title]</color>\t"
// and the message (yellow for warnings, red for errors), all to the engine's message log. It writes only while
// ShowLog, which is the SDKSetting asset's DebugLog, read once at the first use (a missing asset counts as the
// field's default, on). Main thread only.

#include <string>
#include <string_view>

namespace Zyn::SDK::SDKDebug {

bool ShowLog();
/// Replaces the value read at the first use.
void SetShowLog(bool show);

void Log(std::string_view title, std::string_view msg);
void Warning(std::string_view title, std::string_view msg);
void Error(std::string_view title, std::string_view msg);
/// The same under the title "SDK".
void Log(std::string_view msg);
void Warning(std::string_view msg);
void Error(std::string_view msg);

}  // namespace Zyn::SDK::SDKDebug
