// The frame's drawing: culling, batching and the shadow map's fit, planned on the processor; the graphics device
// then carries the plan out.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <tuple>

#include "core/errors.h"
#include "core/maths/mathf.h"
#include "engine/render/camera.h"
#include "engine/render/canvas_draw_list.h"
#include "engine/render/display.h"
#include "engine/render/frame_plan.h"
#include "engine/render/graphics_device.h"
#include "engine/render/image_codec.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_quality.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/world_draw_list.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/system/log.h"

namespace Engine {

namespace {

// Casters whose bottom lies higher above the ground than this throw no contact shadow.
constexpr float ContactShadowReach = 8;
// Nor do casters wider than this (half their width), in world units.
constexpr float ContactShadowWidest = 4;

struct FrameState {
  uint64_t frame = 0;
  FrameStats stats;
  CanvasDrawList overlay;
  WorldDrawList world;
  std::vector<std::pair<int, std::function<void(CanvasDrawList&)>>> overlaySources;  // by layer, stable
  std::vector<std::function<void(WorldDrawList&)>> worldSources;
  FramePlan plan;
  DrawQueue queue;
  // Lists of the frame's planning, kept with their room from frame to frame.
  std::vector<const DrawItem*> casters, opaque, blended;
  std::vector<float> distance;
  std::vector<Renderer*> renderers;
  std::vector<Camera*> cameras;
  // The wall clock at the end of the last frame drawn, for the frame-time watch.
  std::chrono::steady_clock::time_point lastFrame;
  bool drawnBefore = false;
};

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) * 1e-6;
}

/// FNV-1a over raw bytes, taken eight at a time (the tail one at a time): it tells states apart, no more.
void Mix(uint64_t& hash, const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    uint64_t word = 0;
    std::memcpy(&word, bytes + i, 8);
    hash = (hash ^ word) * 1099511628211ull;
  }
  for (; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
}

/// The side of the shadow map for a screen of this width on the middle tier: a texel of it about a pixel wide where
/// the map spreads over the view, never above the scene's own setting.
int ScreenShadowResolution(int screenWidth) {
  int side = 512;
  while (side < screenWidth && side < 4096) side *= 2;
  return std::min(side, std::clamp(RenderSettings::shadowResolution, 512, 4096));
}

/// A contact shadow for a caster with these world bounds, lit from `towardLight`; false when it casts none (too
/// small, too wide or flat, or too high above the ground).
bool ContactShadowOf(const Core::Bounds& bounds, const Vector3& towardLight, float strength, ContactShadow& shadow) {
  const Vector3 c = bounds.center, e = bounds.extents;
  const float ground = RenderQuality::contactShadowGround;
  const float height = c.y - e.y - ground;
  const float radius = std::max(e.x, e.z);
  if (height < -0.5f || height > ContactShadowReach || radius < 0.05f) return false;
  // The ground itself, a dock or a wide slab would darken what lies on it: only things that stand on the ground cast.
  if (radius > ContactShadowWidest || (radius > 1.5f && e.y < radius * 0.15f)) return false;
  // A sun low over the horizon would stretch the disc without end: it falls no flatter than 30 degrees.
  Vector3 light = towardLight;
  if (light.y < 0.5f) {
    const float flat = std::sqrt(light.x * light.x + light.z * light.z);
    light = flat > 1e-4f ? Vector3{light.x / flat * 0.866f, 0.5f, light.z / flat * 0.866f} : Vector3::up;
  }
  const float toGround = (c.y - ground) / light.y;
  shadow.center = {c.x - light.x * toGround, ground + 0.02f, c.z - light.z * toGround};
  const float across = std::sqrt(light.x * light.x + light.z * light.z);
  const Vector3 along = across > 1e-4f ? Vector3{-light.x / across, 0, -light.z / across} : Vector3{1, 0, 0};
  const float stretch = e.y * across / light.y;
  shadow.axisX = along * (radius * 1.1f + stretch * 0.5f);
  shadow.axisZ = Vector3{-along.z, 0, along.x} * (radius * 1.1f);
  shadow.darkness = strength * 0.6f * (1 - std::max(height, 0.f) / ContactShadowReach);
  return shadow.darkness > 0.01f;
}

FrameState& State() {
  static auto* state = new FrameState;
  return *state;
}

