#pragma once

// Device and platform checks. The aspect checks take r = the screen's longer side over its shorter one, in pixels,
// and hold when r lies strictly between their bounds. Main thread only.

#include <array>

#include "extensions/zyn.h"

namespace Zyn::Util::DeviceUtil {

/// Codes of the iOS device generations that are phones and tablets, in this order.
inline constexpr std::array<int, 17> IPhoneIDs{1, 2, 3, 8, 10, 11, 13, 17, 18, 21, 22, 25, 26, 29, 31, 32, 10001};
inline constexpr std::array<int, 13> IPadIDs{7, 10, 12, 15, 16, 19, 20, 24, 25, 27, 28, 30, 10002};

/// The device's standard vibration; the desktop has none, so nothing happens there.
void Vibrate();

bool IsApple();
bool IsAndroid();
/// Always false: the game runs as it does on the phone.
bool IsEditor();

/// -100: an Android program has no iOS device generation.
int GetAppleDeviceGeneration();
bool IsIPhone();
bool IsIPad();

/// The screen's aspect ratio r, in single precision.
float ScreenAspect(int width, int height);
/// Around 4:3, 16:9, 5:3, 8:5 and 3:2, for a screen of this size.
bool PadResolution(int width, int height);
bool PhoneResolution(int width, int height);
bool Phone167Resolution(int width, int height);
bool Phone160Resolution(int width, int height);
bool Phone15Resolution(int width, int height);
/// The same for the current screen.
bool PadResolution();
bool PhoneResolution();
bool Phone167Resolution();
bool Phone160Resolution();
bool Phone15Resolution();

/// IsAndroid() and the matching check of the current screen.
bool IsAndroidPad();
bool IsAndroidPhone();
bool IsAndroidPhone167();
bool IsAndroidPhone160();

}  // namespace Zyn::Util::DeviceUtil
