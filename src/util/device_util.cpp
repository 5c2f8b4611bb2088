/*
 * Answers what platform the game runs on and which class of screen shape it has. The shape tests
 * reduce a size to its aspect ratio and check it against a narrow band; the versions without
 * arguments use the engine's current screen size, so their answers can change when that size does.
 */
#include "util/device_util.h"

#include <algorithm>

#include "engine/render/display.h"
#include "engine/system/environment.h"
#include "extensions/array_extension.h"

namespace Zyn::Util::DeviceUtil {
namespace {

// Both bounds are exclusive. A 0 x 0 size gives NaN, which fails both comparisons, so it matches
// no band.
bool Between(int width, int height, float low, float high) {
  const float r = ScreenAspect(width, height);
  return r > low && r < high;
}

int Width() { return Engine::Display::ScreenWidth(); }
int Height() { return Engine::Display::ScreenHeight(); }

}  // namespace

void Vibrate() {}

bool IsApple() { return Engine::Environment::Platform() == Engine::Platform::Ios; }
bool IsAndroid() { return Engine::Environment::Platform() == Engine::Platform::Android; }
bool IsEditor() { return Engine::Environment::IsEditor(); }

int GetAppleDeviceGeneration() { return -100; }
// Looks up the fixed generation -100, so the answer depends on whether the ID list holds that
// number; IsIPad works the same way.
bool IsIPhone() { return Extension::ArrayExtension::Contains(IPhoneIDs, GetAppleDeviceGeneration()); }
bool IsIPad() { return Extension::ArrayExtension::Contains(IPadIDs, GetAppleDeviceGeneration()); }

// Dividing the longer side by the shorter makes orientation irrelevant: 1536 x 2048 and 2048 x
// 1536 both give 1.333, inside the pad band.
float ScreenAspect(int width, int height) {
  const float w = float(width), h = float(height);
  return w >= h ? w / h : h / w;
}

bool PadResolution(int width, int height) { return Between(width, height, 1.2833334f, 1.3833334f); }
bool PhoneResolution(int width, int height) { return Between(width, height, 1.7277778f, 1.8277778f); }
// This band overlaps the next one between 1.6167 and 1.65, so a ratio of 1.63 satisfies both
// tests.
bool Phone167Resolution(int width, int height) { return Between(width, height, 1.6166666f, 1.7166666f); }
bool Phone160Resolution(int width, int height) { return Between(width, height, 1.55f, 1.65f); }
bool Phone15Resolution(int width, int height) { return Between(width, height, 1.45f, 1.55f); }
bool PadResolution() { return PadResolution(Width(), Height()); }
bool PhoneResolution() { return PhoneResolution(Width(), Height()); }
bool Phone167Resolution() { return Phone167Resolution(Width(), Height()); }
bool Phone160Resolution() { return Phone160Resolution(Width(), Height()); }
bool Phone15Resolution() { return Phone15Resolution(Width(), Height()); }

bool IsAndroidPad() { return IsAndroid() && PadResolution(); }
bool IsAndroidPhone() { return IsAndroid() && PhoneResolution(); }
bool IsAndroidPhone167() { return IsAndroid() && Phone167Resolution(); }
bool IsAndroidPhone160() { return IsAndroid() && Phone160Resolution(); }

}  // namespace Zyn::Util::DeviceUtil
