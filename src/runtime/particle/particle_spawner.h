#pragma once

// A pooled particle effect: a component on a small scene object that takes one instance of a particle template from
// the pool "Effect", keeps it as a child, restarts it on every play and, once the effect's duration plus 0.1 s of game
// time has passed, gives it back (and, for spawners made by the static Spawn, itself too).
//
//   Zyn::Particle::ParticleSpawner::Spawn(splashTemplate, &parent, position);
//
// The duration is `Duration`, or, when that is 0, what the instance's active particle systems take (-1 when they all
// loop: such an effect stays until stopped). Delayed actions (the give-back, fades) run on the spawner and end when
// its object is deactivated. A spawner only ever replays or gives back an instance that is still its child; one that
// was taken from it (given back by others and spawned elsewhere) is forgotten. Main thread only.

#include <vector>

#include "core/maths/vector3.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/routines/routine_handle.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/transform.h"
#include "extensions/zyn.h"

namespace Zyn::Pool {
class EntityPool;
}

namespace Zyn::Particle {

/// One particle system's transform and its local scale when recorded.
struct ScaleData {
  Ref<Engine::Transform> Transform;
  Vector3 BeginScale = Vector3::one;
};

class ParticleSpawner final : public Behaviour {
 public:
  /// The resource path of the spawner template: a scene object carrying a ParticleSpawner.
  static constexpr const char* TemplatePath = "ParticleSpawner";
  /// Seconds after the duration at which the automatic give-back runs.
  static constexpr float DeSpawnDelay = 0.1f;

  // Set by designers.
  Ref<SceneObject> Template;
  /// Seconds; 0 takes the duration from the particle systems.
  float Duration = 0;
  bool RealTime = false;
  bool AutoPlay = false;
  bool AutoClear = true;
  bool AutoDeSpawn = true;
  bool Rewind = false;
  Vector3 ScaleVector = Vector3::one;
  float ScaleValue = 1;
  bool ClearTrailOnEnable = true;

  // Run-time state.
  /// The automatic give-back and Stop also give the spawner object back.
  bool AutoDeSpawnParticleSpawner = false;
  Ref<SceneObject> Instance;
  std::vector<Ref<ParticleSystem>> Particles;
  std::vector<Ref<TrailRenderer>> TrailRenderers;
  std::vector<Ref<LineRenderer>> LineRenderers;
  /// Seconds used for the automatic give-back.
  float ParticleDuration = 0;

  /// The pool "Effect", which holds the instances and the spawner objects.
  static Pool::EntityPool& EntityPool();
  /// A spawner from the pool under `transform`, set to play `particle` at the world `position`, its duration from
  /// the particle systems; plays at once with `autoPlay`.
  static ParticleSpawner& Spawn(const Ref<SceneObject>& particle, Transform* transform, const Vector3& position,
                                bool autoPlay = true, bool autoDeSpawn = true, bool realTime = false);
  /// The same with a duration in seconds.
  static ParticleSpawner& Spawn(const Ref<SceneObject>& particle, Transform* transform, const Vector3& position,
                                float duration, bool autoPlay = true, bool autoDeSpawn = true, bool realTime = false);
  static ParticleSpawner& Spawn(const Ref<SceneObject>& particle, Transform* transform, const Vector3& position,
                                int duration, bool autoPlay = true, bool autoDeSpawn = true, bool realTime = false) {
    return Spawn(particle, transform, position, static_cast<float>(duration), autoPlay, autoDeSpawn, realTime);
  }
  /// A spawner object from the pool under `transform`, holding no instance. Raises NullReferenceError when the
  /// resource template is missing.
  static ParticleSpawner& GetParticleSpawner(Transform* transform);

  /// Takes an instance of Template from the pool and prepares it, inactive; nothing while it holds one.
  void Spawn();
  /// Restarts the instance (preparing one first) and schedules the automatic give-back. Nothing without a Template.
  void Play();
  /// Cancels the give-back and gives back at once.
  void Stop();
  /// Gives the instance back and forgets it; with `deSpawnSpawaner` forgets Template and gives the spawner back too.
  void DeSpawn(bool deSpawnSpawaner = true);
  /// Removes the living particles.
  void Clear();
  /// Clears the trails and empties the lines.
  void ClearTrail();
  /// Plays without automatic give-back, switching emission on after `time` seconds.
  void FadeIn(float time = 0);
  /// Switches emission off after `time` seconds; living particles finish, nothing is given back.
  void FadeOut(float time = 0);
  /// ScaleValue = scale, ScaleVector = one; then AdapterScale.
  void SetScale(float scale);
  /// ScaleVector = scale, ScaleValue = 1; then AdapterScale.
  void SetScale(const Vector3& scale);
  /// Sets each recorded particle system's local scale to its recorded scale times ScaleVector times ScaleValue.
  void AdapterScale();
  const std::vector<ScaleData>& ScaleRecords() const { return scaleData_; }

  void OnEnable() override;
  void OnDisable() override;

  REFLECT(ParticleSpawner);

 private:
  /// Whether Instance is alive and still this spawner's child.
  bool OwnsInstance() const;
  void SetEmission(bool enabled);

  std::vector<ScaleData> scaleData_;
  bool hasScaleData_ = false;
  RoutineHandle deSpawnAction_;
  RoutineHandle fadeAction_;
};

/// Scale values for designers; nothing reads them.
class ParticleScaler final : public Component {
 public:
  Vector3 ScaleVector = Vector3::one;
  float ScaleValue = 1;
  REFLECT(ParticleScaler);
};

}  // namespace Zyn::Particle
