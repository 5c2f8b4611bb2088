#pragma once

// Tweeners over rigid bodies (moved through the physics move operations, never their transforms), the 3D gravity, a
// particle system scrubbed to a time, a video player's speed, a component's enabled switch, a scene object's active
// switch, the global time scale and the time scale of the tweener's own animation. The one-line classes come from
// physics_tweeners.def.

#include <cstdint>

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/video_player.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "tween/library/bound_field.h"

namespace Zyn::Movrakit {

/// The body's rotation as Euler angles in degrees.
class TweenRigidbodyEulerAngles final : public Fluent<TweenRigidbodyEulerAngles, TweenValueVector3, Engine::Rigidbody> {
 public:
  Vector3 Value() const override { return Target().Rotation().EulerAngles(); }
  void SetValue(const Vector3& value) override { Target().MoveRotation(Quaternion::Euler(value)); }
  REFLECT(TweenRigidbodyEulerAngles);
};

/// The 3D gravity. Reset takes the gravity of that moment as both ends, so a reset tweener changes nothing.
class TweenGravity final : public Fluent<TweenGravity, TweenValueVector3> {
 public:
  bool SupportTarget() const override { return false; }
  Vector3 Value() const override { return Engine::Physics::Gravity(); }
  void SetValue(const Vector3& value) override { Engine::Physics::SetGravity(value); }
  void Reset() override;
  REFLECT(TweenGravity);
};

/// Plays a particle system back to a time in seconds: each write clears it, seeds it and simulates it forward, then
/// lets it play on. Each play draws a new seed when RandStart is set; otherwise the first seed drawn serves every play,
/// so the same particles come back. When the tween ends the system is stopped and cleared.
class TweenParticleSystem final : public Fluent<TweenParticleSystem, TweenValueFloat, Engine::ParticleSystem> {
 public:
  bool RandStart = true;
  bool WithChildren = true;
  float StoredValue = 0;

  float Value() const override { return StoredValue; }
  void SetValue(const float& value) override;
  void PreSample() override;
  /// Nothing when the system is gone.
  void StopSample() override;
  /// From 0, To 1, RandStart and WithChildren on, no seed drawn, time 0.
  void Reset() override;
  uint32_t Seed() const { return seed_; }
  REFLECT(TweenParticleSystem);

 private:
  bool seeded_ = false;
  uint32_t seed_ = 0;
};

/// The SelfScale of the tweener's own animation (through its clamping setter), from the next update on.
class TweenSelfTimeScale final : public Fluent<TweenSelfTimeScale, TweenValueFloat> {
 public:
  bool SupportTarget() const override { return false; }
  float Value() const override { return RequireAnimation().SelfScale; }
  void SetValue(const float& value) override { RequireAnimation().SetSelfScale(value); }
  REFLECT(TweenSelfTimeScale);
};

#include "tween/library/tweener_rows_declare.h"

#include "tween/library/physics_tweeners.def"

}  // namespace Zyn::Movrakit
