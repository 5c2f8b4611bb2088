#pragma once

// Builds one mesh from coloured low-poly shapes: boxes, rounded boxes, cylinders, cones, spheres and extrusions of
// a flat outline. Each shape is placed by the current transform and coloured by the current colour (vertex colours,
// which multiply the material's colour). Shapes go into the current sub-mesh; `SetSubMesh` starts using another, for
// parts drawn with another material. Units are world units; shapes are centred on their own origin.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/maths/color32.h"
#include "core/maths/matrix4x4.h"
#include "core/maths/vector2.h"
#include "core/maths/vector3.h"
#include "engine/fwd.h"

namespace Engine {

class Mesh;

class MeshBuilder {
 public:
  void SetColor(Color32 color) { color_ = color; }
  void SetTransform(const Matrix4x4& transform) { transform_ = transform; }
  /// 0 to 31.
  void SetSubMesh(int index);

  /// A box of `size`, with flat faces.
  void Box(Vector3 size);
  /// A box whose edges and corners are rounded by `radius` (clamped to half the smallest side), `segments` steps a
  /// quarter turn.
  void RoundedBox(Vector3 size, float radius, int segments = 3);
  /// A cylinder along y, `height` tall, narrowing from `radius` at the bottom to `topRadius` at the top (a cone when
  /// 0). Smooth sides, flat caps.
  void Cylinder(float radius, float topRadius, float height, int sides = 16);
  void Sphere(float radius, int segments = 16, int rings = 10);
  /// The outline (x, y, counter-clockwise or clockwise, no crossing edges) extruded along z, `depth` deep.
  void Extrusion(std::span<const Vector2> outline, float depth);
  /// One triangle facing along `normal` (its winding is fixed to match).
  void Triangle(Vector3 a, Vector3 b, Vector3 c, Vector3 normal);

  bool Empty() const { return positions_.empty(); }
  std::shared_ptr<Mesh> Build(std::string name = {}) const;

 private:
  uint32_t Vertex(Vector3 position, Vector3 normal);
  void Face(uint32_t a, uint32_t b, uint32_t c);

  Color32 color_{255, 255, 255, 255};
  Matrix4x4 transform_ = Matrix4x4::identity;
  int subMesh_ = 0;
  std::vector<Vector3> positions_;
  std::vector<Vector3> normals_;
  std::vector<Color32> colors_;
  std::vector<Vector2> uv_;
  std::vector<std::vector<uint32_t>> triangles_{1};
};

/// Triangulates a simple polygon (ear clipping); gives index triples into `outline`, wound as the outline is.
std::vector<uint32_t> Triangulate(std::span<const Vector2> outline);

}  // namespace Engine
