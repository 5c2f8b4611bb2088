/*
 * Builds an indexed mesh from two lists: vertices, and indices in threes that point into them. The
 * adding methods append, and those that take indices check them all before changing anything, so a
 * refused call leaves the mesh as it was. GetUIVertexStream relies on these checks and reads
 * without its own. Together with AddUIVertexTriangleStream it converts the mesh to a flat triangle
 * list and back.
 */
#include "engine/ui/vertex_helper.h"

#include "core/errors.h"

namespace Engine {

void VertexHelper::Clear() {
  vertices_.clear();
  indices_.clear();
}

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int index) const { vertex = At(vertices_, index); }

void VertexHelper::SetUIVertex(const UIVertex& vertex, int index) { At(vertices_, index) = vertex; }

void VertexHelper::AddVert(Vector3 position, Color32 color, Vector2 uv) {
  vertices_.push_back(UIVertex::Simple(position, color, uv));
}

void VertexHelper::AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }

void VertexHelper::AddTriangle(int a, int b, int c) {
  const int count = CurrentVertCount();
  for (int index : {a, b, c})
    if (index < 0 || index >= count) throw ArgumentError("a triangle index is outside the vertices");
  indices_.insert(indices_.end(), {a, b, c});
}

// The corners must follow each other round the quad, as both triangles share the diagonal from the
// first to the third. With 4 vertices present the new indices are 4, 5, 6 and 6, 7, 4.
void VertexHelper::AddUIVertexQuad(std::span<const UIVertex, 4> quad) {
  const int base = CurrentVertCount();
  vertices_.insert(vertices_.end(), quad.begin(), quad.end());
  indices_.insert(indices_.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
}

// The indices count from the start of the given vertices, not of the mesh, and are shifted on the
// way in: with 8 vertices present, index 2 is stored as 10.
void VertexHelper::AddUIVertexStream(std::span<const UIVertex> vertices, std::span<const int> indices) {
  const int base = CurrentVertCount();
  const int count = static_cast<int>(vertices.size());
  for (int index : indices)
    if (index < 0 || index >= count) throw ArgumentError("a triangle index is outside the vertices");
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (int index : indices) indices_.push_back(base + index);
}

void VertexHelper::AddUIVertexTriangleStream(std::span<const UIVertex> vertices) {
  Clear();
  // Vertices left over after the last whole triangle are dropped: of 8 given, 6 are kept.
  vertices_.assign(vertices.begin(), vertices.end() - static_cast<long>(vertices.size() % 3));
  indices_.reserve(vertices_.size());
  for (int i = 0; i < CurrentVertCount(); ++i) indices_.push_back(i);
}

// A shared corner is written once per use, so a quad of 4 vertices comes out as 6.
void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
  stream.clear();
  stream.reserve(indices_.size());
  for (int index : indices_) stream.push_back(vertices_[size_t(index)]);
}

void Describe(TypeBuilder<UIVertex>& type) {
  type.Name("UIVertex", "Engine")
      .Field("position", &UIVertex::position)
      .Field("normal", &UIVertex::normal)
      .Field("tangent", &UIVertex::tangent)
      .Field("color", &UIVertex::color)
      .Field("uv0", &UIVertex::uv0)
      .Field("uv1", &UIVertex::uv1);
}

}  // namespace Engine
