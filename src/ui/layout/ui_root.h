#pragma once

// The root of a UI canvas. It measures the canvas once it has its final size (at the end of its first frame), keeps
// the canvas rectangle and the device's safe area in canvas units, and converts between canvas and screen points.
//
// Canvas points are centred on the canvas middle; screen points are pixels from the bottom-left corner. The values
// are valid from the end of the first frame; the safe area from the first frame in which the device reports a valid
// one (it is looked at up to ten times, a frame apart; after that the whole canvas stands for it and an error is
// logged). Nothing is measured again later; ReInitSafeArea recomputes the safe area alone. Main thread only.

#include <string_view>

#include "core/maths/rect.h"
#include "core/maths/vector2.h"
#include "core/type_builder.h"
#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"

class UIRoot : public Engine::Behaviour {
 public:
  /// Canvas units.
  static constexpr float STD_UI_WIDTH = 1080;
  static constexpr float MAX_UI_HEIGHT = 2400;

  Core::Ref<Engine::Canvas> mCanvas;
  Core::Ref<Engine::CanvasScaler> mScaler;
  Core::Rect mCanvasRect;
  Core::Vector2 mCanvasSize;
  /// Long side over short side, at least 1.
  float mCanvasRatio = 1;
  float mStandardCanvasRatio = 1;
  Core::Rect mCanvasSafeArea;
  Core::Ref<Engine::RectTransform> mRootRect;

  /// The root created last; null once it is destroyed.
  static UIRoot* Instance() { return instance_.Get(); }

  Engine::Canvas* Canvas() const { return mCanvas.Get(); }
  Engine::CanvasScaler* Scaler() const { return mScaler.Get(); }
  Engine::RectTransform* RootRect() const { return mRootRect.Get(); }
  Core::Vector2 CanvasSize() const { return mCanvasSize; }
  float CanvasRatio() const { return mCanvasRatio; }
  float StandardCanvasRatio() const { return mStandardCanvasRatio; }
  /// The scaler's reference resolution; 1080 x 1920 without a scaler.
  Core::Vector2 CanvasStandardResolution() const;
  Core::Rect UIRect() const { return mCanvasRect; }
  Core::Rect CanvasSafeArea() const { return mCanvasSafeArea; }

  /// How far the top of the safe area lies below the top of the canvas.
  float CanvasSafeAreaTopDist() const { return mCanvasSize.y * 0.5f - mCanvasSafeArea.YMax(); }
  /// 0 at the reference height, 1 at MAX_UI_HEIGHT.
  float UIHeightLerpRate() const;
  float UISpecialScale() const { return mCanvasSize.x / STD_UI_WIDTH; }

  Core::Vector2 UIPosToScreenPos(Core::Vector2 uiPos) const;
  Core::Vector2 ScreenPosToUIPos(Core::Vector2 screenPos) const;
  float UISizeToScreenSize(float size) const;

  /// Maps the device safe area onto the canvas now, from the stored canvas size.
  void ReInitSafeArea();
  /// Logs one line of the screen, safe-area and canvas measures behind `title`.
  void DebugUIInfo(std::string_view title) const;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  REFLECT(UIRoot);

 private:
  static Engine::Routine Measure(Core::Ref<UIRoot> root);
  static bool SafeAreaValid();
  static inline Core::Ref<UIRoot> instance_;
};
