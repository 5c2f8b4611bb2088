#pragma once

// The base of every drawn component (mesh, line, trail, sprite and particle renderers), and the frame's drawing.
//
// Materials: `SharedMaterials()` are the assets as assigned, shared with every other user (the resource cache or
// whoever made them keeps them alive). `Material()` and `Materials()` give this renderer copies of its own, which it
// owns, made on first use and kept until a material is assigned again; the shared list then names the copies. A
// property block overrides properties for this renderer alone without copying any material; renderers whose block sets
// only "_Color" still draw in one instanced call with the others.
//
// Drawing, once a frame (`DrawFrame`, which the frame loop calls in its drawing phase): the shadow map of the sun,
// then each enabled camera in depth order (sky, opaque queues front to back in batches of one mesh and material,
// blended queues back to front, world overlay), then the overlay canvas. Renderers outside a camera's frustum or
// culling mask cost no draw, nor do casters whose shadow cannot fall on what the main camera sees. Without graphics
// the frame is culled and counted but not drawn.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/maths/bounds.h"
#include "core/type_builder.h"
#include "engine/fwd.h"
#include "engine/render/frame_stats.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace Engine {

class CanvasDrawList;
class WorldDrawList;
class DrawQueue;
class Camera;
class Mesh;

enum class ShadowCastingMode : uint8_t { Off, On, TwoSided, ShadowsOnly };

REFLECT_ENUM(ShadowCastingMode, Off, On, TwoSided, ShadowsOnly);

class Renderer : public Component {
 public:
  Renderer();
  ~Renderer() override;

  // Materials.
  std::vector<Ref<Engine::Material>> SharedMaterials() const;
  void SetSharedMaterials(std::vector<Ref<Engine::Material>> materials);
  /// The first material, or null.
  Ref<Engine::Material> SharedMaterial() const;
  void SetSharedMaterial(Ref<Engine::Material> material);
  /// This renderer's own copy of its first material (made now from the shared one when needed); null without one.
  Ref<Engine::Material> Material();
  /// The same as SetSharedMaterial: the renderer draws `material` itself, shared.
  void SetMaterial(Ref<Engine::Material> material) { SetSharedMaterial(material); }
  /// Copies of all materials, as `Material()` for each.
  std::vector<Ref<Engine::Material>> Materials();
  void SetMaterials(std::vector<Ref<Engine::Material>> materials) { SetSharedMaterials(std::move(materials)); }
  int MaterialCount() const { return static_cast<int>(materials_.size()); }
  /// The material drawn in slot `index`, or null (no slot, or its material is gone).
  const Engine::Material* MaterialAt(int index) const;

  // Property blocks. A block for one material slot overrides the block for the whole renderer.
  void SetPropertyBlock(const MaterialPropertyBlock& block);
  void SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex);
  /// Copies the block in effect into `block` (emptied first).
  void GetPropertyBlock(MaterialPropertyBlock& block) const;
  void GetPropertyBlock(MaterialPropertyBlock& block, int materialIndex) const;
  bool HasPropertyBlock() const;

  ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
  bool receiveShadows = true;
  /// Among blended renderers at the same queue, higher orders draw later (on top).
  int sortingOrder = 0;

  /// The box around what is drawn, in world space.
  Core::Bounds WorldBounds() const;
  /// The box in the object's own space.
  virtual Core::Bounds LocalBounds() const;
  /// Whether a camera drew this renderer in the last frame drawn.
  bool IsVisible() const;

  // The frame's drawing.
  /// Draws one frame: shadows, every camera, the world overlay and the overlay canvas; then clears both lists.
  static void DrawFrame();
  /// Writes the last frame drawn as a PNG file (IoError when it cannot be written; InvalidOperationError without
  /// graphics or before any frame).
  static void SaveFrame(const std::string& path);
  /// Renders one camera alone, at the screen's size, and gives its pixels (RGBA, rows from the top). The frame that
  /// the display shows is not changed. Without graphics this raises InvalidOperationError.
  static std::vector<uint8_t> RenderCamera(Camera& camera, int& width, int& height);
  /// The last frame's counts.
  static FrameStats Stats();
  /// The overlay canvas's draw list for this frame.
  static CanvasDrawList& Overlay();
  /// Called in each DrawFrame, just before the overlay is drawn, to fill it: by `layer`, lowest first, and in the
  /// order added within a layer, so what a later source adds lies above. The UI canvases draw in layer 0; what must
  /// stay above everything (a placeholder ad on the desktop) uses TopOverlayLayer.
  static void AddOverlaySource(std::function<void(CanvasDrawList&)> source, int layer = 0);
  static constexpr int TopOverlayLayer = 1000;
  static void ClearOverlaySources();
  /// World-space triangles for this frame.
  static WorldDrawList& WorldOverlay();
  /// Called in each DrawFrame, in the order added, before the cameras are planned, to fill the world overlay (after
  /// every frame and late frame hook, so cameras and objects have their final poses).
  static void AddWorldOverlaySource(std::function<void(WorldDrawList&)> source);
  /// Every enabled renderer in a live object, in the order they were enabled (holes removed).
  static std::vector<Renderer*> All();
  /// Waits until the graphics driver has drawn every frame asked of it so far (for measuring); nothing without
  /// graphics.
  static void FinishFrame();
  /// Draws every surface in its flat colour, unlit and without shadows: the least the same scene costs to shade, as
  /// a floor to measure the renderer's cost against. Off by default.
  static bool drawFlat;

  // Hooks.
  void OnEnable() override;
  void OnDisable() override;

  REFLECT(Renderer);

 protected:
  /// Adds what this renderer draws for the camera of `queue`. Called only when the renderer passed culling.
  virtual void Collect(DrawQueue& queue) = 0;
  /// Whether the renderer has anything to draw now (an empty mesh, line or particle system has not).
  virtual bool HasGeometry() const { return true; }
  /// Adds a draw of `mesh` with the material of `slot` (and its property block), at `matrix`.
  void AddMeshDraws(DrawQueue& queue, const Mesh& mesh, const Matrix4x4& matrix) const;

 private:
  friend class FrameBuilder;
  /// The list behind All(), holes swept, without a copy: for the frame's planning, which enables nothing.
  static const std::vector<Renderer*>& Live();
  struct Slot {
    Ref<Engine::Material> shared;
    std::shared_ptr<Engine::Material> own;  // this renderer's copy, when made
  };
  std::vector<Slot> materials_;
  MaterialPropertyBlock block_;
  std::vector<MaterialPropertyBlock> slotBlocks_;
  uint64_t blockVersion_ = 0;
  int listIndex_ = -1;
  mutable uint64_t boundsVersion_ = UINT64_MAX;
  mutable Core::Bounds worldBounds_;
  mutable Core::Bounds boundsFrom_;
  uint64_t lastDrawnFrame_ = 0;
};

}  // namespace Engine
