#pragma once

// A particle system: emits camera-facing quads that fly, fade and shrink, drawn blended with its material
// ("Particles/Alpha" with a soft round texture unless set). It simulates in its frame hook by the scaled frame time
// times `main.simulationSpeed`.
//
// Playing: `Play` starts (or resumes) emission and simulation; `Stop` ends emission and, with StopEmittingAndClear,
// removes the particles; `Pause` freezes everything; `Simulate` jumps forward and leaves the system paused. A system
// whose `main.playOnAwake` is set restarts each time its object becomes active. `withChildren` applies a call to the
// particle systems of the object's descendants too. Random numbers come from `randomSeed` (or, with
// `useAutoRandomSeed`, a seed drawn at each restart from a sequence that is the same in every run).

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/maths/color.h"
#include "core/maths/color32.h"
#include "core/maths/curve.h"
#include "core/maths/gradient.h"
#include "core/maths/vector3.h"
#include "core/type_builder.h"
#include "engine/fwd.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Engine {

enum class ParticleSystemCurveMode : uint8_t { Constant = 0, Curve = 1, TwoCurves = 2, TwoConstants = 3 };
REFLECT_ENUM(ParticleSystemCurveMode, Constant, Curve, TwoCurves, TwoConstants);

/// A value that may vary over a system's (or a particle's) life and between particles.
struct MinMaxCurve {
  ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
  float constantMin = 0;
  /// The single constant in mode Constant.
  float constantMax = 0;
  AnimationCurve curveMin;
  /// The single curve in mode Curve.
  AnimationCurve curveMax;
  float curveMultiplier = 1;

  MinMaxCurve() = default;
  MinMaxCurve(float constant) : constantMax(constant) {}
  MinMaxCurve(float min, float max) : mode(ParticleSystemCurveMode::TwoConstants), constantMin(min), constantMax(max) {}
  float Constant() const { return constantMax; }
  /// The value at `time` (0..1 of the range the curve spans), `blend` (0..1) choosing between min and max.
  float Evaluate(float time, float blend = 1) const;

  REFLECT(MinMaxCurve);
};

enum class ParticleSystemGradientMode : uint8_t { Color = 0, Gradient = 1, TwoColors = 2, TwoGradients = 3 };
REFLECT_ENUM(ParticleSystemGradientMode, Color, Gradient, TwoColors, TwoGradients);

struct MinMaxGradient {
  ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
  Core::Color colorMin = Core::Color::white;
  /// The single colour in mode Color.
  Core::Color colorMax = Core::Color::white;
  Core::Gradient gradientMin;
  Core::Gradient gradientMax;

  MinMaxGradient() = default;
  MinMaxGradient(Core::Color color) : colorMax(color) {}
  MinMaxGradient(Core::Color min, Core::Color max)
      : mode(ParticleSystemGradientMode::TwoColors), colorMin(min), colorMax(max) {}
  Core::Color Evaluate(float time, float blend = 1) const;

  REFLECT(MinMaxGradient);
};

enum class ParticleSystemSimulationSpace : uint8_t { Local = 0, World = 1 };
enum class ParticleSystemShapeType : uint8_t { Sphere = 0, Hemisphere = 1, Cone = 4, Box = 5, Circle = 10 };
enum class ParticleSystemStopBehavior : uint8_t { StopEmittingAndClear = 0, StopEmitting = 1 };
REFLECT_ENUM(ParticleSystemSimulationSpace, Local, World);
REFLECT_ENUM(ParticleSystemShapeType, Sphere, Hemisphere, Cone, Box, Circle);
REFLECT_ENUM(ParticleSystemStopBehavior, StopEmittingAndClear, StopEmitting);

/// One particle, as `GetParticles` and `SetParticles` exchange them.
struct Particle {
  Vector3 position;
  Vector3 velocity;
  float startLifetime = 1;
  float remainingLifetime = 1;
  float startSize = 1;
  Color32 startColor{255, 255, 255, 255};
  /// Degrees about the view axis.
  float rotation = 0;
  float angularVelocity = 0;
  uint32_t randomSeed = 0;
};

