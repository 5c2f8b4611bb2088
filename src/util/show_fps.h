#pragma once

// An on-screen frame-rate label, "FPS: 59.87", in a colour that runs from `ColorWarning` at `LowFrame` frames a
// second to `ColorNormal` at `TargetFrame`, easing toward it over about a fifth of a second. The rate is measured over
// `0.2` seconds of unscaled time, the frames past each interval carried into the next. Sizes scale with the screen's
// height against 1080 pixels. The label is drawn by the debug GUI, in a small window of its own. Main thread only.

#include <cstdint>
#include <string>

#include "core/maths/color.h"
#include "core/maths/rect.h"
#include "engine/scene/behaviour.h"
#include "extensions/zyn.h"

namespace Zyn::Test {

enum class FPSLocType : int32_t { LeftTop = 0, LeftBotton = 1, RightTop = 2, RightBotton = 3 };
REFLECT_ENUM(FPSLocType, LeftTop, LeftBotton, RightTop, RightBotton);

class ShowFPS final : public Behaviour {
 public:
  FPSLocType Location = FPSLocType::LeftTop;
  float TargetFrame = 60;
  float LowFrame = 25;
  float FontSize = 32;
  Core::Color ColorNormal{0, 1, 0, 1};
  Core::Color ColorWarning{1, 0, 0, 1};

  ~ShowFPS() override { OnDisable(); }

  /// The measured frames a second.
  float Fps() const { return fps_; }
  /// The label's text, colour, font size (pixels) and rectangle (screen pixels from the top left) as last laid out.
  std::string Text() const;
  const Core::Color& TextColor() const { return textColor_; }
  int TextSize() const { return fontSize_; }
  const Core::Rect& ShowRect() const { return showRect_; }

  /// Counts one frame of `unscaledDelta` seconds.
  void CountFrame(float unscaledDelta);
  /// Lays the label out for a screen of this height and width; the colour moves by `scaledDelta` × 5.
  void Layout(float screenWidth, float screenHeight, float scaledDelta);

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  REFLECT(ShowFPS);

 private:
  void Draw();

  float updateInterval_ = 0.2f;
  float timer_ = 0;
  float frames_ = 0;
  float fps_ = 0;
  int fontSize_ = 0;
  Core::Color textColor_{1, 1, 1, 1};
  Core::Rect showRect_;
  bool drawing_ = false;
};

}  // namespace Zyn::Test
