#pragma once

// Sizes an object reports to the layout group above it, overriding what its other components report (priority 1 by
// default). A negative size means "no opinion"; `ignoreLayout` takes the object out of its group's layout.

#include "core/type_builder.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/ui_behaviour.h"

namespace Engine {

class LayoutElement : public UiBehaviour, public ILayoutElement, public ILayoutIgnorer {
 public:
  bool IgnoreLayout() const override { return ignoreLayout_; }
  void SetIgnoreLayout(bool value) { Set(ignoreLayout_, value); }
  float MinWidth() const override { return minWidth_; }
  void SetMinWidth(float value) { Set(minWidth_, value); }
  float MinHeight() const override { return minHeight_; }
  void SetMinHeight(float value) { Set(minHeight_, value); }
  float PreferredWidth() const override { return preferredWidth_; }
  void SetPreferredWidth(float value) { Set(preferredWidth_, value); }
  float PreferredHeight() const override { return preferredHeight_; }
  void SetPreferredHeight(float value) { Set(preferredHeight_, value); }
  float FlexibleWidth() const override { return flexibleWidth_; }
  void SetFlexibleWidth(float value) { Set(flexibleWidth_, value); }
  float FlexibleHeight() const override { return flexibleHeight_; }
  void SetFlexibleHeight(float value) { Set(flexibleHeight_, value); }
  int LayoutPriority() const override { return layoutPriority_; }
  void SetLayoutPriority(int value) { Set(layoutPriority_, value); }

  REFLECT(LayoutElement);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  template <class T>
  void Set(T& field, T value) {
    if (field == value) return;
    field = value;
    SetDirty();
  }
  void SetDirty();
  bool ignoreLayout_ = false;
  float minWidth_ = -1;
  float minHeight_ = -1;
  float preferredWidth_ = -1;
  float preferredHeight_ = -1;
  float flexibleWidth_ = -1;
  float flexibleHeight_ = -1;
  int layoutPriority_ = 1;
};

enum class FitMode : uint8_t { Unconstrained, MinSize, PreferredSize };
REFLECT_ENUM(FitMode, Unconstrained, MinSize, PreferredSize);

/// Sizes its own rect transform to the minimum or preferred size that its components report (a label's text, a
/// group's content), along each axis that is not Unconstrained.
class ContentSizeFitter : public UiBehaviour, public ILayoutSelfController {
 public:
  FitMode HorizontalFit() const { return horizontal_; }
  void SetHorizontalFit(FitMode mode);
  FitMode VerticalFit() const { return vertical_; }
  void SetVerticalFit(FitMode mode);

  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

  REFLECT(ContentSizeFitter);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override;

 private:
  void Fit(int axis);
  void SetDirty();
  FitMode horizontal_ = FitMode::Unconstrained;
  FitMode vertical_ = FitMode::Unconstrained;
};

/// Sizes its own rect transform to keep an aspect ratio (width over height).
enum class AspectMode : uint8_t { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
REFLECT_ENUM(AspectMode, None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent);

class AspectRatioFitter : public UiBehaviour, public ILayoutSelfController {
 public:
  AspectMode aspectMode = AspectMode::None;
  float aspectRatio = 1;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
  REFLECT(AspectRatioFitter);
};

}  // namespace Engine
