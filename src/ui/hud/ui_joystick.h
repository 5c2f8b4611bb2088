#pragma once

// The floating joystick as the player sees it: while the sweeper's control is held, a ring stands at the control's
// anchor and a knob at the pointer, kept inside the ring, so that the drag shows which way the sweeper drives. It
// only reads the control and writes nothing back. The ring keeps its authored size; the knob lies as far out on it
// as the pointer lies within the distance by which the anchor trails it. A press that begins on a button shows no
// joystick.

#include "core/maths/vector3.h"
#include "core/type_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

class UIJoystick : public Engine::Component {
 public:
  /// The ring, centred on its transform; shown and hidden with the joystick.
  Core::Ref<Engine::Transform> Base;
  /// The knob; a child of Base or not.
  Core::Ref<Engine::Transform> Knob;
  /// The radius on which the knob stands at full deflection, in canvas units.
  float Radius = 120;

  /// Where the knob stands for a pointer at `pointer` and an anchor at `anchor` (screen pixels): at the pointer,
  /// pulled back onto the circle of `reach` round the anchor when the pointer lies outside it.
  static Core::Vector3 KnobPosition(Core::Vector3 anchor, Core::Vector3 pointer, float reach);

  void OnStart() override;
  void OnFrame() override;

  REFLECT(UIJoystick);

 private:
  void SetShown(bool shown);

  bool shown_ = true;
  bool pressOnButton_ = false;
};
