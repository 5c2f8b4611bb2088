/*
 * Gathers machine facts from Linux system calls and the /proc, /sys and /etc trees, and passes
 * screen and quality settings on to the engine. The machine facts are read on the first call to
 * System and cached, while the resolution and the quality level are worked out afresh on each
 * call. The quality level is not stored: it is derived from the engine's shadow resolution.
 */
#include "util/debug_tool/platform_info.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/render/display.h"
#include "engine/render/render_settings.h"
#include "engine/system/environment.h"

namespace Zyn::DebugTool::PlatformInfo {
namespace {

// A file that is missing or unreadable gives empty text, because getline then leaves the line
// empty.
std::string FirstLine(const char* path) {
  std::ifstream file(path);
  std::string line;
  std::getline(file, line);
  return line;
}

// Takes the first matching line: "model name : X" gives "X". Where /proc/cpuinfo has no such line,
// the result is empty.
std::string CpuModel() {
  std::ifstream file("/proc/cpuinfo");
  std::string line;
  while (std::getline(file, line)) {
    if (line.rfind("model name", 0) != 0) continue;
    const size_t colon = line.find(':');
    if (colon == std::string::npos) break;
    const size_t start = line.find_first_not_of(' ', colon + 1);
    return start == std::string::npos ? std::string() : line.substr(start);
  }
  return {};
}

SystemFacts Read() {
  SystemFacts facts;
  utsname name{};
  if (uname(&name) == 0) {
    facts.operatingSystem = std::string(name.sysname) + " " + name.release;
    facts.deviceName = name.nodename;
  }
  const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
  // Dividing the pages first keeps the product small, at the cost of up to 1023 pages: 4194304
  // pages of 4096 bytes give 4096 * 4096 / 1024 = 16384 MB.
  if (pages > 0 && pageSize > 0) facts.systemMemoryMegabytes = int((pages / 1024) * pageSize / 1024);
  facts.processorType = CpuModel();
  facts.processorCount = int(std::thread::hardware_concurrency());
  facts.graphicsDeviceType = "OpenGLES3";
  facts.deviceModel = FirstLine("/sys/devices/virtual/dmi/id/product_name");
  facts.deviceType = "Desktop";
  facts.deviceUniqueIdentifier = FirstLine("/etc/machine-id");
  return facts;
}

struct Level {
  const char* name;
  int shadowResolution;
};
// A level is an index into this table, so the rows must run from lowest to highest.
constexpr std::array<Level, 4> Levels{{{"Low", 512}, {"Medium", 1024}, {"High", 2048}, {"Ultra", 4096}}};

bool& FullScreenRequest() {
  static bool fullScreen = false;
  return fullScreen;
}

}  // namespace

const SystemFacts& System() {
  static const SystemFacts facts = Read();
  return facts;
}

float ScreenDpi() { return 96.f * Engine::Display::PixelScale(); }

std::string ResolutionText() {
  return std::to_string(Engine::Display::ScreenWidth()) + " x " + std::to_string(Engine::Display::ScreenHeight()) +
         " @ 60Hz";
}

bool FullScreen() { return FullScreenRequest(); }

void SetResolution(int width, int height, bool fullScreen) {
  FullScreenRequest() = fullScreen;
  Engine::Display::SetScreenSize(width, height);
}

const std::vector<std::string>& QualityNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> made;
    for (const Level& level : Levels) made.emplace_back(level.name);
    return made;
  }();
  return names;
}

// The strict comparison gives a tie to the lower level: 1536 is 512 away from both 1024 and 2048,
// so the answer is 1, "Medium".
int QualityLevel() {
  const int current = Engine::RenderSettings::shadowResolution;
  int best = 0;
  for (int i = 1; i < int(Levels.size()); ++i)
    if (std::abs(Levels[size_t(i)].shadowResolution - current) <
        std::abs(Levels[size_t(best)].shadowResolution - current))
      best = i;
  return best;
}

void SetQualityLevel(int level) {
  level = std::clamp(level, 0, int(Levels.size()) - 1);
  Engine::RenderSettings::shadowResolution = Levels[size_t(level)].shadowResolution;
}

std::string EngineVersion() { return Engine::Environment::Version(); }
std::string CompanyName() { return {}; }

}  // namespace Zyn::DebugTool::PlatformInfo
