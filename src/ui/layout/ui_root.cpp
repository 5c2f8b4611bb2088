/*
 * Measures the canvas in a routine started by OnStart and serves the stored result to the
 * conversions and the safe-area mapping. OnCreate must come first, because Measure reads the root
 * rect and the scaler it looks up. The canvas size is the base value: the rectangle, the ratios
 * and the safe area all derive from it, and a zero size makes the conversions return zero.
 */
#include "ui/layout/ui_root.h"

#include <cmath>
#include <string>

#include "core/text/composite_format.h"
#include "engine/render/screen.h"
#include "engine/routines/waits.h"
#include "engine/scene/scene_object.h"
#include "engine/system/log.h"

namespace {

// Gives the same value for portrait and landscape: 1080 x 1920 and 1920 x 1080 both yield about
// 1.78. An empty or negative size yields 1.
float Ratio(Core::Vector2 size) {
  if (size.x <= 0 || size.y <= 0) return 1;
  const float ratio = size.y / size.x;
  return ratio < 1 ? 1 / ratio : ratio;
}

}  // namespace

Core::Vector2 UIRoot::CanvasStandardResolution() const {
  if (const Engine::CanvasScaler* scaler = mScaler.Get()) return scaler->referenceResolution;
  return {STD_UI_WIDTH, 1920};
}

// Not clamped: with a reference height of 1920, a canvas 2160 high gives 240 / 480 = 0.5, and one
// 1800 high gives -0.25.
float UIRoot::UIHeightLerpRate() const {
  const float reference = CanvasStandardResolution().y;
  // Avoids a division by zero when the scaler's reference height is itself the maximum.
  if (MAX_UI_HEIGHT == reference) return 0;
  return (mCanvasSize.y - reference) / (MAX_UI_HEIGHT - reference);
}

// Shifts the origin from the canvas middle to its corner, then scales each axis by itself. On a
// 1080 x 2400 canvas and a 540 x 1200 screen, (0, 0) becomes (270, 600).
Core::Vector2 UIRoot::UIPosToScreenPos(Core::Vector2 uiPos) const {
  const Core::Vector2 screen{float(Engine::Screen::Width()), float(Engine::Screen::Height())};
  if (mCanvasSize.x == 0 || mCanvasSize.y == 0) return {};
  return {(uiPos.x + mCanvasSize.x * 0.5f) / mCanvasSize.x * screen.x,
          (uiPos.y + mCanvasSize.y * 0.5f) / mCanvasSize.y * screen.y};
}

Core::Vector2 UIRoot::ScreenPosToUIPos(Core::Vector2 screenPos) const {
  const Core::Vector2 screen{float(Engine::Screen::Width()), float(Engine::Screen::Height())};
  if (screen.x == 0 || screen.y == 0) return {};
  return {screenPos.x / screen.x * mCanvasSize.x - mCanvasSize.x * 0.5f,
          screenPos.y / screen.y * mCanvasSize.y - mCanvasSize.y * 0.5f};
}

// Uses the width ratio alone, so a size converts equally for both axes; 100 units on a 1080 wide
// canvas are 50 pixels on a 540 wide screen.
float UIRoot::UISizeToScreenSize(float size) const {
  if (mCanvasSize.x == 0) return 0;
  return float(Engine::Screen::Width()) / mCanvasSize.x * size;
}

bool UIRoot::SafeAreaValid() {
  const Core::Rect area = Engine::Screen::SafeArea();
  return !std::isnan(area.x) && !std::isnan(area.width);
}

