#include "engine/render/world_draw_list.h"

#include "core/errors.h"

namespace Engine {

void WorldDrawList::AddQuad(std::span<const Vector3, 4> corners, const Rect& uv, Color32 color, const Texture* texture,
                            bool depthTest) {
  const WorldVertex vertices[4] = {
      {corners[0], {uv.XMin(), uv.YMin()}, color},
      {corners[1], {uv.XMax(), uv.YMin()}, color},
      {corners[2], {uv.XMax(), uv.YMax()}, color},
      {corners[3], {uv.XMin(), uv.YMax()}, color},
  };
  static constexpr uint32_t quad[6] = {0, 1, 2, 0, 2, 3};
  AddTriangles(vertices, quad, texture, depthTest);
}

void WorldDrawList::AddTriangles(std::span<const WorldVertex> vertices, std::span<const uint32_t> indices,
                                 const Texture* texture, bool depthTest) {
  if (indices.size() % 3 != 0) throw ArgumentError("triangles need three indices each");
  for (uint32_t index : indices)
    if (index >= vertices.size()) throw ArgumentError("a triangle index is outside the vertices");
  if (indices.empty()) return;
  if (commands_.empty() || commands_.back().texture != texture || commands_.back().depthTest != depthTest) {
    commands_.push_back({texture, depthTest, static_cast<int>(indices_.size()), 0});
  }
  const auto base = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (uint32_t index : indices) indices_.push_back(base + index);
  commands_.back().indexCount += static_cast<int>(indices.size());
}

void WorldDrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
}

}  // namespace Engine