bool InMask(int mask, int layer) { return ((uint32_t(mask) >> uint32_t(layer & 31)) & 1u) != 0; }

Vector3 CenterOf(const DrawItem& item) { return item.matrix.MultiplyPoint3x4(item.mesh->LocalBounds().center); }

bool SameBatch(const Batch& batch, const DrawItem& item) {
  return batch.mesh == item.mesh && batch.subMesh == item.subMesh && batch.material == item.material &&
         batch.overrides == item.overrides && batch.receiveShadows == item.receiveShadows;
}

/// Appends the items, in their order, as batches of equal mesh, material and block.
void AppendBatches(FramePlan& plan, const std::vector<const DrawItem*>& items, std::vector<Batch>& batches,
                   bool instancing) {
  for (const DrawItem* item : items) {
    const bool joins = instancing && !batches.empty() && item->material->enableInstancing &&
                       batches.back().firstInstance + batches.back().instanceCount == int(plan.instances.size()) &&
                       SameBatch(batches.back(), *item);
    if (!joins) {
      Batch& batch = batches.emplace_back();
      batch.mesh = item->mesh;
      batch.subMesh = item->subMesh;
      batch.material = item->material;
      batch.overrides = item->overrides;
      batch.receiveShadows = item->receiveShadows;
      batch.firstInstance = int(plan.instances.size());
    }
    batches.back().instanceCount += 1;
    plan.instances.push_back({item->matrix, item->tint});
  }
}

void CountBatches(const std::vector<Batch>& batches, FrameStats& stats, bool shadow) {
  for (const Batch& batch : batches) {
    const long long triangles =
        static_cast<long long>(batch.mesh->Triangles(batch.subMesh).size() / 3) * batch.instanceCount;
    stats.drawCalls += 1;
    stats.triangles += triangles;
    if (shadow) {
      stats.shadowDrawCalls += 1;
    } else {
      stats.instances += batch.instanceCount;
    }
  }
}

bool AlphaTested(const Material& material) { return material.AlphaTested(); }

/// The points that span the camera's view volume cut at `farDistance` and to the heights `low` to `high`: its corners
/// between those heights and the points where its edges cross them (all its corners when nothing of it lies between).
/// Writes them to `points` and gives their count.
int ViewVolume(const Camera& camera, float nearDistance, float farDistance, float low, float high,
               std::array<Vector3, 32>& points) {
  std::array<Vector3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    corners[size_t(i)] =
        camera.ViewportToWorldPoint({float(i & 1), float((i >> 1) & 1), (i & 4) ? farDistance : nearDistance});
  }
  int count = 0;
  for (const Vector3& corner : corners) {
    if (corner.y >= low && corner.y <= high) points[size_t(count++)] = corner;
  }
  // The twelve edges join corners whose numbers differ in one bit; each crosses each height once at most.
  for (int a = 0; a < 8; ++a) {
    for (int bit : {1, 2, 4}) {
      if (a & bit) continue;
      const Vector3 from = corners[size_t(a)], to = corners[size_t(a | bit)];
      for (float height : {low, high}) {
        if ((from.y - height) * (to.y - height) >= 0) continue;
        points[size_t(count++)] = Vector3::Lerp(from, to, (height - from.y) / (to.y - from.y));
      }
    }
  }
  if (count == 0) {
    std::copy(corners.begin(), corners.end(), points.begin());
    count = 8;
  }
  return count;
}

/// The view volume as the sun sees it: its convex outline in the light's x-y plane, anticlockwise. Light runs along
/// z, so a caster whose outline there misses this one throws its shadow past everything in view.
struct Footprint {
  Matrix4x4 toLight;
  std::array<Vector2, 64> outline;
  int count = 0;

