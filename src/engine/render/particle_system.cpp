/*
 * Simulates particles on the CPU and draws them as camera-facing quads in one mesh. Each frame
 * OnFrame calls Step, which moves and ages the particles, then advances the emission clock and
 * calls Spawn for those due; Collect turns the living ones into quads. playing_ and emitting_ let
 * Step emit, while paused_ freezes it altogether, so particles already out live on after a plain
 * Stop. Random numbers come from one seeded state per system, so the order of draws decides how an
 * effect looks.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "core/maths/mathf.h"
#include "engine/render/frame_plan.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace Engine {

namespace {

uint32_t seedSequence = 0x9e3779b9u;

uint32_t NextSeed() {
  // Unsigned overflow wraps, which the sequence relies on. It starts from the same value in each
  // run, so automatic seeds repeat when systems restart in the same order.
  seedSequence = seedSequence * 1664525u + 1013904223u;
  return seedSequence;
}

// An empty curve counts as 0 and is not evaluated.
float CurveValue(const AnimationCurve& curve, float time) { return curve.Length() == 0 ? 0.f : curve.Evaluate(time); }

}  // namespace

// `time` is the position along the curves and `blend` the position between min and max: constants
// 2 and 4 with blend 0.25 give 2.5. The single modes read the max member, and curveMultiplier
// scales curves but not constants. The last return covers a mode outside the enum.
float MinMaxCurve::Evaluate(float time, float blend) const {
  switch (mode) {
    case ParticleSystemCurveMode::Constant: return constantMax;
    case ParticleSystemCurveMode::Curve: return CurveValue(curveMax, time) * curveMultiplier;
    case ParticleSystemCurveMode::TwoCurves:
      return Mathf::Lerp(CurveValue(curveMin, time), CurveValue(curveMax, time), blend) * curveMultiplier;
    case ParticleSystemCurveMode::TwoConstants: return Mathf::Lerp(constantMin, constantMax, blend);
  }
  return constantMax;
}

// Works as MinMaxCurve does: `time` runs along a gradient, `blend` mixes min with max, and the
// single modes read the max member.
Core::Color MinMaxGradient::Evaluate(float time, float blend) const {
  switch (mode) {
    case ParticleSystemGradientMode::Color: return colorMax;
    case ParticleSystemGradientMode::Gradient: return gradientMax.Evaluate(time);
    case ParticleSystemGradientMode::TwoColors: return Core::Color::Lerp(colorMin, colorMax, blend);
    case ParticleSystemGradientMode::TwoGradients:
      return Core::Color::Lerp(gradientMin.Evaluate(time), gradientMax.Evaluate(time), blend);
  }
  return colorMax;
}

void Describe(TypeBuilder<MinMaxCurve>& type) {
  type.Name("MinMaxCurve", "Engine")
      .Module("Engine")
      .Field("mode", &MinMaxCurve::mode)
      .Field("constantMin", &MinMaxCurve::constantMin)
      .Field("constantMax", &MinMaxCurve::constantMax)
      .Field("curveMin", &MinMaxCurve::curveMin)
      .Field("curveMax", &MinMaxCurve::curveMax)
      .Field("curveMultiplier", &MinMaxCurve::curveMultiplier);
}

void Describe(TypeBuilder<MinMaxGradient>& type) {
  type.Name("MinMaxGradient", "Engine")
      .Module("Engine")
      .Field("mode", &MinMaxGradient::mode)
      .Field("colorMin", &MinMaxGradient::colorMin)
      .Field("colorMax", &MinMaxGradient::colorMax)
      .Field("gradientMin", &MinMaxGradient::gradientMin)
      .Field("gradientMax", &MinMaxGradient::gradientMax);
}

ParticleSystem::ParticleSystem() {
  SetSharedMaterial(DefaultMaterial());
  shadowCastingMode = ShadowCastingMode::Off;
}
ParticleSystem::~ParticleSystem() = default;

// Builds the material on the first call and shares it between systems afterwards. The texture and
// the shared_ptr are allocated with new and never deleted, so the material behind the returned Ref
// lives as long as the process.
Ref<Engine::Material> ParticleSystem::DefaultMaterial() {
  static const auto* material = [] {
    static auto* texture = new Texture(64, 64, TextureFormat::RGBA32, true);
    texture->name = "Default-Particle";
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        // Maps pixel centres to the range -1 to 1: x = 0 gives -0.984 and x = 63 gives 0.984, so
        // the disc is centred between pixels 31 and 32.
        const float dx = (float(x) + 0.5f) / 32 - 1, dy = (float(y) + 0.5f) / 32 - 1;
        const float d = std::sqrt(dx * dx + dy * dy);
        const float a = Mathf::Clamp01(1 - d);
        // A smooth fall-off from the centre to the edge: halfway out a = 0.5, so alpha is 0.25 * 2
        // = 0.5, stored as 128. Beyond the radius the clamp has made `a` 0, so the corners are
        // transparent.
        texture->SetPixel32(x, y, {255, 255, 255, uint8_t(std::lround(a * a * (3 - 2 * a) * 255))});
      }
    }
    texture->Apply();
    auto* made = new std::shared_ptr<Engine::Material>(std::make_shared<Engine::Material>("Particles/Alpha"));
    (*made)->name = "Default-Particle";
    (*made)->SetMainTexture(texture);
    return made;
  }();
  return Ref<Engine::Material>(material->get());
}

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  // The search has to yield this system as well, since `f` is not called for it separately.
  for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>(true)) f(*system);
}

// An xorshift step, then the top 24 bits scaled to the range from 0 up to but not including 1. A
// float holds 24 bits exactly, so the result never rounds up to 1.
float ParticleSystem::Random() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return float(state_ >> 8) / float(1 << 24);
}

void ParticleSystem::Restart() {
  particles_.clear();
  time_ = 0;
  age_ = 0;
  emitDebt_ = 0;
  // Forgets the old position, so a move made before the restart emits nothing by distance.
  hasLastPosition_ = false;
  const uint32_t seed = useAutoRandomSeed ? NextSeed() : randomSeed;
  // A zero state would stay zero through every xorshift, so seed 0 is replaced.
  state_ = seed ? seed : 0x2545f491u;
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  // Enabling starts the effect afresh, dropping particles left from before; without playOnAwake
  // the earlier state is kept.
  if (main.playOnAwake) {
    Restart();
    playing_ = true;
    paused_ = false;
    emitting_ = true;
  }
}

void ParticleSystem::OnDisable() { Renderer::OnDisable(); }

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& system) {
    // Only a system neither playing nor paused starts over. One that is paused, also by Simulate,
    // goes on from where it stands.
    if (!system.playing_ && !system.paused_) system.Restart();
    if (!system.playing_ && !system.emitting_ && !system.paused_) system.age_ = 0;
    system.playing_ = true;
    system.paused_ = false;
    system.emitting_ = true;
  });
}

void ParticleSystem::Pause(bool withChildren) {
  // The other flags and the clock are untouched, so Play can resume.
  ForEach(withChildren, [](ParticleSystem& system) { system.paused_ = true; });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
  ForEach(withChildren, [&](ParticleSystem& system) {
    // Ends emission and resets the clock. Particles already out keep moving until they expire,
    // unless the behaviour asks to clear them.
    system.playing_ = false;
    system.paused_ = false;
    system.emitting_ = false;
    system.time_ = 0;
    system.age_ = 0;
    if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) system.particles_.clear();
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& system) { system.particles_.clear(); });
}

// Runs the effect forward by `seconds` and leaves it paused there. paused_ must be cleared first,
// because Step does nothing while it is set.
void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart, bool fixedTimeStep) {
  ForEach(withChildren, [&](ParticleSystem& system) {
    if (restart) system.Restart();
    system.paused_ = false;
    system.playing_ = true;
    system.emitting_ = true;
    float left = std::max(0.f, seconds);
    if (fixedTimeStep) {
      const float step = 1.f / 60.f;
      // Runs in sixtieths with a shorter last step: 0.04 s becomes two full steps and one of about
      // 0.0067 s. The small threshold keeps a rounding remainder from causing another step.
      while (left > 1e-6f) {
        system.Step(std::min(step, left));
        left -= step;
      }
    } else {
      system.Step(left);
    }
    system.paused_ = true;
  });
}

// Negative, infinite and NaN times become 0.
void ParticleSystem::SetTime(float time) { time_ = std::max(0.f, std::isfinite(time) ? time : 0.f); }

bool ParticleSystem::IsAlive(bool withChildren) const {
  // A system that has stopped emitting still counts as alive while it has particles.
  if (IsEmitting() || !particles_.empty()) return true;
  if (!withChildren) return false;
  for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>(true))
    if (system != this && (system->IsEmitting() || !system->particles_.empty())) return true;
  return false;
}

int ParticleSystem::GetParticles(std::span<Particle> particles) const {
  const size_t count = std::min(particles.size(), particles_.size());
  std::copy_n(particles_.begin(), count, particles.begin());
  return int(count);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles, int count) {
  // Clamping keeps the range within the span. The new particles replace all the old ones, and
  // maxParticles is not applied here.
  count = std::clamp(count, 0, int(particles.size()));
  particles_.assign(particles.begin(), particles.begin() + count);
}

// Also works on a stopped system: OnFrame keeps stepping while there are particles, even with
// playing_ false.
void ParticleSystem::Emit(int count) {
  const bool wasEmitting = emitting_;
  Spawn(std::max(0, count));
  emitting_ = wasEmitting;
}

// Adds up to `count` particles, stopping at maxParticles. `span` is the stretch of time their
// births are spread over and `ageFirst` an age added to each, so particles due within a step start
// out already moved. The order of the Random calls is part of the result: a new or moved call
// changes what a fixed seed produces.
void ParticleSystem::Spawn(int count, float span, float ageFirst) {
  const Transform& transform = GetTransform();
  const bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
  // Start values given as curves are read at this point of the cycle, so Step sets time_ before it
  // spawns.
  const float cycle = main.duration > 0 ? Mathf::Clamp01(time_ / main.duration) : 0;
  for (int i = 0; i < count && int(particles_.size()) < std::max(main.maxParticles, 0); ++i) {
    Particle p;
    // Gives 24 random bits, which Collect splits into the low 16 for size and the high 8 for
    // colour.
    p.randomSeed = uint32_t(Random() * 16777216.f);
    Vector3 direction = Vector3::up;
    Vector3 offset;
    if (shape.enabled) {
      // All three are drawn whatever the shape, so switching shape type does not shift the later
      // draws.
      const float u = Random(), v = Random(), w = Random();
      switch (shape.shapeType) {
        case ParticleSystemShapeType::Sphere:
        case ParticleSystemShapeType::Hemisphere: {
          // An even height between -1 and 1 with an even angle spreads directions evenly over the
          // sphere, without crowding at the poles.
          const float z = 1 - 2 * u, r = std::sqrt(std::max(0.f, 1 - z * z)), a = 2 * Mathf::PI * v;
          direction = {r * std::cos(a), z, r * std::sin(a)};
          // Folds the lower half up before the offset is taken from the direction, so both lie in
          // the upper half.
          if (shape.shapeType == ParticleSystemShapeType::Hemisphere) direction.y = std::abs(direction.y);
          // The cube root fills the volume evenly: w = 0.125 gives half the radius, which encloses
          // an eighth of the volume.
          offset = direction * (shape.radius * std::cbrt(w));
          break;
        }
        case ParticleSystemShapeType::Cone: {
          const float a = 2 * Mathf::PI * u, r = std::sqrt(v);
          // The limit of 89 degrees keeps the tangent finite.
          const float spread = std::tan(Mathf::Clamp(shape.angle, 0, 89) * Mathf::Deg2Rad);
          offset = {std::cos(a) * r * shape.radius, 0, std::sin(a) * r * shape.radius};
          // The lean grows with the distance from the axis: straight up at the centre, the full
          // angle at the rim. With 45 degrees `spread` is 1, so at r = 1 the sideways and upward
          // parts are equal.
          direction = Vector3{std::cos(a) * r * spread, 1, std::sin(a) * r * spread}.Normalized();
          break;
        }
        case ParticleSystemShapeType::Box:
          offset = Vector3::Scale({u - 0.5f, v - 0.5f, w - 0.5f}, shape.scale);
          direction = Vector3::up;
          break;
        case ParticleSystemShapeType::Circle: {
          // The square root fills the disc evenly: v = 0.25 gives half the radius, which encloses
          // a quarter of the area.
          const float a = 2 * Mathf::PI * u, r = std::sqrt(v) * shape.radius;
          offset = {std::cos(a) * r, 0, std::sin(a) * r};
          direction = Vector3{std::cos(a), 0, std::sin(a)};
          break;
        }
      }
    }
    // Random() is an argument, so a number is drawn even when the mode ignores it, and changing
    // one curve's mode leaves the other values alone.
    const float speed = main.startSpeed.Evaluate(cycle, Random());
    p.velocity = direction * speed;
    p.position = offset;
    // World particles are converted once, at birth, and no longer follow the object. Local ones
    // stay in its space and are converted when drawn.
    if (world) {
      p.position = transform.TransformPoint(offset);
      p.velocity = transform.TransformDirection(p.velocity);
    }
    // The floor keeps startLifetime above zero, as Collect divides by it.
    p.startLifetime = std::max(main.startLifetime.Evaluate(cycle, Random()), 1e-3f);
    p.remainingLifetime = p.startLifetime;
    p.startSize = main.startSize.Evaluate(cycle, Random());
    p.rotation = main.startRotation.Evaluate(cycle, Random());
    p.startColor = Color32(main.startColor.Evaluate(cycle, Random()));
    // Spaces births evenly, oldest first: two particles over 0.1 s get ages 0.075 and 0.025.
    // Without this, those of one step would leave in a clump.
    const float age = ageFirst + (count > 0 ? span * (float(count - i) - 0.5f) / float(count) : 0.f);
    p.remainingLifetime -= age;
    p.position += p.velocity * age;
    // Already expired by the end of its stretch, so it is never stored.
    if (p.remainingLifetime <= 0) continue;
    particles_.push_back(p);
  }
}

void ParticleSystem::Step(float seconds) {
  // Written as a negation so that NaN returns too.
  if (!(seconds > 0) || paused_) return;
  const Vector3 gravity{0, -9.81f, 0};
  // Move and age what is there.
  const float pull = main.gravityModifier.Evaluate(0);
  Vector3 fall = gravity * pull * seconds;
  // Local velocities are in the object's space, so gravity is turned into it to keep pulling down
  // in the world.
  if (main.simulationSpace == ParticleSystemSimulationSpace::Local)
    fall = GetTransform().InverseTransformDirection(fall);
  // Packs the survivors forward in place and in order; `kept` never passes the particle being
  // read.
  size_t kept = 0;
  for (Particle& p : particles_) {
    p.remainingLifetime -= seconds;
    if (p.remainingLifetime <= 0) continue;
    // Velocity changes before position, so the new speed carries this step: from rest, 0.1 s at
    // full gravity gives -0.981 and a drop of 0.0981.
    p.velocity += fall;
    p.position += p.velocity * seconds;
    p.rotation += p.angularVelocity * seconds;
    particles_[kept++] = p;
  }
  particles_.resize(kept);

  // Existing particles have been moved by now, so stopping emission does not freeze them. New ones
  // are added below and are not aged twice.
  if (!playing_ || !emitting_) return;
  const float delay = main.startDelay.Evaluate(0);
  const float before = age_;
  age_ += seconds;
  if (age_ < delay) return;
  // Times from here on count from the end of the delay; the max drops the part of the step that
  // fell within it.
  float from = std::max(before - delay, 0.f);
  float to = age_ - delay;
  const float duration = std::max(main.duration, 1e-3f);
  // Walk the cycle(s) the step covers: rate and bursts.
  while (from < to) {
    // With a duration of 5, a looping step from 4.9 to 5.1 runs twice: 4.9 to 5 in the first
    // cycle, then 0 to 0.1 in the next, where a burst at time 0 fires again.
    const float cycleStart = std::floor(from / duration) * duration;
    if (!main.loop && cycleStart >= duration) {
      emitting_ = false;
      if (particles_.empty()) playing_ = false;
      break;
    }
    const float end = std::min(to, cycleStart + duration);
    const float localFrom = from - cycleStart, localTo = end - cycleStart;
    time_ = localTo;
    if (emission.enabled) {
      // The fraction is carried over: at 10 a second, a step of 1/60 s adds about 0.167, so a
      // particle appears roughly every sixth step. Truncating without the carry would emit none.
      emitDebt_ += emission.rateOverTime.Evaluate(localTo / duration, Random()) * (localTo - localFrom);
      const int count = int(emitDebt_);
      emitDebt_ -= float(count);
      Spawn(count, localTo - localFrom);
      for (const ParticleBurst& burst : emission.bursts) {
        // The window includes its start but not its end, so a burst on the border of two steps
        // fires once. Its particles are aged by the time since the burst.
        if (burst.time >= localFrom && burst.time < localTo) Spawn(burst.count, 0, localTo - burst.time);
      }
    }
    from = end;
    // A single cycle ends here, but playing_ stays set until OnFrame finds the last particle gone.
    if (end >= cycleStart + duration && !main.loop) {
      emitting_ = false;
      time_ = duration;
      break;
    }
  }
  if (emission.enabled && emission.rateOverDistance.Evaluate(0) > 0) {
    const Vector3 here = GetTransform().Position();
    // The first pass only records the position, having nothing to measure from. Later, at 2 per
    // unit, a move of 0.75 adds 1.5: one particle now, and 0.5 kept in the debt shared with the
    // rate over time.
    if (hasLastPosition_) {
      emitDebt_ += Vector3::Distance(here, lastPosition_) * emission.rateOverDistance.Evaluate(0);
      const int count = int(emitDebt_);
      emitDebt_ -= float(count);
      Spawn(count);
    }
    lastPosition_ = here;
    hasLastPosition_ = true;
  }
}

void ParticleSystem::OnFrame() {
  // Stopped systems are stepped until their last particle is gone.
  if (!playing_ && particles_.empty()) return;
  Step(Engine::Time::DeltaTime() * std::max(main.simulationSpeed, 0.f));
  if (!emitting_ && particles_.empty()) playing_ = false;
}

Core::Bounds ParticleSystem::LocalBounds() const {
  if (particles_.empty()) return {};
  const bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
  const Transform& transform = GetTransform();
  Vector3 low = Vector3::positiveInfinity, high = Vector3::negativeInfinity;
  float size = 0;
  for (const Particle& p : particles_) {
    // Bounds are in local space, so world particles are brought back into it.
    const Vector3 at = world ? transform.InverseTransformPoint(p.position) : p.position;
    low = Vector3::Min(low, at);
    high = Vector3::Max(high, at);
    size = std::max(size, std::abs(p.startSize));
  }
  Core::Bounds bounds = Core::Bounds::FromMinMax(low, high);
  // Positions are quad centres, so the box is grown by the largest start size to take in their
  // corners.
  bounds.Expand(size * 1.5f);
  return bounds;
}

void ParticleSystem::Collect(DrawQueue& queue) {
  if (queue.shadowPass) return;
  const Engine::Material* material = MaterialAt(0);
  if (!material) return;
  const bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
  // Rebuilds the quads for the view being collected, since they turn with its direction.
  const Matrix4x4& toWorld = GetTransform().LocalToWorldMatrix();
  // Billboards: the quad's axes are the camera's right and up, taken from the direction to the camera.
  const Vector3 forward = queue.viewForward.SqrMagnitude() > 0 ? queue.viewForward : Vector3::forward;
  Vector3 right = Vector3::Cross(Vector3::up, forward).Normalized();
  // Looking straight up or down makes the cross product zero, so a fixed axis stands in.
  if (right.SqrMagnitude() == 0) right = Vector3::right;
  const Vector3 up = Vector3::Cross(forward, right).Normalized();
  std::vector<Vector3> vertices;
  std::vector<Color32> colors;
  std::vector<Vector2> uv;
  std::vector<Vector3> normals;
  std::vector<uint32_t> triangles;
  vertices.reserve(particles_.size() * 4);
  for (const Particle& p : particles_) {
    // Runs from 0 at birth to 1 at death: 1.5 s left of 2 s gives 0.25.
    const float life = 1 - Mathf::Clamp01(p.remainingLifetime / p.startLifetime);
    float size = p.startSize;
    // The blend comes from the particle's stored seed, so it stays the same from frame to frame
    // instead of flickering.
    if (sizeOverLifetime.enabled) size *= sizeOverLifetime.size.Evaluate(life, float(p.randomSeed & 0xffff) / 65535.f);
    Color color = Color(p.startColor);
    if (colorOverLifetime.enabled) {
      const Color over = colorOverLifetime.color.Evaluate(life, float(p.randomSeed >> 16) / 255.f);
      color = {color.r * over.r, color.g * over.g, color.b * over.b, color.a * over.a};
    }
    // Vertices are in world space for both simulation spaces; the item below is given no matrix.
    const Vector3 center = world ? p.position : toWorld.MultiplyPoint3x4(p.position);
    const float angle = p.rotation * Mathf::Deg2Rad;
    // The two half-length axes turn together, so centre plus or minus both gives a square with
    // sides of `size`.
    const Vector3 r = (right * std::cos(angle) + up * std::sin(angle)) * (size * 0.5f);
    const Vector3 u = (up * std::cos(angle) - right * std::sin(angle)) * (size * 0.5f);
    const uint32_t base = uint32_t(vertices.size());
    vertices.insert(vertices.end(), {center - r - u, center + r - u, center + r + u, center - r + u});
    const Color32 c(color);
    colors.insert(colors.end(), {c, c, c, c});
    uv.insert(uv.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    normals.insert(normals.end(), {-forward, -forward, -forward, -forward});
    // Both triangles run clockwise as the camera sees them, and the normals point back at it.
    triangles.insert(triangles.end(), {base, base + 3, base + 2, base, base + 2, base + 1});
  }
  // Emptied before refilling, as the number of quads changes between calls.
  quads_.Clear();
  quads_.SetVertices(std::move(vertices));
  quads_.SetNormals(std::move(normals));
  quads_.SetColors(std::move(colors));
  quads_.SetUv(std::move(uv));
  quads_.SetTriangles(std::move(triangles));
  DrawItem item;
  // A pointer to the member, so the mesh outlives this call; the next Collect overwrites it.
  item.mesh = &quads_;
  item.material = material;
  // A tint colour set on the material takes precedence over its main colour.
  item.tint = material->Properties().Has(ShaderProperty::TintColor()) ? material->GetColor(ShaderProperty::TintColor())
                                                                      : material->MainColor();
  item.castShadows = false;
  item.receiveShadows = false;
  item.sortingOrder = sortingOrder;
  queue.Add(item);
}

void Describe(TypeBuilder<ParticleBurst>& type) {
  type.Name("ParticleBurst", "Engine")
      .Module("Engine")
      .Field("time", &ParticleBurst::time)
      .Field("count", &ParticleBurst::count);
}

void Describe(TypeBuilder<ParticleSystem::MainModule>& type) {
  using M = ParticleSystem::MainModule;
  type.Name("MainModule", "Engine.ParticleSystem")
      .Module("Engine")
      .Field("duration", &M::duration)
      .Field("loop", &M::loop)
      .Field("startDelay", &M::startDelay)
      .Field("startLifetime", &M::startLifetime)
      .Field("startSpeed", &M::startSpeed)
      .Field("startSize", &M::startSize)
      .Field("startRotation", &M::startRotation)
      .Field("startColor", &M::startColor)
      .Field("gravityModifier", &M::gravityModifier)
      .Field("simulationSpace", &M::simulationSpace)
      .Field("simulationSpeed", &M::simulationSpeed)
      .Field("playOnAwake", &M::playOnAwake)
      .Field("maxParticles", &M::maxParticles);
}

void Describe(TypeBuilder<ParticleSystem::EmissionModule>& type) {
  using M = ParticleSystem::EmissionModule;
  type.Name("EmissionModule", "Engine.ParticleSystem")
      .Module("Engine")
      .Field("enabled", &M::enabled)
      .Field("rateOverTime", &M::rateOverTime)
      .Field("rateOverDistance", &M::rateOverDistance)
      .Field("bursts", &M::bursts);
}

void Describe(TypeBuilder<ParticleSystem::ShapeModule>& type) {
  using M = ParticleSystem::ShapeModule;
  type.Name("ShapeModule", "Engine.ParticleSystem")
      .Module("Engine")
      .Field("enabled", &M::enabled)
      .Field("shapeType", &M::shapeType)
      .Field("radius", &M::radius)
      .Field("angle", &M::angle)
      .Field("scale", &M::scale);
}

void Describe(TypeBuilder<ParticleSystem::ColorOverLifetimeModule>& type) {
  using M = ParticleSystem::ColorOverLifetimeModule;
  type.Name("ColorOverLifetimeModule", "Engine.ParticleSystem")
      .Module("Engine")
      .Field("enabled", &M::enabled)
      .Field("color", &M::color);
}

void Describe(TypeBuilder<ParticleSystem::SizeOverLifetimeModule>& type) {
  using M = ParticleSystem::SizeOverLifetimeModule;
  type.Name("SizeOverLifetimeModule", "Engine.ParticleSystem")
      .Module("Engine")
      .Field("enabled", &M::enabled)
      .Field("size", &M::size);
}

// The modules are registered as whole fields, with their members listed in the overloads above.
// particleCount and isPlaying have a getter alone, so they are read-only here, while time goes
// through SetTime and its checks.
void Describe(TypeBuilder<ParticleSystem>& type) {
  type.Name("ParticleSystem", "Engine")
      .Module("Engine")
      .Base<Renderer>()
      .Field("main", &ParticleSystem::main)
      .Field("emission", &ParticleSystem::emission)
      .Field("shape", &ParticleSystem::shape)
      .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
      .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
      .Field("useAutoRandomSeed", &ParticleSystem::useAutoRandomSeed)
      .Field("randomSeed", &ParticleSystem::randomSeed)
      .Property("time", &ParticleSystem::Time, &ParticleSystem::SetTime)
      .Property("particleCount", &ParticleSystem::ParticleCount)
      .Property("isPlaying", &ParticleSystem::IsPlaying)
      .Method("Play", &ParticleSystem::Play, {"withChildren"})
      .Method("Pause", &ParticleSystem::Pause, {"withChildren"})
      .Method("Clear", &ParticleSystem::Clear, {"withChildren"});
}

}  // namespace Engine
