#pragma once

// Fits its rect transform to the safe area that the canvas root measured: content placed below it stays clear of
// notches and system bars. Until the root has measured the canvas (and on a device without a notch) it covers the
// whole canvas. It follows later changes of the root's safe area (ReInitSafeArea).

#include "core/maths/rect.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

class UISafeArea : public Engine::Component {
 public:
  void OnEnable() override;
  void OnFrame() override;

  REFLECT(UISafeArea);

 private:
  void Fit();
  Core::Rect applied_;
  bool fitted_ = false;
};
