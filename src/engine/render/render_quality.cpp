#include "engine/render/render_quality.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <vector>

#include "engine/render/display.h"
#include "engine/render/graphics_device.h"
#include "engine/system/preferences.h"

namespace Engine {

namespace {

struct QualityState {
  RenderTier automatic = RenderTier::High;
  std::optional<RenderTier> override;
  bool watching = false;
  // Frame times of the window being watched, and the time spent at the tier so far.
  std::vector<double> window;
  double windowSeconds = 0;
  double settle = 0;
};

QualityState& State() {
  static auto* state = new QualityState;
  return *state;
}

// A tier's first second holds the shader compiles and the shadow map's first draws.
constexpr double SettleSeconds = 1;
constexpr double WindowSeconds = 2;
constexpr double SlowFrame = 1.0 / 45;

std::optional<RenderTier> TierOf(int value) {
  if (value < 0 || value > int(RenderTier::High)) return std::nullopt;
  return RenderTier(value);
}

}  // namespace

float RenderQuality::contactShadowGround = 0;

RenderTier RenderQuality::Tier() {
  const QualityState& state = State();
  return state.override.value_or(state.automatic);
}

RenderTier RenderQuality::Automatic() { return State().automatic; }
std::optional<RenderTier> RenderQuality::Override() { return State().override; }

void RenderQuality::SetOverride(std::optional<RenderTier> tier) {
  State().override = tier;
  if (Preferences::IsOpen()) Preferences::SetInt(PreferenceKey, tier ? int(*tier) : -1);
}

bool RenderQuality::IsSoftwareRenderer(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  for (std::string_view software : {"llvmpipe", "softpipe", "swiftshader", "software", "swrast"}) {
    if (lower.find(software) != std::string::npos) return true;
  }
  return false;
}

std::string RenderQuality::RendererName() { return GraphicsDevice::RendererName(); }

void RenderQuality::ChooseAutomatically() {
  // The player's saved choice: the store opens here if nothing opened it yet (the data folder is the program's).
  try {
    Preferences::Store();
  } catch (const std::exception&) {
    // Without preferences the automatic choice stands.
  }
  if (!Display::HasGraphics()) {
    QualityState& state = State();
    if (Preferences::IsOpen()) state.override = TierOf(Preferences::GetInt(PreferenceKey, -1));
    state.automatic = RenderTier::High;
    state.watching = false;
    return;
  }
  ChooseFor(RendererName());
}

void RenderQuality::ChooseFor(std::string_view rendererName) {
  QualityState& state = State();
  if (Preferences::IsOpen()) state.override = TierOf(Preferences::GetInt(PreferenceKey, -1));
  state.window.clear();
  state.windowSeconds = 0;
  state.settle = 0;
  state.automatic = IsSoftwareRenderer(rendererName) ? RenderTier::Low : RenderTier::High;
  state.watching = state.automatic != RenderTier::Low;
}

void RenderQuality::ObserveFrame(double seconds) {
  QualityState& state = State();
  if (!state.watching || !(seconds > 0)) return;
  // The player's own choice is not second-guessed; the watch waits until it is lifted.
  if (state.override) return;
  // A stall (a load, a window being dragged) says nothing about the pace.
  seconds = std::min(seconds, 0.5);
  if (state.settle < SettleSeconds) {
    state.settle += seconds;
    return;
  }
  state.window.push_back(seconds);
  state.windowSeconds += seconds;
  if (state.windowSeconds < WindowSeconds) return;
  std::vector<double> sorted = state.window;
  std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(sorted.size() / 2), sorted.end());
  const double median = sorted[sorted.size() / 2];
  state.window.clear();
  state.windowSeconds = 0;
  state.settle = 0;
  if (median <= SlowFrame) {
    state.watching = false;
    return;
  }
  state.automatic = RenderTier(int(state.automatic) - 1);
  state.watching = state.automatic != RenderTier::Low;
}

bool RenderQuality::Watching() { return State().watching; }

void RenderQuality::Reset() { State() = QualityState{}; }

}  // namespace Engine
