/*
 * Measures the frame rate and draws it as a coloured label. OnFrame feeds unscaled frame times to
 * CountFrame, which refreshes the rate once an interval has filled; the drawer registered while
 * enabled lays the label out from that rate and then shows it.
 */
#include "util/show_fps.h"

#include <algorithm>

#include "core/text/number_text.h"
#include "engine/render/display.h"
#include "engine/scene/time.h"
#include "engine/ui/debug_gui.h"

namespace Zyn::Test {
namespace {

Core::Color Blend(const Core::Color& from, const Core::Color& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

}  // namespace

std::string ShowFPS::Text() const { return "FPS: " + FormatFloat(fps_, "F2"); }

void ShowFPS::CountFrame(float unscaledDelta) {
  timer_ += unscaledDelta;
  frames_ += 1;
  if (timer_ < updateInterval_) return;
  fps_ = frames_ / timer_;
  frames_ = fps_ * (timer_ - updateInterval_);
  timer_ -= updateInterval_;
}

void ShowFPS::Layout(float screenWidth, float screenHeight, float scaledDelta) {
  const float a = screenHeight / 1080;
  fontSize_ = int(FontSize * a);
  const float span = TargetFrame - LowFrame;
  // With limits 25 and 60, a rate of 42.5 gives 0.5. Equal limits would divide by zero, so they
  // count as fully normal.
  const float t = std::clamp(span != 0 ? (fps_ - LowFrame) / span : 1.f, 0.f, 1.f);
  // Each call moves the colour on from its last value, so a repeated call is not neutral: a delta
  // of 0.02 covers a tenth of the remaining way, and 0.2 or more reaches the target.
  textColor_ = Blend(textColor_, Blend(ColorWarning, ColorNormal, t), std::min(1.f, scaledDelta * 5));
  const float right = screenWidth - (10 + 5 * FontSize) * a;
  const float bottom = screenHeight - (FontSize + 10) * a;
  switch (Location) {
    case FPSLocType::LeftTop: showRect_ = {10 * a, 10 * a, 100 * a, FontSize * a}; break;
    case FPSLocType::RightTop: showRect_ = {right, 10 * a, 100 * a, FontSize * a}; break;
    case FPSLocType::LeftBotton: showRect_ = {10 * a, bottom, 100 * a, 20 * a}; break;
    case FPSLocType::RightBotton: showRect_ = {right, bottom, 100 * a, 20 * a}; break;
  }
}

void ShowFPS::OnEnable() {
  // The flag keeps the drawer from being registered twice.
  if (drawing_) return;
  Engine::DebugGui::AddDrawer(Action(this, &ShowFPS::Draw));
  drawing_ = true;
}

void ShowFPS::OnDisable() {
  // The destructor calls this too, so it must do nothing once the drawer is gone; otherwise the
  // GUI would keep a callback into a destroyed object.
  if (!drawing_) return;
  Engine::DebugGui::RemoveDrawer(Action(this, &ShowFPS::Draw));
  drawing_ = false;
}

void ShowFPS::OnFrame() { CountFrame(Engine::Time::UnscaledDeltaTime()); }

void ShowFPS::Draw() {
  Layout(float(Engine::Display::ScreenWidth()), float(Engine::Display::ScreenHeight()), Engine::Time::DeltaTime());
  Engine::DebugGui::SetScale(1, 1);
  Core::Rect window = showRect_;
  // The window must hold its title bar and one line of text.
  window.width = std::max(window.width, 120.f);
  window.height = std::max(window.height, 48.f);
  if (Engine::DebugGui::BeginWindow("FPS", window)) Engine::DebugGui::Label(Text(), textColor_);
  // Called whether or not BeginWindow returned true; only the label depends on that result.
  Engine::DebugGui::EndWindow();
}

void Describe(TypeBuilder<ShowFPS>& type) {
  type.Name("ShowFPS", "Zyn.Test")
      .Module("Zyn")
      .Base<Behaviour>()
      .Field("Location", &ShowFPS::Location)
      .Field("TargetFrame", &ShowFPS::TargetFrame)
      .Field("LowFrame", &ShowFPS::LowFrame)
      .Field("FontSize", &ShowFPS::FontSize)
      .Field("ColorNormal", &ShowFPS::ColorNormal)
      .Field("ColorWarning", &ShowFPS::ColorWarning);
}

}  // namespace Zyn::Test
