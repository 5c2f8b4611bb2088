#pragma once

// What one frame draws, as the frame builder plans it and the graphics device carries it out. Internal.

#include <cstdint>
#include <vector>

#include "core/maths/color.h"
#include "core/maths/matrix4x4.h"
#include "core/maths/rect_int.h"
#include "core/maths/vector3.h"
#include "engine/render/camera.h"
#include "engine/render/frame_stats.h"

namespace Engine {

class Mesh;
class Material;
class MaterialProperties;
class CanvasDrawList;
class WorldDrawList;

/// One thing to draw: a sub-mesh with a material at a pose, as a renderer hands it to the queue.
struct DrawItem {
  const Mesh* mesh = nullptr;
  int subMesh = 0;
  const Material* material = nullptr;
  Matrix4x4 matrix = Matrix4x4::identity;
  /// The effective "_Color": the property block's when it sets one, else the material's.
  Color tint = Color::white;
  /// The block's other properties, or null; `overridesKey` tells equal blocks.
  const MaterialProperties* overrides = nullptr;
  uint64_t overridesKey = 0;
  bool castShadows = true;
  bool receiveShadows = true;
  /// Drawn into the shadow map only.
  bool shadowsOnly = false;
  int sortingOrder = 0;
};

/// Where renderers add their draws for one camera (or for the shadow map).
class DrawQueue {
 public:
  bool shadowPass = false;
  Vector3 viewPosition;
  Vector3 viewForward;
  void Add(const DrawItem& item) { items.push_back(item); }
  std::vector<DrawItem> items;
};

struct Instance {
  Matrix4x4 matrix;
  Color tint;
};

/// Instances of one sub-mesh with one material, drawn in one call.
struct Batch {
  const Mesh* mesh = nullptr;
  int subMesh = 0;
  const Material* material = nullptr;
  const MaterialProperties* overrides = nullptr;
  bool receiveShadows = true;
  int firstInstance = 0;
  int instanceCount = 0;
};

struct CameraPass {
  Matrix4x4 view;
  Matrix4x4 projection;
  Vector3 position;
  RectInt viewport;  // pixels of the view
  CameraClearFlags clear = CameraClearFlags::Skybox;
  Color background;
  const Material* sky = nullptr;  // the sky material, or null for the default gradient
  std::vector<Batch> opaque;
  std::vector<Batch> blended;
};

struct DirectionalLight {
  Vector3 towardLight;  // unit vector from surfaces to the light
  Color color;          // colour times intensity
};

/// A soft dark disc on the ground, under a caster along the sun's direction: the lowest tier's shadow.
struct ContactShadow {
  Vector3 center;
  Vector3 axisX;  // half the disc's width along its two axes, in world units
  Vector3 axisZ;
  float darkness = 0;  // 0 to 1 at its middle
};

struct FramePlan {
  int width = 0;  // the view in pixels
  int height = 0;
  std::vector<Instance> instances;
  bool shadows = false;
  Matrix4x4 shadowViewProjection;
  int shadowResolution = 2048;
  float shadowStrength = 0;
  float shadowBias = 1;
  float shadowNormalBias = 1;
  std::vector<Batch> shadowBatches;
  /// Tells what the shadow map would hold (its fit and its casters' poses): while it stays the same the map is kept.
  uint64_t shadowSignature = 0;
  /// Shadow filter taps along each side of the square the filter reads (4 reads 16).
  int shadowTaps = 4;
  /// Surfaces lit per vertex rather than per pixel.
  bool vertexLit = false;
  /// Edges smoothed by several samples a pixel, as the display was opened with.
  bool smoothEdges = true;
  /// Every surface in its flat colour, unlit: the least this scene costs to shade.
  bool flat = false;
  std::vector<ContactShadow> contactShadows;
  /// The camera pass that draws the contact shadows (the main camera's), or -1.
  int contactPass = -1;
  bool hasSun = false;
  DirectionalLight sun;
  std::vector<DirectionalLight> fill;  // further directional lights, three at most
  std::vector<CameraPass> cameras;
  const WorldDrawList* world = nullptr;
  const CanvasDrawList* overlay = nullptr;
  double time = 0;
};

}  // namespace Engine
