/*
 * Runs pooled particle effects from spawn to give-back. The static Spawn takes a spawner from the
 * pool, writes its settings and calls Play, which prepares an instance through the member Spawn,
 * restarts it by toggling its object and schedules DeSpawn. Activating the spawner's object can
 * enter the same path through OnEnable. Instance and the component lists are the shared state:
 * Spawn fills them, and the clearing and emission calls work on what they hold. Scaling works from
 * recorded scales instead of the current ones.
 */
#include "runtime/particle/particle_spawner.h"

#include <cmath>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "extensions/schedule_extension.h"
#include "runtime/particle/particle_duration.h"
#include "runtime/particle/real_time_particle.h"
#include "runtime/particle/rewind_particle.h"
#include "runtime/pool/pool_manager.h"

namespace Zyn::Particle {
namespace {

// Inactive components are skipped, so this has to run while the object is still active.
template <class T>
std::vector<Ref<T>> ActiveInChildren(const SceneObject& object) {
  std::vector<Ref<T>> found;
  for (T* component : object.GetComponentsInChildren<T>(false)) found.emplace_back(component);
  return found;
}

// A pooled object may still carry the component from an earlier use, so it is reused and no second
// one is added.
template <class T>
T& GetOrAdd(SceneObject& object) {
  if (T* found = object.GetComponent<T>()) return *found;
  return object.AddComponent<T>();
}

}  // namespace

Pool::EntityPool& ParticleSpawner::EntityPool() { return Require(Pool::PoolManager::Ins()).Item("Effect"); }

ParticleSpawner& ParticleSpawner::Spawn(const Ref<SceneObject>& particle, Transform* transform, const Vector3& position,
                                        bool autoPlay, bool autoDeSpawn, bool realTime) {
  return Spawn(particle, transform, position, 0.0f, autoPlay, autoDeSpawn, realTime);
}

// The settings and the position are written before Play, which reads the template, the duration
// and the give-back flag at once.
ParticleSpawner& ParticleSpawner::Spawn(const Ref<SceneObject>& particle, Transform* transform, const Vector3& position,
                                        float duration, bool autoPlay, bool autoDeSpawn, bool realTime) {
  ParticleSpawner& spawner = GetParticleSpawner(transform);
  spawner.Template = particle;
  spawner.AutoPlay = autoPlay;
  spawner.Duration = duration;
  spawner.RealTime = realTime;
  spawner.AutoDeSpawn = autoDeSpawn;
  spawner.AutoDeSpawnParticleSpawner = true;
  spawner.GetTransform().SetPosition(position);
  if (autoPlay) spawner.Play();
  return spawner;
}

ParticleSpawner& ParticleSpawner::GetParticleSpawner(Transform* transform) {
  const Ref<Engine::Template> asset = Resources::Load<Engine::Template>(TemplatePath);
  SceneObject* root = asset ? asset->Root() : nullptr;
  // A root without a ParticleSpawner raises the same error as a missing resource, before anything
  // is taken from the pool.
  if (!root || !root->GetComponent<ParticleSpawner>()) {
    throw NullReferenceError(std::string("no particle spawner template at \"") + TemplatePath + "\"");
  }
  ParticleSpawner& spawner = Require(EntityPool().Spawn(*root->GetComponent<ParticleSpawner>(), transform));
  // A reused spawner can still hold an instance. Passing false gives up that instance but keeps
  // the spawner, which the caller is about to use.
  if (spawner.Instance) spawner.DeSpawn(false);
  return spawner;
}

// The parent test catches an instance that the pool has since handed to someone else: it is alive,
// but sits under another transform.
bool ParticleSpawner::OwnsInstance() const {
  const SceneObject* instance = Instance.Get();
  return instance && !Engine::IsDestroyed(*instance) && instance->GetTransform().Parent() == &GetTransform();
}

void ParticleSpawner::Spawn() {
  // An instance that is no longer a child is only forgotten, not given back, since it may be in
  // use elsewhere.
  if (Instance && !OwnsInstance()) Instance = nullptr;
  if (Instance) return;
  SceneObject& instance = EntityPool().Spawn(Template, &GetTransform(), Vector3::zero);
  // The instance may come with the local transform of an earlier use, so it is reset to sit
  // exactly on the spawner.
  instance.GetTransform().SetLocalPosition(Vector3::zero);
  instance.GetTransform().SetLocalRotation(Quaternion::identity);
  instance.GetTransform().SetLocalScale(Vector3::one);
  Instance = Ref<SceneObject>(&instance);
  // The lists and the measured duration below must be taken before the instance is deactivated at
  // the end, as both look at active components only.
  Particles = ActiveInChildren<ParticleSystem>(instance);
  TrailRenderers = ActiveInChildren<TrailRenderer>(instance);
  LineRenderers = ActiveInChildren<LineRenderer>(instance);
  // A Duration within a millionth of 0 counts as unset and is measured; a set one is used as it
  // is. The qualified name reaches the function, which the member of the same name would hide.
  ParticleDuration = std::fabs(Duration) < 0.000001f ? Particle::ParticleDuration(instance) : Duration;
  // The reload is forced because a component left from an earlier use may hold old systems and
  // times.
  if (RealTime) GetOrAdd<RealTimeParticle>(instance).Load(true);
  if (Rewind) GetOrAdd<RewindParticle>(instance).Load(true);
  if (!hasScaleData_) {
    hasScaleData_ = true;
    for (const Ref<ParticleSystem>& system : Particles) {
      scaleData_.push_back({Ref<Engine::Transform>(&system->GetTransform()), system->GetTransform().LocalScale()});
    }
  }
  // hasScaleData_ is true by now, so AdapterScale does not call back into Spawn.
  AdapterScale();
  instance.SetActive(false);
}

void ParticleSpawner::Play() {
  if (!Template) return;
  Spawn();
  if (!Owner().ActiveSelf()) Owner().SetActive(true);
  // The activation above may have played already; the instance is this spawner's either way.
  SceneObject* instance = Instance.Get();
  if (!instance) return;
  instance->GetTransform().SetLocalPosition(Vector3::zero);
  // Switching off and on again makes the activation hooks of the instance run even when it was
  // already active, which is what restarts a replay.
  instance->SetActive(false);
  instance->SetActive(true);
  // A duration of -1 (all looping) or 0 schedules nothing, so such an effect stays until it is
  // stopped.
  if (ParticleDuration > 0 && AutoDeSpawn) {
    // A replay replaces the pending give-back. For a 2 s effect replayed after 1.5 s, the old one
    // would end it at 2.1 s; the new one runs at 3.6 s.
    StopRoutine(deSpawnAction_);
    const Ref<ParticleSpawner> self(this);
    deSpawnAction_ = Extension::ScheduleExtension::ExecuteDelay(
        this,
        [self] {
          // The flag is read when the delay ends, not when it is scheduled, so a change made in
          // between counts.
          if (ParticleSpawner* spawner = self.Get()) spawner->DeSpawn(spawner->AutoDeSpawnParticleSpawner);
        },
        ParticleDuration + DeSpawnDelay);
  }
}

// The pending give-back is cancelled first, or it could later hit the spawner in its next use.
void ParticleSpawner::Stop() {
  StopRoutine(deSpawnAction_);
  deSpawnAction_ = {};
  DeSpawn(AutoDeSpawnParticleSpawner);
}

void ParticleSpawner::DeSpawn(bool deSpawnSpawaner) {
  if (OwnsInstance()) EntityPool().DeSpawn(Instance.Get(), false);
  Instance = nullptr;
  Particles.clear();
  if (deSpawnSpawaner) {
    Template = nullptr;
    // This comes last: the spawner has dropped its instance and Template before it returns to the
    // pool.
    EntityPool().DeSpawn(this, false);
  }
}

void ParticleSpawner::Clear() {
  for (const Ref<ParticleSystem>& system : Particles) {
    if (ParticleSystem* live = system.Get()) live->Clear();
  }
}

void ParticleSpawner::ClearTrail() {
  for (const Ref<TrailRenderer>& trail : TrailRenderers) {
    if (TrailRenderer* live = trail.Get()) live->Clear();
  }
  for (const Ref<LineRenderer>& line : LineRenderers) {
    if (LineRenderer* live = line.Get()) live->SetPositions({});
  }
}

void ParticleSpawner::SetEmission(bool enabled) {
  for (const Ref<ParticleSystem>& system : Particles) {
    if (ParticleSystem* live = system.Get()) live->emission.enabled = enabled;
  }
}

void ParticleSpawner::FadeIn(float time) {
  // Play reads this flag to decide on the give-back, so it must be cleared first.
  AutoDeSpawn = false;
  Play();
  StopRoutine(fadeAction_);
  const Ref<ParticleSpawner> self(this);
  fadeAction_ = Extension::ScheduleExtension::ExecuteDelay(
      this,
      [self] {
        if (ParticleSpawner* spawner = self.Get()) spawner->SetEmission(true);
      },
      time);
}

void ParticleSpawner::FadeOut(float time) {
  if (Particles.empty()) return;
  // Both fades share one handle, so a fade out replaces a fade in that is still waiting, and the
  // reverse.
  StopRoutine(fadeAction_);
  const Ref<ParticleSpawner> self(this);
  fadeAction_ = Extension::ScheduleExtension::ExecuteDelay(
      this,
      [self] {
        if (ParticleSpawner* spawner = self.Get()) spawner->SetEmission(false);
      },
      time);
}

void ParticleSpawner::SetScale(float scale) {
  ScaleValue = scale;
  ScaleVector = Vector3::one;
  AdapterScale();
}

void ParticleSpawner::SetScale(const Vector3& scale) {
  ScaleVector = scale;
  ScaleValue = 1;
  AdapterScale();
}

// Scales are computed from the recorded ones, so repeated calls do not add up. A recorded (1, 2,
// 1) with ScaleVector (2, 1, 1) and ScaleValue 0.5 becomes (1, 1, 0.5).
void ParticleSpawner::AdapterScale() {
  if (!hasScaleData_) Spawn();
  for (const ScaleData& record : scaleData_) {
    if (Engine::Transform* transform = record.Transform.Get()) {
      const Vector3& begin = record.BeginScale;
      transform->SetLocalScale(Vector3{begin.x * ScaleVector.x, begin.y * ScaleVector.y, begin.z * ScaleVector.z} *
                               ScaleValue);
    }
  }
}

// Old particles are cleared before the new play starts. Trails are cleared after it, because Play
// may just have filled the lists that ClearTrail walks.
void ParticleSpawner::OnEnable() {
  if (AutoClear) Clear();
  if (AutoPlay) Play();
  if (ClearTrailOnEnable) ClearTrail();
}

void ParticleSpawner::OnDisable() {
  if (ClearTrailOnEnable) ClearTrail();
}

// Describes the designer settings with Play and Stop; run-time state such as Instance stays out.
void Describe(TypeBuilder<ParticleSpawner>& type) {
  type.Name("ParticleSpawner", "Zyn.Particle")
      .Module("Zyn")
      .Base<Behaviour>()
      .Field("Template", &ParticleSpawner::Template)
      .Field("Duration", &ParticleSpawner::Duration)
      .Field("RealTime", &ParticleSpawner::RealTime)
      .Field("AutoPlay", &ParticleSpawner::AutoPlay)
      .Field("AutoClear", &ParticleSpawner::AutoClear)
      .Field("AutoDeSpawn", &ParticleSpawner::AutoDeSpawn)
      .Field("Rewind", &ParticleSpawner::Rewind)
      .Field("ScaleVector", &ParticleSpawner::ScaleVector)
      .Field("ScaleValue", &ParticleSpawner::ScaleValue)
      .Field("ClearTrailOnEnable", &ParticleSpawner::ClearTrailOnEnable)
      .Method("Play", &ParticleSpawner::Play)
      .Method("Stop", &ParticleSpawner::Stop);
}

void Describe(TypeBuilder<ParticleScaler>& type) {
  type.Name("ParticleScaler", "Zyn.Particle")
      .Module("Zyn")
      .Base<Component>()
      .Field("ScaleVector", &ParticleScaler::ScaleVector)
      .Field("ScaleValue", &ParticleScaler::ScaleValue);
}

}  // namespace Zyn::Particle
