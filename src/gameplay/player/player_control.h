#pragma once

// The joystick. A press anywhere sets an anchor on the screen; while the pointer is held, each physics step of the
// Gaming phase moves the vehicle towards the ground direction of the pointer's offset from the anchor (screen right is
// +x, screen up is +z), and the anchor trails the pointer by at most its check distance. Presses and releases are read
// in the frame step, also in the World phase.

#include "core/maths/vector3.h"
#include "gameplay/player/player_base.h"

class PlayerControl : public PlayerBase {
 public:
  bool IsMouseDown = false;
  /// The level's first move has been reported.
  bool FirstMoved = false;

  void OnFrame() override;
  /// One step of control; nothing here.
  virtual void UpdateImpl(float deltaTime) { (void)deltaTime; }

  REFLECT(PlayerControl);
};

class PlayerControlOmnidirectional : public PlayerControl {
 public:
  /// Screen pixels.
  float _checkDistance = 100;
  Core::Vector3 _lastMousePosition;

  void InitComponent() override;
  void OnFrame() override;
  void OnFixedStep() override;
  void UpdateImpl(float deltaTime) override;

  REFLECT(PlayerControlOmnidirectional);
};
