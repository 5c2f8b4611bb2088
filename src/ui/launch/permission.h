#pragma once

// The device's runtime permissions, as the launch page asks for them and the privacy panel shows them. The desktop
// has no permission prompt: a requested permission counts as granted at once, and one never requested as refused.
// The grants last for the process. Main thread only.

#include <string>
#include <vector>

namespace Permission {

inline constexpr const char* ExternalStorageWrite = "android.permission.WRITE_EXTERNAL_STORAGE";
inline constexpr const char* ExternalStorageRead = "android.permission.READ_EXTERNAL_STORAGE";
inline constexpr const char* ReadPhoneState = "android.permission.READ_PHONE_STATE";
inline constexpr const char* CoarseLocation = "android.permission.ACCESS_COARSE_LOCATION";

/// One request for all the names; the answer is not reported back.
void RequestUserPermissions(const std::vector<std::string>& names);
bool HasUserAuthorizedPermission(const std::string& name);
/// Forgets every grant, as a fresh install.
void Reset();

}  // namespace Permission