struct ParticleBurst {
  float time = 0;
  int count = 10;
  friend bool operator==(const ParticleBurst&, const ParticleBurst&) = default;
  REFLECT(ParticleBurst);
};

class ParticleSystem : public Renderer {
 public:
  ParticleSystem();
  ~ParticleSystem() override;

  struct MainModule {
    /// Seconds of one cycle.
    float duration = 5;
    bool loop = true;
    MinMaxCurve startDelay{0.f};
    MinMaxCurve startLifetime{5.f};
    MinMaxCurve startSpeed{5.f};
    MinMaxCurve startSize{1.f};
    MinMaxCurve startRotation{0.f};
    MinMaxGradient startColor;
    /// Times the world's gravity (9.81 down).
    MinMaxCurve gravityModifier{0.f};
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    float simulationSpeed = 1;
    bool playOnAwake = true;
    int maxParticles = 1000;
    REFLECT(MainModule);
  } main;

  struct EmissionModule {
    bool enabled = true;
    /// Particles a second.
    MinMaxCurve rateOverTime{10.f};
    /// Particles per world unit the system moves.
    MinMaxCurve rateOverDistance{0.f};
    std::vector<ParticleBurst> bursts;
    REFLECT(EmissionModule);
  } emission;

  struct ShapeModule {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float radius = 1;
    /// Degrees of the cone's opening.
    float angle = 25;
    Vector3 scale = Vector3::one;
    REFLECT(ShapeModule);
  } shape;

  struct ColorOverLifetimeModule {
    bool enabled = false;
    MinMaxGradient color;
    REFLECT(ColorOverLifetimeModule);
  } colorOverLifetime;

  struct SizeOverLifetimeModule {
    bool enabled = false;
    MinMaxCurve size{1.f};
    REFLECT(SizeOverLifetimeModule);
  } sizeOverLifetime;

  bool useAutoRandomSeed = true;
  uint32_t randomSeed = 0;

  void Play(bool withChildren = true);
  void Pause(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmittingAndClear);
  /// Removes every particle; emission and time go on.
  void Clear(bool withChildren = true);
  /// Runs the simulation `seconds` forward (from the start with `restart`), in steps of 1/60 s with
  /// `fixedTimeStep`, else in one step; leaves the system paused.
  void Simulate(float seconds, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);
  /// Emits `count` particles now.
  void Emit(int count);

  bool IsPlaying() const { return playing_ && !paused_; }
  bool IsPaused() const { return paused_; }
  bool IsStopped() const { return !playing_ && !paused_ && particles_.empty(); }
  bool IsEmitting() const { return playing_ && emitting_; }
  /// Whether it emits or has particles left (with its children).
  bool IsAlive(bool withChildren = true) const;
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  /// Seconds into the current cycle.
  float Time() const { return time_; }
  void SetTime(float time);
  /// Copies up to `particles.size()` particles out; returns how many.
  int GetParticles(std::span<Particle> particles) const;
  /// Replaces the particles with the first `count` of `particles`.
  void SetParticles(std::span<const Particle> particles, int count);

  /// Advances the simulation by `seconds` of its own time (what the frame hook calls).
  void Step(float seconds);

  Core::Bounds LocalBounds() const override;
  /// The material particles draw with when none is set: "Particles/Alpha" with a soft round texture.
  static Ref<Engine::Material> DefaultMaterial();

  // Hooks.
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  REFLECT(ParticleSystem);

 protected:
  void Collect(DrawQueue& queue) override;
  bool HasGeometry() const override { return !particles_.empty() && SharedMaterial(); }

 private:
  template <class F>
  void ForEach(bool withChildren, F&& f);
  void Restart();
  /// Emits `count` particles born over the last `span` seconds, so that each has lived its share of it.
  void Spawn(int count, float span = 0, float ageFirst = 0);
  float Random();

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool paused_ = false;
  bool emitting_ = false;
  float time_ = 0;
  float age_ = 0;  // seconds since the play started, delay included
  float emitDebt_ = 0;
  Vector3 lastPosition_;
  bool hasLastPosition_ = false;
  uint32_t state_ = 1;
  Engine::Mesh quads_;
};

}  // namespace Engine