// Needs mCanvasRect and mCanvasSize to be set already. With a 1080 x 2400 canvas on a 540 x 1200
// screen, a safe top edge at pixel 1140 maps to -1200 + 0.95 * 2400 = 1080, which makes
// CanvasSafeAreaTopDist 120.
void UIRoot::ReInitSafeArea() {
  const Core::Rect area = Engine::Screen::SafeArea();
  const float width = float(Engine::Screen::Width());
  const float height = float(Engine::Screen::Height());
  if (std::isnan(area.x) || std::isnan(area.width) || width <= 0 || height <= 0) {
    mCanvasSafeArea = mCanvasRect;
    return;
  }
  const auto map = [&](float u, float v) {
    return Core::Vector2{mCanvasRect.XMin() + u * mCanvasSize.x, mCanvasRect.YMin() + v * mCanvasSize.y};
  };
  const Core::Vector2 low = map(area.XMin() / width, area.YMin() / height);
  const Core::Vector2 high = map(area.XMax() / width, area.YMax() / height);
  mCanvasSafeArea = Core::Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

void UIRoot::DebugUIInfo(std::string_view title) const {
  const Core::Rect device = Engine::Screen::SafeArea();
  const Core::Vector2 standard = CanvasStandardResolution();
  const auto pair = [](std::string_view pattern, float a, float b) { return Core::Format(pattern, a, b); };
  const auto rect = [](std::string_view pattern, const Core::Rect& r) {
    return Core::Format(pattern, r.x, r.y, r.width, r.height);
  };
  std::string line(title);
  line += ": ";
  line += pair("Screen Size: ({0}, {1})", float(Engine::Screen::Width()), float(Engine::Screen::Height()));
  line += "Screen SafeArea";
  line += rect(": ({0}, {1}), ({2}, {3})", device);
  line += pair("CanvasSize Size: ({0}, {1})", mCanvasSize.x, mCanvasSize.y);
  line += pair("CanvasStandardResolution Size: ({0}, {1})", standard.x, standard.y);
  line += rect("UIRect: ({0}, {1}), ({2}, {3})", mCanvasRect);
  line += rect("CanvasSafeArea: ({0}, {1}), ({2}, {3})", mCanvasSafeArea);
  line += Core::Format("CanvasSafeAreaTopDist: ({0})", CanvasSafeAreaTopDist());
  Engine::Log::Message(line);
}

void UIRoot::OnCreate() {
  instance_ = Core::Ref<UIRoot>(this);
  mRootRect = Core::Ref<Engine::RectTransform>(Owner().GetComponent<Engine::RectTransform>());
  mCanvas = Core::Ref<Engine::Canvas>(Owner().GetComponent<Engine::Canvas>());
  mScaler = Core::Ref<Engine::CanvasScaler>(Owner().GetComponent<Engine::CanvasScaler>());
}

void UIRoot::OnStart() { StartRoutine(Measure(Core::Ref<UIRoot>(this))); }

void UIRoot::OnDestroy() {
  // A newer root may already have taken the slot; destroying an older one must not clear it.
  if (instance_.Get() == this) instance_ = {};
}

Engine::Routine UIRoot::Measure(Core::Ref<UIRoot> root) {
  co_yield Engine::WaitForEndOfFrame{};
  // The root can be destroyed while the routine is suspended, so the reference is tested again
  // after each yield before it is used.
  if (!root) co_return;
  if (Engine::RectTransform* rect = root->mRootRect.Get()) {
    root->mCanvasSize = rect->Rect().Size();
  } else {
    // Without a rect transform, one canvas unit is taken as one pixel.
    root->mCanvasSize = {float(Engine::Screen::Width()), float(Engine::Screen::Height())};
  }
  const Core::Vector2 size = root->mCanvasSize;
  root->mCanvasRect = Core::Rect{-size.x / 2, -size.y / 2, size.x, size.y};
  root->mCanvasRatio = Ratio(size);
  root->mStandardCanvasRatio = Ratio(root->CanvasStandardResolution());
  // Gives readers a usable area while the device has not reported one yet.
  root->mCanvasSafeArea = root->mCanvasRect;
  for (int look = 0; look < 10; ++look) {
    // The first look happens at once; only the later ones wait a frame.
    if (look > 0) co_yield nullptr;
    if (!root) co_return;
    if (SafeAreaValid()) {
      root->ReInitSafeArea();
      co_return;
    }
  }
  co_yield nullptr;
  if (root && !SafeAreaValid()) Engine::Log::Error("UIRoot InitSafeArea Failed!");
}

void Describe(Core::TypeBuilder<UIRoot>& type) {
  type.Name("UIRoot")
      .Module("Game")
      .Base<Engine::Behaviour>()
      .Field("mCanvas", &UIRoot::mCanvas)
      .Field("mScaler", &UIRoot::mScaler)
      .Field("mCanvasRect", &UIRoot::mCanvasRect)
      .Field("mCanvasSize", &UIRoot::mCanvasSize)
      .Field("mCanvasRatio", &UIRoot::mCanvasRatio)
      .Field("mStandardCanvasRatio", &UIRoot::mStandardCanvasRatio)
      .Field("mCanvasSafeArea", &UIRoot::mCanvasSafeArea)
      .Field("mRootRect", &UIRoot::mRootRect);
}
