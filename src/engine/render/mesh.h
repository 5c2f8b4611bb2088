#pragma once

// A mesh: vertices with normals, colours and texture coordinates, and one or more sub-meshes of triangles, each drawn
// with the material of the same index. Meshes are shared by every filter that holds them; a change shows in all of
// them at the next frame. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "core/maths/bounds.h"
#include "core/maths/color32.h"
#include "core/maths/vector2.h"
#include "core/maths/vector3.h"
#include "core/type.h"
#include "engine/assets/asset.h"
#include "engine/fwd.h"

namespace Engine {

class Mesh : public Asset {
 public:
  Mesh();
  ~Mesh() override;
  /// A copy with its own identity and no device copy.
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh&) = delete;

  const std::vector<Vector3>& Vertices() const { return vertices_; }
  /// Sets the positions. Normals, colours and texture coordinates that do not match the new count are dropped (and
  /// drawn as up, white and zero).
  void SetVertices(std::vector<Vector3> vertices);
  const std::vector<Vector3>& Normals() const { return normals_; }
  void SetNormals(std::vector<Vector3> normals);
  const std::vector<Color32>& Colors() const { return colors_; }
  void SetColors(std::vector<Color32> colors);
  const std::vector<Vector2>& Uv() const { return uv_; }
  void SetUv(std::vector<Vector2> uv);

  int SubMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  /// At least 1; new sub-meshes are empty, removed ones are dropped.
  void SetSubMeshCount(int count);
  /// The triangles of a sub-mesh, three indices each. Indices at or past the vertex count, a count that is not a
  /// multiple of 3 or a sub-mesh outside 0..SubMeshCount()-1 raise ArgumentError (ArgumentOutOfRangeError).
  const std::vector<uint32_t>& Triangles(int subMesh = 0) const;
  void SetTriangles(std::vector<uint32_t> triangles, int subMesh = 0);
  /// The sub-meshes' triangles end to end.
  std::vector<uint32_t> AllTriangles() const;
  int VertexCount() const { return static_cast<int>(vertices_.size()); }
  /// Triangles over all sub-meshes.
  int TriangleCount() const;

  /// The box around the vertices in the mesh's own space, as of the last RecalculateBounds (which setting vertices
  /// runs).
  const Core::Bounds& LocalBounds() const { return bounds_; }
  void RecalculateBounds();
  /// Smooth normals: each vertex gets the area-weighted average of its triangles' normals (clockwise triangles face
  /// the viewer, as everywhere in this left-handed space).
  void RecalculateNormals();
  /// Empties the mesh (one empty sub-mesh).
  void Clear();

  /// Counts changes, so that the device copy can follow.
  uint64_t Version() const { return version_; }

  REFLECT(Mesh);

 private:
  friend class DeviceAccess;
  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Color32> colors_;
  std::vector<Vector2> uv_;
  std::vector<std::vector<uint32_t>> subMeshes_;
  Core::Bounds bounds_;
  uint64_t version_ = 1;
  mutable uint32_t deviceHandle_ = 0;
  mutable uint64_t deviceVersion_ = 0;
  mutable uint32_t deviceGeneration_ = 0;
};

}  // namespace Engine
