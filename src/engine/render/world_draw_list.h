#pragma once

// Textured, tinted triangles in world space, drawn for one frame after the scene's blended objects by every camera:
// the hook through which world labels (names over stations, price tags) are drawn. Fill `Renderer::WorldOverlay()`
// during the frame; the renderer draws it and clears it. Textures must live until then. Main thread only.

#include <cstdint>
#include <span>
#include <vector>

#include "core/maths/color32.h"
#include "core/maths/rect.h"
#include "core/maths/vector2.h"
#include "core/maths/vector3.h"
#include "engine/fwd.h"

namespace Engine {

class Texture;

struct WorldVertex {
  Vector3 position;
  Vector2 uv;
  Color32 color;
};

struct WorldCommand {
  const Texture* texture = nullptr;  // null: the tint alone
  /// Hidden behind nearer scene surfaces; off draws on top of the scene.
  bool depthTest = true;
  int firstIndex = 0;
  int indexCount = 0;
};

class WorldDrawList {
 public:
  /// A quad with corners bottom left, bottom right, top right, top left, and texture coordinates `uv`.
  void AddQuad(std::span<const Vector3, 4> corners, const Rect& uv, Color32 color, const Texture* texture = nullptr,
               bool depthTest = true);
  /// Triangles, three `indices` into `vertices` each; indices outside `vertices` raise ArgumentError.
  void AddTriangles(std::span<const WorldVertex> vertices, std::span<const uint32_t> indices,
                    const Texture* texture = nullptr, bool depthTest = true);
  void Clear();
  bool Empty() const { return commands_.empty(); }
  const std::vector<WorldVertex>& Vertices() const { return vertices_; }
  const std::vector<uint32_t>& Indices() const { return indices_; }
  const std::vector<WorldCommand>& Commands() const { return commands_; }

 private:
  std::vector<WorldVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<WorldCommand> commands_;
};

}  // namespace Engine
