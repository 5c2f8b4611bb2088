#pragma once

// Shows the press of a button on its object: while the button is held down the object shrinks to PressedScale and on
// release it springs back to the scale it had when the press began. It eases in real time, so that it answers while
// game time stands still, and it writes the scale only while a press is shown, leaving other animations of the
// object's scale alone the rest of the time.

#include "core/maths/vector3.h"
#include "core/type_builder.h"
#include "engine/scene/component.h"
#include "engine/ui/selectable.h"

class UIPressScale : public Engine::Component {
 public:
  /// The selectable on the same object when not set.
  Core::Ref<Engine::Selectable> Target;
  /// The scale factor while held.
  float PressedScale = 0.9f;
  /// Seconds to reach the pressed scale, and to come back from it.
  float Duration = 0.06f;

  /// The factor shown now, 1 at rest.
  float Factor() const { return factor_; }

  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

  REFLECT(UIPressScale);

 private:
  void Apply();

  Core::Vector3 rest_ = Core::Vector3::one;
  float factor_ = 1;
};