  /// Makes the outline of `points` (in light space), by the monotone chain.
  void Outline(const std::array<Vector3, 32>& points, int pointCount) {
    std::array<Vector2, 32> sorted;
    for (int i = 0; i < pointCount; ++i) sorted[size_t(i)] = {points[size_t(i)].x, points[size_t(i)].y};
    std::sort(sorted.begin(), sorted.begin() + pointCount,
              [](Vector2 a, Vector2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    auto turn = [](Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    count = 0;
    for (int i = 0; i < pointCount; ++i) {
      while (count >= 2 && turn(outline[size_t(count - 2)], outline[size_t(count - 1)], sorted[size_t(i)]) <= 0)
        --count;
      outline[size_t(count++)] = sorted[size_t(i)];
    }
    const int lower = count + 1;
    for (int i = pointCount - 2; i >= 0; --i) {
      while (count >= lower && turn(outline[size_t(count - 2)], outline[size_t(count - 1)], sorted[size_t(i)]) <= 0)
        --count;
      outline[size_t(count++)] = sorted[size_t(i)];
    }
    count = std::max(0, count - 1);  // the last point is the first again
  }

  /// Whether the box's outline in the light's x-y plane touches this one.
  bool Touches(const Core::Bounds& bounds) const {
    if (count < 3) return true;
    const Vector3 center = toLight.MultiplyPoint3x4(bounds.center);
    const Vector3& e = bounds.extents;
    const float halfX = std::abs(toLight(0, 0)) * e.x + std::abs(toLight(0, 1)) * e.y + std::abs(toLight(0, 2)) * e.z;
    const float halfY = std::abs(toLight(1, 0)) * e.x + std::abs(toLight(1, 1)) * e.y + std::abs(toLight(1, 2)) * e.z;
    for (int i = 0; i < count; ++i) {
      const Vector2 a = outline[size_t(i)], b = outline[size_t((i + 1) % count)];
      const Vector2 normal{b.y - a.y, a.x - b.x};  // outward, for an anticlockwise outline
      const float nearest =
          normal.x * center.x + normal.y * center.y - (std::abs(normal.x) * halfX + std::abs(normal.y) * halfY);
      if (nearest > Vector2::Dot(normal, a) + 1e-4f * (std::abs(normal.x) + std::abs(normal.y))) return false;
    }
    return true;
  }
};

/// Fits the sun's shadow map around what the camera sees up to the shadow distance, between the heights `low` and
/// `high` where what receives shadows in view lies.
bool FitShadow(const Camera& camera, const Light& sun, float low, float high, int resolution, FramePlan& plan,
               std::array<Plane, 6>& planes, Footprint& footprint) {
  const Transform& lightTransform = sun.GetTransform();
  const Vector3 direction = lightTransform.Forward();
  if (direction.SqrMagnitude() < 1e-6f) return false;
  const Quaternion rotation =
      Quaternion::LookRotation(direction, std::abs(direction.y) > 0.99f ? Vector3::forward : Vector3::up);
  const Matrix4x4 toLight = Matrix4x4::InverseTRS(Vector3::zero, rotation, Vector3::one);

  // The camera's view volume, cut at the shadow distance: a camera that looks down sees nothing below the ground,
  // so the volume is cut to the heights of what it sees too, and the map's texels spread over less.
  const float nearDistance = std::max(camera.nearClipPlane, 0.01f);
  const float farDistance =
      std::max(nearDistance + 0.1f, std::min(camera.farClipPlane, RenderSettings::shadowDistance));
  std::array<Vector3, 32> points;
  const int count = ViewVolume(camera, nearDistance, farDistance, low, high, points);
  Vector3 lowest = Vector3::positiveInfinity, highest = Vector3::negativeInfinity;
  for (int i = 0; i < count; ++i) {
    points[size_t(i)] = toLight.MultiplyPoint3x4(points[size_t(i)]);
    lowest = Vector3::Min(lowest, points[size_t(i)]);
    highest = Vector3::Max(highest, points[size_t(i)]);
  }
  footprint.toLight = toLight;
  footprint.Outline(points, count);
  // Snapping the box to whole texels keeps the shadows' edges still while the camera moves.
  const float side = std::max(highest.x - lowest.x, highest.y - lowest.y);
  const float texel = side / float(resolution);
  if (!(texel > 0) || !std::isfinite(texel)) return false;
  const float centerX = std::floor((lowest.x + highest.x) * 0.5f / texel) * texel;
  const float centerY = std::floor((lowest.y + highest.y) * 0.5f / texel) * texel;
  const float half = side * 0.5f + texel;
  // Casters behind the view volume (towards the light) still throw shadows into it.
  const float behind = 200;
  const Matrix4x4 view = Matrix4x4::Scale({1, 1, -1}) * toLight;
  const Matrix4x4 projection = Matrix4x4::Ortho(centerX - half, centerX + half, centerY - half, centerY + half,
                                                lowest.z - behind, highest.z + 1);
  plan.shadowViewProjection = projection * view;
  plan.shadowResolution = resolution;
  const Matrix4x4& m = plan.shadowViewProjection;
  const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
  auto plane = [](Vector4 v) {
    const Vector3 normal{v.x, v.y, v.z};
    const float length = normal.Magnitude();
    return length > 0 ? Plane{normal / length, v.w / length} : Plane{};
  };
  auto add = [](Vector4 a, Vector4 b) { return Vector4{a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; };
  auto sub = [](Vector4 a, Vector4 b) { return Vector4{a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; };
  planes = {plane(add(r3, r0)), plane(sub(r3, r0)), plane(add(r3, r1)),
            plane(sub(r3, r1)), plane(add(r3, r2)), plane(sub(r3, r2))};
  return true;
}

}  // namespace

/// The number of the frame being drawn or last drawn.
uint64_t CurrentFrameNumber() { return State().frame; }

class FrameBuilder {
 public:
  /// The heights between which lie the renderers that `camera` sees and that receive shadows, widened to whole
  /// metres so that the shadow map keeps its size while things move a little. False when there are none: no
  /// shadow shows.
  static bool ReceiverHeights(const Camera& camera, const std::vector<Renderer*>& renderers, float& low, float& high) {
    const std::array<Plane, 6> planes = camera.FrustumPlanes();
    low = std::numeric_limits<float>::infinity();
    high = -std::numeric_limits<float>::infinity();
    for (Renderer* renderer : renderers) {
      if (!renderer->receiveShadows || renderer->shadowCastingMode == ShadowCastingMode::ShadowsOnly) continue;
      if (!InMask(camera.cullingMask, renderer->Owner().Layer()) || !renderer->HasGeometry()) continue;
      const Core::Bounds bounds = renderer->WorldBounds();
      if (!BoxInPlanes(planes, bounds.center, bounds.extents)) continue;
      low = std::min(low, bounds.center.y - bounds.extents.y);
      high = std::max(high, bounds.center.y + bounds.extents.y);
    }
    if (!(low <= high)) return false;
    low = std::floor(low);
    high = std::ceil(high);
    return true;
  }

  static void Build(FramePlan& plan, DrawQueue& queue, FrameStats& stats, Camera* only = nullptr) {
    const double started = ThreadMilliseconds();
    FrameState& state = State();
    // The lists keep their room from frame to frame.
    std::vector<Instance> instances = std::move(plan.instances);
    std::vector<Batch> shadowBatches = std::move(plan.shadowBatches);
    std::vector<ContactShadow> contactShadows = std::move(plan.contactShadows);
    std::vector<CameraPass> passes = std::move(plan.cameras);
    instances.clear();
    shadowBatches.clear();
    contactShadows.clear();
    plan = FramePlan{};
    plan.instances = std::move(instances);
    plan.shadowBatches = std::move(shadowBatches);
    plan.contactShadows = std::move(contactShadows);
    plan.width = Display::ScreenWidth();
    plan.height = Display::ScreenHeight();
    plan.time = Time::GameTimeAsDouble();
    const RenderTier tier = RenderQuality::Tier();
    plan.flat = Renderer::drawFlat;
    plan.vertexLit = tier == RenderTier::Low;
    plan.shadowTaps = tier == RenderTier::High ? 4 : 2;
    plan.smoothEdges = tier != RenderTier::Low;
    const std::vector<Renderer*>& renderers = Renderer::Live();
    std::vector<Camera*>& cameras = state.cameras;
    if (only) {
      cameras.assign(1, only);
    } else {
      cameras = Camera::AllCameras();
    }
    const uint64_t frame = state.frame;

    // Lights.
    Light* sun = Light::Sun();
    if (sun) {
      plan.hasSun = true;
      plan.sun = {-sun->GetTransform().Forward(), sun->color * sun->intensity};
    }
    for (Light* light : Light::All()) {
      if (light == sun || light->type != LightType::Directional || plan.fill.size() >= 3) continue;
      plan.fill.push_back({-light->GetTransform().Forward(), light->color * light->intensity});
    }

    // The shadow map, fitted to the main camera.
    Camera* main = Camera::Main();
    std::array<Plane, 6> lightPlanes;
    Footprint footprint;
    float low = 0, high = 0;
    const bool sunShadows = sun && sun->shadows != LightShadows::None && sun->shadowStrength > 0 && !plan.flat;
    const int resolution = tier == RenderTier::High ? std::clamp(RenderSettings::shadowResolution, 512, 4096)
                                                    : ScreenShadowResolution(plan.width);
    if (sunShadows && tier != RenderTier::Low && main && ReceiverHeights(*main, renderers, low, high) &&
        FitShadow(*main, *sun, low, high, resolution, plan, lightPlanes, footprint)) {
      plan.shadows = true;
      plan.shadowStrength = Mathf::Clamp01(sun->shadowStrength);
      plan.shadowBias = sun->shadowBias;
      plan.shadowNormalBias = sun->shadowNormalBias;
      queue.items.clear();
      queue.shadowPass = true;
      std::vector<const DrawItem*>& casters = state.casters;
      casters.clear();
      for (Renderer* renderer : renderers) {
        if (renderer->shadowCastingMode == ShadowCastingMode::Off) continue;
        if (!InMask(sun->cullingMask, renderer->Owner().Layer()) || !renderer->HasGeometry()) continue;
        const Core::Bounds bounds = renderer->WorldBounds();
        if (!BoxInPlanes(lightPlanes, bounds.center, bounds.extents) || !footprint.Touches(bounds)) continue;
        renderer->Collect(queue);
      }
      for (const DrawItem& item : queue.items) {
        // Blended materials cast no shadow; alpha-tested ones keep their material for the cut-out.
        if (item.castShadows && item.material->EffectiveQueue() < 2500) casters.push_back(&item);
      }
      auto key = [](const DrawItem* item) {
        const Material* cut = AlphaTested(*item->material) ? item->material : nullptr;
        return std::make_tuple(item->mesh, item->subMesh, cut);
      };
      std::stable_sort(casters.begin(), casters.end(),
                       [&](const DrawItem* a, const DrawItem* b) { return key(a) < key(b); });
      for (const DrawItem* item : casters) {
        const Material* cut = AlphaTested(*item->material) ? item->material : nullptr;
        const bool joins = !plan.shadowBatches.empty() && plan.shadowBatches.back().mesh == item->mesh &&
                           plan.shadowBatches.back().subMesh == item->subMesh &&
                           plan.shadowBatches.back().material == cut;
        if (!joins) {
          Batch& batch = plan.shadowBatches.emplace_back();
          batch.mesh = item->mesh;
          batch.subMesh = item->subMesh;
          batch.material = cut;
          batch.firstInstance = int(plan.instances.size());
        }
        plan.shadowBatches.back().instanceCount += 1;
        plan.instances.push_back({item->matrix, item->tint});
      }
      CountBatches(plan.shadowBatches, stats, true);
      // The map is drawn again only when its fit or a caster in its range changed.
      uint64_t signature = 1469598103934665603ull;
      Mix(signature, &plan.shadowViewProjection, sizeof plan.shadowViewProjection);
      Mix(signature, &plan.shadowResolution, sizeof plan.shadowResolution);
      Mix(signature, &plan.shadowBias, sizeof plan.shadowBias);
      for (const Batch& batch : plan.shadowBatches) {
        const uint64_t version = batch.mesh->Version();
        Mix(signature, &batch.mesh, sizeof batch.mesh);
        Mix(signature, &version, sizeof version);
        Mix(signature, &batch.subMesh, sizeof batch.subMesh);
        Mix(signature, &batch.material, sizeof batch.material);
        Mix(signature, &batch.instanceCount, sizeof batch.instanceCount);
        for (int i = 0; i < batch.instanceCount; ++i) {
          const Matrix4x4& matrix = plan.instances[size_t(batch.firstInstance + i)].matrix;
          Mix(signature, &matrix, sizeof matrix);
        }
      }
      plan.shadowSignature = signature;
    }

    // Each camera.
    size_t used = 0;
    for (Camera* camera : cameras) {
      if (used == passes.size()) passes.emplace_back();
      CameraPass& pass = passes[used++];
      {
        // A pass of an earlier frame, its lists emptied with their room kept.
        std::vector<Batch> opaqueBatches = std::move(pass.opaque), blendedBatches = std::move(pass.blended);
        opaqueBatches.clear();
        blendedBatches.clear();
        pass = CameraPass{};
        pass.opaque = std::move(opaqueBatches);
        pass.blended = std::move(blendedBatches);
      }
      // The main camera's pass carries the contact shadows of the lowest tier.
      const bool contact = tier == RenderTier::Low && sunShadows && camera == main;
      if (contact) plan.contactPass = int(used - 1);
      const Transform& transform = camera->GetTransform();
      pass.view = camera->WorldToCameraMatrix();
      pass.projection = camera->ProjectionMatrix();
      pass.position = transform.Position();
      const Rect pixels = camera->PixelRect();
      pass.viewport = {int(std::lround(pixels.x)), int(std::lround(pixels.y)), int(std::lround(pixels.width)),
                       int(std::lround(pixels.height))};
      pass.clear = camera->clearFlags;
      pass.background = camera->backgroundColor;
      pass.sky = RenderSettings::skybox.Get();
      stats.cameras += 1;

      const std::array<Plane, 6> planes = camera->FrustumPlanes();
      queue.items.clear();
      queue.shadowPass = false;
      queue.viewPosition = pass.position;
      queue.viewForward = transform.Forward();
      for (Renderer* renderer : renderers) {
        if (!InMask(camera->cullingMask, renderer->Owner().Layer()) || !renderer->HasGeometry()) {
          stats.culledRenderers += 1;
          continue;
        }
        const Core::Bounds bounds = renderer->WorldBounds();
        if (!BoxInPlanes(planes, bounds.center, bounds.extents)) {
          stats.culledRenderers += 1;
          continue;
        }
        stats.visibleRenderers += 1;
        renderer->lastDrawnFrame_ = frame;
        renderer->Collect(queue);
        ContactShadow shadow;
        if (contact && renderer->shadowCastingMode != ShadowCastingMode::Off &&
            InMask(sun->cullingMask, renderer->Owner().Layer()) &&
            ContactShadowOf(bounds, plan.sun.towardLight, Mathf::Clamp01(sun->shadowStrength), shadow))
          plan.contactShadows.push_back(shadow);
      }
      stats.contactShadows += int(plan.contactShadows.size());

      std::vector<const DrawItem*>& opaque = state.opaque;
      std::vector<const DrawItem*>& blended = state.blended;
      std::vector<float>& distance = state.distance;
      opaque.clear();
      blended.clear();
      distance.assign(queue.items.size(), 0.f);
      for (size_t i = 0; i < queue.items.size(); ++i) {
        const DrawItem& item = queue.items[i];
        if (item.shadowsOnly) continue;
        distance[i] = Vector3::Dot(CenterOf(item) - queue.viewPosition, queue.viewForward);
        (item.material->EffectiveQueue() < 2500 ? opaque : blended).push_back(&item);
      }
      // Opaque draws go front to back, so that the depth test spares the shading of what is hidden: the pieces
      // of each batch by their distance.
      const DrawItem* first = queue.items.data();
      auto opaqueKey = [&](const DrawItem* item) {
        return std::make_tuple(item->material->EffectiveQueue(), item->material, item->mesh, item->subMesh,
                               item->overridesKey, item->overrides, item->receiveShadows,
                               distance[size_t(item - first)]);
      };
      std::stable_sort(opaque.begin(), opaque.end(),
                       [&](const DrawItem* a, const DrawItem* b) { return opaqueKey(a) < opaqueKey(b); });
      std::stable_sort(blended.begin(), blended.end(), [&](const DrawItem* a, const DrawItem* b) {
        const int qa = a->material->EffectiveQueue(), qb = b->material->EffectiveQueue();
        if (qa != qb) return qa < qb;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return distance[size_t(a - first)] > distance[size_t(b - first)];
      });
      AppendBatches(plan, opaque, pass.opaque, true);
      // Below the highest tier the batches go by their nearest piece too (the first instance of each). The highest
      // keeps the order of materials, so that surfaces that meet in one plane (a dock's edge on the lawn) keep
      // which of them shows.
      if (tier != RenderTier::High)
        std::stable_sort(pass.opaque.begin(), pass.opaque.end(), [&](const Batch& a, const Batch& b) {
          const int qa = a.material->EffectiveQueue(), qb = b.material->EffectiveQueue();
          if (qa != qb) return qa < qb;
          const Matrix4x4& ma = plan.instances[size_t(a.firstInstance)].matrix;
          const Matrix4x4& mb = plan.instances[size_t(b.firstInstance)].matrix;
          const Vector3 pa{ma.m03, ma.m13, ma.m23}, pb{mb.m03, mb.m13, mb.m23};
          return Vector3::Dot(pa - queue.viewPosition, queue.viewForward) <
                 Vector3::Dot(pb - queue.viewPosition, queue.viewForward);
        });
      AppendBatches(plan, blended, pass.blended, true);
      CountBatches(pass.opaque, stats, false);
      CountBatches(pass.blended, stats, false);
      if (pass.clear == CameraClearFlags::Skybox) stats.drawCalls += 1;
      if (!State().world.Empty()) stats.drawCalls += int(State().world.Commands().size());
    }
    passes.resize(used);
    plan.cameras = std::move(passes);
    plan.world = &State().world;
    plan.overlay = &State().overlay;
    stats.planMs = ThreadMilliseconds() - started;
    stats.overlayDrawCalls = int(State().overlay.Commands().size());
    stats.drawCalls += stats.overlayDrawCalls;
  }
};

void Renderer::DrawFrame() {
  FrameState& state = State();
  state.frame += 1;
  Display::Refresh();
  for (const auto& source : state.worldSources) {
    try {
      source(state.world);
    } catch (const std::exception& error) {
      Log::Exception(error);
    }
  }
  for (const auto& [layer, source] : state.overlaySources) {
    try {
      source(state.overlay);
    } catch (const std::exception& error) {
      Log::Exception(error);
    }
  }
  FrameStats stats;
  FrameBuilder::Build(state.plan, state.queue, stats);
  if (Display::HasGraphics()) {
    GraphicsDevice::Execute(state.plan, stats);
    const double mark = ThreadMilliseconds();
    Display::Present();
    stats.overlayMs += ThreadMilliseconds() - mark;
    const auto now = std::chrono::steady_clock::now();
    if (state.drawnBefore) RenderQuality::ObserveFrame(std::chrono::duration<double>(now - state.lastFrame).count());
    state.lastFrame = now;
    state.drawnBefore = true;
  }
  state.stats = stats;
  state.overlay.Clear();
  state.world.Clear();
}

std::vector<uint8_t> Renderer::RenderCamera(Camera& camera, int& width, int& height) {
  if (!Display::HasGraphics()) throw InvalidOperationError("nothing to render into: there is no graphics context");
  FrameState& state = State();
  // The camera alone: no other camera and no overlay, which waits for the next frame.
  CanvasDrawList overlay = std::move(state.overlay);
  state.overlay.Clear();
  FrameStats stats;
  FramePlan plan;
  FrameBuilder::Build(plan, state.queue, stats, &camera);
  GraphicsDevice::Execute(plan, stats);
  state.overlay = std::move(overlay);
  return GraphicsDevice::ReadFrame(width, height);
}

void Renderer::SaveFrame(const std::string& path) {
  if (!Display::HasGraphics()) throw InvalidOperationError("no frame to save: there is no graphics context");
  int width = 0, height = 0;
  std::vector<uint8_t> pixels = GraphicsDevice::ReadFrame(width, height);
  if (pixels.empty()) throw InvalidOperationError("no frame to save: none was drawn yet");
  WritePng(path, pixels, width, height);
}

FrameStats Renderer::Stats() { return State().stats; }
void Renderer::FinishFrame() { GraphicsDevice::Finish(); }
CanvasDrawList& Renderer::Overlay() { return State().overlay; }
WorldDrawList& Renderer::WorldOverlay() { return State().world; }
void Renderer::AddOverlaySource(std::function<void(CanvasDrawList&)> source, int layer) {
  auto& sources = State().overlaySources;
  const auto after = std::upper_bound(sources.begin(), sources.end(), layer,
                                      [](int value, const auto& entry) { return value < entry.first; });
  sources.emplace(after, layer, std::move(source));
}
void Renderer::AddWorldOverlaySource(std::function<void(WorldDrawList&)> source) {
  State().worldSources.push_back(std::move(source));
}
void Renderer::ClearOverlaySources() { State().overlaySources.clear(); }

}  // namespace Engine
