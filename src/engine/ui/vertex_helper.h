#pragma once

// The mesh of an interface graphic while it is built: vertices in the graphic's local units and triangles over them.
// Graphics fill it in their populate step, then the object's mesh effects change it (see Graphic). Images make quads
// of four vertices, a label one quad per character, in text order.

#include <cstdint>
#include <span>
#include <vector>

#include "core/maths/color32.h"
#include "core/maths/vector2.h"
#include "core/maths/vector3.h"
#include "core/maths/vector4.h"
#include "core/type_builder.h"
#include "engine/fwd.h"

namespace Engine {

struct UIVertex {
  Vector3 position;
  Vector3 normal{0, 0, -1};
  Vector4 tangent{1, 0, 0, -1};
  Color32 color{255, 255, 255, 255};
  Vector4 uv0;
  Vector4 uv1;

  static UIVertex Simple(Vector3 position, Color32 color, Vector2 uv) {
    UIVertex vertex;
    vertex.position = position;
    vertex.color = color;
    vertex.uv0 = {uv.x, uv.y, 0, 0};
    return vertex;
  }
  REFLECT(UIVertex);
};

class VertexHelper {
 public:
  void Clear();
  int CurrentVertCount() const { return static_cast<int>(vertices_.size()); }
  int CurrentIndexCount() const { return static_cast<int>(indices_.size()); }

  /// Reads and writes one vertex; IndexOutOfRangeError outside 0..CurrentVertCount()-1.
  void PopulateUIVertex(UIVertex& vertex, int index) const;
  void SetUIVertex(const UIVertex& vertex, int index);

  void AddVert(Vector3 position, Color32 color, Vector2 uv);
  void AddVert(const UIVertex& vertex);
  /// A triangle over vertices already added; indices outside them raise ArgumentError.
  void AddTriangle(int a, int b, int c);
  /// Four vertices, lower left first and counter-clockwise, as two triangles.
  void AddUIVertexQuad(std::span<const UIVertex, 4> quad);
  void AddUIVertexStream(std::span<const UIVertex> vertices, std::span<const int> indices);
  /// Replaces everything with a triangle list: each three vertices make one triangle.
  void AddUIVertexTriangleStream(std::span<const UIVertex> vertices);
  /// The triangles as a list of three vertices each.
  void GetUIVertexStream(std::vector<UIVertex>& stream) const;

  const std::vector<UIVertex>& Vertices() const { return vertices_; }
  const std::vector<int>& Indices() const { return indices_; }

 private:
  std::vector<UIVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace Engine
