/*
 * Holds vertex data and triangle lists and keeps the two in step when either is replaced. All
 * sub-meshes index the same vertex list, and the checks in SetVertices and SetTriangles keep
 * stored indices below the vertex count, which RecalculateNormals relies on when it reads vertices
 * unchecked. Vertices therefore go in before triangles. Changes raise version_, the counter the
 * device copy follows, while the device handle is given back only on destruction.
 */
#include "engine/render/mesh.h"

#include "core/errors.h"
#include "core/type_builder.h"
#include "engine/render/graphics_device.h"

namespace Engine {

Mesh::Mesh() : subMeshes_(1) {}

// The device fields stay at 0: with the handle copied, both destructors would release the same
// device mesh.
Mesh::Mesh(const Mesh& other)
    : Asset(other),
      vertices_(other.vertices_),
      normals_(other.normals_),
      colors_(other.colors_),
      uv_(other.uv_),
      subMeshes_(other.subMeshes_),
      bounds_(other.bounds_) {}

Mesh::~Mesh() { GraphicsDevice::ReleaseMesh(deviceHandle_, deviceGeneration_); }

// Attributes are matched by count alone, so a new list of equal length keeps the old normals,
// colours and coordinates. Going from 4 vertices to 3 empties a sub-mesh holding {0, 2, 3}
// completely but keeps one holding {0, 1, 2}.
void Mesh::SetVertices(std::vector<Vector3> vertices) {
  vertices_ = std::move(vertices);
  if (normals_.size() != vertices_.size()) normals_.clear();
  if (colors_.size() != vertices_.size()) colors_.clear();
  if (uv_.size() != vertices_.size()) uv_.clear();
  for (auto& triangles : subMeshes_) {
    for (uint32_t index : triangles) {
      if (index >= vertices_.size()) {
        triangles.clear();
        break;
      }
    }
  }
  // Also raises version_, so there is no increment here.
  RecalculateBounds();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
  normals_ = std::move(normals);
  ++version_;
}

void Mesh::SetColors(std::vector<Color32> colors) {
  colors_ = std::move(colors);
  ++version_;
}

void Mesh::SetUv(std::vector<Vector2> uv) {
  uv_ = std::move(uv);
  ++version_;
}

void Mesh::SetSubMeshCount(int count) {
  if (count < 1) throw ArgumentOutOfRangeError("a mesh has at least one sub-mesh");
  subMeshes_.resize(size_t(count));
  ++version_;
}

const std::vector<uint32_t>& Mesh::Triangles(int subMesh) const {
  if (subMesh < 0 || subMesh >= SubMeshCount()) throw ArgumentOutOfRangeError("no such sub-mesh");
  return subMeshes_[size_t(subMesh)];
}

// The checks come before the move, so a failed call leaves the old triangles and version_ as they
// were.
void Mesh::SetTriangles(std::vector<uint32_t> triangles, int subMesh) {
  if (subMesh < 0 || subMesh >= SubMeshCount()) throw ArgumentOutOfRangeError("no such sub-mesh");
  if (triangles.size() % 3 != 0) throw ArgumentError("triangles need three indices each");
  for (uint32_t index : triangles)
    if (index >= vertices_.size()) throw ArgumentError("a triangle index is outside the vertices");
  subMeshes_[size_t(subMesh)] = std::move(triangles);
  ++version_;
}

std::vector<uint32_t> Mesh::AllTriangles() const {
  std::vector<uint32_t> all;
  for (const auto& triangles : subMeshes_) all.insert(all.end(), triangles.begin(), triangles.end());
  return all;
}

int Mesh::TriangleCount() const {
  size_t count = 0;
  for (const auto& triangles : subMeshes_) count += triangles.size() / 3;
  return static_cast<int>(count);
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = {};
  } else {
    // Starting from a vertex instead of zero keeps the origin out of the box: x values 2 and 5
    // give 2..5, not 0..5.
    Vector3 low = vertices_[0];
    Vector3 high = vertices_[0];
    for (const Vector3& vertex : vertices_) {
      low = Vector3::Min(low, vertex);
      high = Vector3::Max(high, vertex);
    }
    bounds_ = Core::Bounds::FromMinMax(low, high);
  }
  ++version_;
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> normals(vertices_.size());
  for (const auto& triangles : subMeshes_) {
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
      const Vector3 a = vertices_[triangles[i]];
      const Vector3 b = vertices_[triangles[i + 1]];
      const Vector3 c = vertices_[triangles[i + 2]];
      // Clockwise seen from the front in a left-handed space: the right-hand cross product points to the viewer.
      const Vector3 face = Vector3::Cross(b - a, c - a);
      // The cross product's length is twice the triangle's area, so adding it unnormalised does
      // the weighting: areas 3 and 1 count 6 to 2.
      for (size_t k = 0; k < 3; ++k) normals[triangles[i + k]] += face;
    }
  }
  for (Vector3& normal : normals) normal.Normalize();
  normals_ = std::move(normals);
  ++version_;
}

void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  colors_.clear();
  uv_.clear();
  subMeshes_.assign(1, {});
  bounds_ = {};
  ++version_;
}

void Describe(TypeBuilder<Mesh>& type) {
  type.Name("Mesh", "Engine")
      .Module("Engine")
      .Base<Asset>()
      .Property("vertexCount", &Mesh::VertexCount)
      .Property("subMeshCount", &Mesh::SubMeshCount);
}

}  // namespace Engine
