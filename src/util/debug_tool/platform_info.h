#pragma once

// What the debug console shows of the machine, the screen, the drawing quality and the application, read from the
// operating system and the engine when asked. A fact that this machine does not give is empty text or 0.

#include <string>
#include <vector>

namespace Zyn::DebugTool::PlatformInfo {

struct SystemFacts {
  std::string operatingSystem;
  int systemMemoryMegabytes = 0;
  std::string processorType;
  int processorCount = 0;
  std::string graphicsDeviceName;
  std::string graphicsDeviceType;
  int graphicsMemoryMegabytes = 0;
  int graphicsDeviceId = 0;
  std::string graphicsDeviceVendor;
  int graphicsDeviceVendorId = 0;
  std::string deviceModel;
  std::string deviceName;
  std::string deviceType;
  std::string deviceUniqueIdentifier;
};

/// Read once and kept for the process.
const SystemFacts& System();

/// The screen's dots per inch: 96 per window unit, times the drawable pixels per unit.
float ScreenDpi();
/// The view's size and refresh rate, "540 x 960 @ 60Hz".
std::string ResolutionText();
/// Whether full screen was asked for; the desktop window only records the request.
bool FullScreen();
/// Sets the view's size and the full-screen request.
void SetResolution(int width, int height, bool fullScreen);

/// The drawing quality levels, lowest first: each sets the shadow map's resolution.
const std::vector<std::string>& QualityNames();
/// The level whose shadow resolution is nearest the current one.
int QualityLevel();
/// Sets the level, clamped to the levels there are.
void SetQualityLevel(int level);

/// The engine is built with the game, so its version is the application's.
std::string EngineVersion();
/// Empty: the application names no company.
std::string CompanyName();

}  // namespace Zyn::DebugTool::PlatformInfo
