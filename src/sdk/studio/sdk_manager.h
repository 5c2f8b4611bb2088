#pragma once

// The static entry of the studio SDK. The first use makes the back-end: a scene object "SDKManager", kept across
// scenes, carrying the base back-end (this build has no channel SDK), which is then started: its init report, when
// one comes, checks for updates and logs in unless a user is logged in. Main thread, engine running.

#include "sdk/studio/sdk_base.h"

namespace Zyn::SDK {

namespace SDKGlobal {
/// The Java class of the studio SDK.
inline constexpr const char* DefaultSDKPackageName = "com.Zyn.SDK.SDKManager";
}  // namespace SDKGlobal

namespace SDKManager {

/// The back-end, made at the first use (and again should its object have been destroyed).
SDKBase& Instance();
/// On a successful login: shows the float window and pushes the player report.
void LoginCallBack(bool result);

}  // namespace SDKManager

}  // namespace Zyn::SDK
