#pragma once

// Questions to the game's Java bridge class and the system settings pages. Java failures never reach the caller:
// they are logged (and the query answers false). Main thread only.

namespace AndroidUtil {

/// The Java bridge class of the game.
inline constexpr const char* BridgeClass = "com.game.vortel.tolvane.VessaBridge";

bool IsNotificationEnabled();
void OpenPushSetting();
/// Opens this application's details page in the system settings.
void OpenSystemAppSetting();

}  // namespace AndroidUtil
