#pragma once

// What the overlay canvas draws: textured, tinted triangles in screen pixels of the game's view (origin bottom left,
// x right, y up; the view is 9:16, see Renderer::ScreenWidth), drawn after the 3D scene in the order they were added,
// with alpha blending and without depth.
//
// The interface toolkit fills `Renderer::Overlay()` during the frame (or from an overlay source, which the renderer
// calls just before it draws); the renderer draws the list and then clears it. A command keeps the texture pointer
// it was given: the texture must live until the list is drawn or cleared. Main thread only.

#include <cstdint>
#include <span>
#include <vector>

#include "core/maths/color32.h"
#include "core/maths/rect.h"
#include "core/maths/vector2.h"
#include "engine/fwd.h"

namespace Engine {

class Texture;

struct CanvasVertex {
  Vector2 position;  // screen pixels
  Vector2 uv;        // texture coordinates, v = 0 at the bottom row
  Color32 color;     // multiplies the texture
};

/// How a command's pixels are coloured.
enum class CanvasEffect : uint8_t {
  Normal,
  Grey,  // the texture times the tint, turned to its grey level (disabled buttons)
};

/// A run of triangles that share a texture, an effect and a clip rectangle.
struct CanvasCommand {
  const Texture* texture = nullptr;  // null draws the tint alone
  CanvasEffect effect = CanvasEffect::Normal;
  bool clipped = false;
  Rect clip;  // screen pixels; only when `clipped`
  int firstIndex = 0;
  int indexCount = 0;
};

class CanvasDrawList {
 public:
  /// A quad covering `rect` with texture coordinates `uv` (x, y at the bottom left), tinted by `color`.
  void AddQuad(const Rect& rect, const Rect& uv, Color32 color, const Texture* texture = nullptr);
  /// A quad with four corners given in order bottom left, bottom right, top right, top left (rotated images).
  void AddQuad(std::span<const CanvasVertex, 4> corners, const Texture* texture = nullptr);
  /// Triangles: each three `indices` into `vertices` make one. Indices outside `vertices` raise ArgumentError.
  void AddTriangles(std::span<const CanvasVertex> vertices, std::span<const uint32_t> indices,
                    const Texture* texture = nullptr);

  /// Clip rectangles nest: a pushed rectangle is intersected with the current one. Pixels outside are not drawn.
  void PushClip(const Rect& rect);
  /// Pops the rectangle pushed last; popping more than was pushed raises InvalidOperationError.
  void PopClip();
  /// The effect of the commands added from now on.
  void SetEffect(CanvasEffect effect) { effect_ = effect; }
  CanvasEffect Effect() const { return effect_; }

  /// Forgets every command, vertex and clip rectangle; the effect goes back to Normal.
  void Clear();
  bool Empty() const { return commands_.empty(); }

  const std::vector<CanvasVertex>& Vertices() const { return vertices_; }
  const std::vector<uint32_t>& Indices() const { return indices_; }
  const std::vector<CanvasCommand>& Commands() const { return commands_; }

 private:
  /// The command that new triangles with this texture join: the last one when it matches, else a new one.
  CanvasCommand& CommandFor(const Texture* texture);

  std::vector<CanvasVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<CanvasCommand> commands_;
  std::vector<Rect> clips_;
  CanvasEffect effect_ = CanvasEffect::Normal;
};

}  // namespace Engine
