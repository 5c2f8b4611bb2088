/*
 * Turns simple shapes into vertex and triangle lists and copies them into a Mesh. Shapes add
 * corners through Vertex, which applies the current transform and colour, and join them through
 * Face, which files the triangle under the current sub-mesh. Face orders each triangle to agree
 * with its corners' normals, so shape code may pass corners in either order but must supply
 * normals that point outwards. Shapes accumulate in the same lists until Build copies them out.
 */
#include "engine/render/mesh_builder.h"

#include <algorithm>
#include <cmath>

#include "core/errors.h"
#include "core/maths/mathf.h"
#include "engine/render/mesh.h"

namespace Engine {

namespace {

// Positive for a counter-clockwise outline (x right, y up), negative for a clockwise one: the unit
// square gives 1 or -1. The modulo joins the last point to the first.
float SignedArea(std::span<const Vector2> outline) {
  float area = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5f;
}

float Cross2(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// p is inside when no two edges see it on opposite sides, whichever way the triangle winds. Points
// on an edge count as inside, since a zero is neither sign.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  const float d1 = Cross2(a, b, p), d2 = Cross2(b, c, p), d3 = Cross2(c, a, p);
  const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
  const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
  return !(negative && positive);
}

}  // namespace

// Ear clipping: cuts off a convex corner whose triangle holds no other remaining point, until
// three corners are left. Indices refer to `outline`, and triangles keep its winding. A
// counter-clockwise square 0, 1, 2, 3 yields {3, 0, 1}, then the remaining {1, 2, 3}. Fewer than
// three points give an empty list.
std::vector<uint32_t> Triangulate(std::span<const Vector2> outline) {
  std::vector<uint32_t> result;
  const size_t n = outline.size();
  if (n < 3) return result;
  const bool counterClockwise = SignedArea(outline) > 0;
  std::vector<uint32_t> left(n);
  for (size_t i = 0; i < n; ++i) left[i] = uint32_t(i);
  size_t guard = 0;
  while (left.size() > 3 && guard++ < n * n) {
    bool clipped = false;
    for (size_t i = 0; i < left.size(); ++i) {
      const uint32_t ia = left[(i + left.size() - 1) % left.size()], ib = left[i], ic = left[(i + 1) % left.size()];
      const Vector2 a = outline[ia], b = outline[ib], c = outline[ic];
      const float turn = Cross2(a, b, c);
      if (counterClockwise ? turn <= 0 : turn >= 0) continue;  // a reflex corner is no ear
      bool empty = true;
      for (uint32_t other : left) {
        if (other == ia || other == ib || other == ic) continue;
        if (InTriangle(outline[other], a, b, c)) {
          empty = false;
          break;
        }
      }
      if (!empty) continue;
      result.insert(result.end(), {ia, ib, ic});
      left.erase(left.begin() + long(i));
      clipped = true;
      break;
    }
    if (!clipped) break;  // not simple: give up on what is left
  }
  if (left.size() == 3) result.insert(result.end(), {left[0], left[1], left[2]});
  return result;
}

// Skipped sub-meshes stay empty: index 2 on a list of one grows it to three. Returning to a lower
// index adds to what it already holds.
void MeshBuilder::SetSubMesh(int index) {
  if (index < 0 || index > 31) throw ArgumentOutOfRangeError("a model has sub-meshes 0 to 31");
  subMesh_ = index;
  if (triangles_.size() <= size_t(index)) triangles_.resize(size_t(index) + 1);
}

uint32_t MeshBuilder::Vertex(Vector3 position, Vector3 normal) {
  positions_.push_back(transform_.MultiplyPoint3x4(position));
  // Normals follow the inverse transpose; for the rotations and scales of models the cofactors do.
  const Vector3 c0{transform_.m00, transform_.m10, transform_.m20};
  const Vector3 c1{transform_.m01, transform_.m11, transform_.m21};
  const Vector3 c2{transform_.m02, transform_.m12, transform_.m22};
  // Scale (2, 1, 1) gives k0 = (1, 0, 0) and k1 = (0, 2, 0), so the normal (1, 1, 0) becomes (1,
  // 2, 0) and stays perpendicular to the stretched surface.
  const Vector3 k0 = Vector3::Cross(c1, c2), k1 = Vector3::Cross(c2, c0), k2 = Vector3::Cross(c0, c1);
  Vector3 n = k0 * normal.x + k1 * normal.y + k2 * normal.z;
  // The dot product is the determinant, negative when the transform mirrors. With scale (-1, 1, 1)
  // the cofactors leave (1, 0, 0) unchanged although that face now looks along -x, hence the flip.
  if (Vector3::Dot(c0, k0) < 0) n = -n;
  normals_.push_back(n.Normalized());
  colors_.push_back(color_);
  // Uses the position before the transform, so scaling or moving a shape does not change its
  // coordinates.
  uv_.push_back({position.x + position.z, position.y});
  return uint32_t(positions_.size() - 1);
}

void MeshBuilder::Face(uint32_t a, uint32_t b, uint32_t c) {
  // Clockwise seen from the front: the right-hand cross product of the edges points along the normal.
  const Vector3 pa = positions_[a], pb = positions_[b], pc = positions_[c];
  // Corners (0, 0, 0), (0, 1, 0), (1, 0, 0) give (0, 0, -1): normals along -z keep the order,
  // normals along +z swap b and c.
  const Vector3 face = Vector3::Cross(pb - pa, pc - pa);
  const Vector3 normal = normals_[a] + normals_[b] + normals_[c];
  auto& list = triangles_[size_t(subMesh_)];
  if (Vector3::Dot(face, normal) >= 0) {
    list.insert(list.end(), {a, b, c});
  } else {
    list.insert(list.end(), {a, c, b});
  }
}

void MeshBuilder::Triangle(Vector3 a, Vector3 b, Vector3 c, Vector3 normal) {
  const uint32_t ia = Vertex(a, normal), ib = Vertex(b, normal), ic = Vertex(c, normal);
  Face(ia, ib, ic);
}

void MeshBuilder::Box(Vector3 size) { RoundedBox(size, 0, 1); }

// Lays a grid over each of the six faces, then pulls its points onto the rounded surface: `core`
// is the nearest point of the inner box, and the vertex sits `radius` away from it. The radius is
// limited to the smallest half size; at 0 each face is a single quad.
void MeshBuilder::RoundedBox(Vector3 size, float radius, int segments) {
  const Vector3 half{std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f, std::abs(size.z) * 0.5f};
  radius = std::clamp(radius, 0.f, std::min({half.x, half.y, half.z}));
  segments = radius > 0 ? std::clamp(segments, 1, 12) : 0;
  // Grid lines along one axis: the rounded band at each end, then the flat middle.
  auto lines = [&](float h) {
    // Half size 1, radius 0.25 and 2 segments give -1, -0.875, -0.75, 0.75, 0.875, 1. When the
    // radius equals h, both inner ends meet at 0 and the second is left out.
    std::vector<float> values;
    for (int i = 0; i <= segments; ++i) values.push_back(-h + radius * (segments ? float(i) / float(segments) : 0));
    if (h - radius > -h + radius + 1e-6f || segments == 0) values.push_back(h - radius);
    for (int i = 1; i <= segments; ++i) values.push_back(h - radius + radius * float(i) / float(segments));
    if (segments == 0) values = {-h, h};
    // An axis of size 0 collapses to one line, so the four faces that span it get no triangles.
    values.erase(std::unique(values.begin(), values.end(), [](float a, float b) { return std::abs(a - b) < 1e-7f; }),
                 values.end());
    return values;
  };
  const std::vector<float> axes[3] = {lines(half.x), lines(half.y), lines(half.z)};
  const Vector3 inner{half.x - radius, half.y - radius, half.z - radius};
  // Six faces: the axis each faces along and its sign.
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {-1.f, 1.f}) {
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      const auto& us = axes[u];
      const auto& vs = axes[v];
      std::vector<uint32_t> grid;
      for (float b : vs) {
        for (float a : us) {
          Vector3 p;
          p[axis] = sign * half[axis];
          p[u] = a;
          p[v] = b;
          const Vector3 core{std::clamp(p.x, -inner.x, inner.x), std::clamp(p.y, -inner.y, inner.y),
                             std::clamp(p.z, -inner.z, inner.z)};
          Vector3 normal = (p - core).Normalized();
          // Without rounding, `core` equals p and gives no direction, so the face's own axis
          // serves as the normal.
          if (radius <= 0 || normal.SqrMagnitude() < 0.5f) {
            normal = Vector3::zero;
            normal[axis] = sign;
          }
          const Vector3 position = radius > 0 ? core + normal * radius : p;
          grid.push_back(Vertex(position, normal));
        }
      }
      const size_t width = us.size();
      for (size_t j = 0; j + 1 < vs.size(); ++j) {
        for (size_t i = 0; i + 1 < width; ++i) {
          const uint32_t a = grid[j * width + i], b = grid[j * width + i + 1];
          const uint32_t c = grid[(j + 1) * width + i + 1], d = grid[(j + 1) * width + i];
          Face(a, b, c);
          Face(a, c, d);
        }
      }
    }
  }
}

void MeshBuilder::Cylinder(float radius, float topRadius, float height, int sides) {
  sides = std::clamp(sides, 3, 128);
  radius = std::abs(radius);
  topRadius = std::abs(topRadius);
  const float h = std::abs(height) * 0.5f;
  // Tilts the side normals to stand square on a tapering wall: radius 1, topRadius 0 and height 2
  // give 0.5, and (c, 0.5, s) dotted with the wall's direction (-c, 2, -s) is 0.
  const float slope = (radius - topRadius) / std::max(std::abs(height), 1e-6f);
  std::vector<uint32_t> bottom, top;
  for (int i = 0; i <= sides; ++i) {
    // The modulo puts the last column exactly on the first, where rounding over a full turn could
    // leave a crack.
    const float angle = 2 * Mathf::PI * float(i % sides) / float(sides);
    const float c = std::cos(angle), s = std::sin(angle);
    const Vector3 normal = Vector3{c, slope, s}.Normalized();
    bottom.push_back(Vertex({c * radius, -h, s * radius}, normal));
    top.push_back(Vertex({c * topRadius, h, s * topRadius}, normal));
  }
  for (int i = 0; i < sides; ++i) {
    // In a cone the top points coincide and this triangle would have no area.
    if (topRadius > 0) Face(bottom[size_t(i)], top[size_t(i)], top[size_t(i) + 1]);
    Face(bottom[size_t(i)], top[size_t(i) + 1], bottom[size_t(i) + 1]);
  }
  for (float sign : {-1.f, 1.f}) {
    const float r = sign < 0 ? radius : topRadius;
    if (r <= 0) continue;
    // Caps have vertices of their own because their normals differ from the side's; sharing them
    // would smooth the rim.
    const uint32_t center = Vertex({0, sign * h, 0}, {0, sign, 0});
    std::vector<uint32_t> rim;
    for (int i = 0; i < sides; ++i) {
      const float angle = 2 * Mathf::PI * float(i) / float(sides);
      rim.push_back(Vertex({std::cos(angle) * r, sign * h, std::sin(angle) * r}, {0, sign, 0}));
    }
    for (int i = 0; i < sides; ++i) Face(center, rim[size_t(i)], rim[size_t((i + 1) % sides)]);
  }
}

void MeshBuilder::Sphere(float radius, int segments, int rings) {
  segments = std::clamp(segments, 3, 128);
  rings = std::clamp(rings, 2, 64);
  radius = std::abs(radius);
  std::vector<uint32_t> grid;
  for (int j = 0; j <= rings; ++j) {
    const float polar = Mathf::PI * float(j) / float(rings);
    for (int i = 0; i <= segments; ++i) {
      const float angle = 2 * Mathf::PI * float(i % segments) / float(segments);
      const Vector3 normal{std::sin(polar) * std::cos(angle), -std::cos(polar), std::sin(polar) * std::sin(angle)};
      grid.push_back(Vertex(normal * radius, normal));
    }
  }
  const size_t width = size_t(segments) + 1;
  for (int j = 0; j < rings; ++j) {
    for (int i = 0; i < segments; ++i) {
      const uint32_t a = grid[size_t(j) * width + size_t(i)], b = grid[size_t(j) * width + size_t(i) + 1];
      const uint32_t c = grid[size_t(j + 1) * width + size_t(i) + 1], d = grid[size_t(j + 1) * width + size_t(i)];
      // At the first ring a and b meet in the pole, at the last c and d do, so those triangles are
      // left out. That makes 2 * segments * (rings - 1) in all.
      if (j > 0) Face(a, b, c);
      if (j + 1 < rings) Face(a, c, d);
    }
  }
}

void MeshBuilder::Extrusion(std::span<const Vector2> outline, float depth) {
  if (outline.size() < 3) throw ArgumentError("an extrusion needs an outline of three points or more");
  const float h = std::abs(depth) * 0.5f;
  // Each ring below adds its vertices in outline order, so this one result serves both caps.
  const std::vector<uint32_t> caps = Triangulate(outline);
  for (float sign : {-1.f, 1.f}) {
    std::vector<uint32_t> ring;
    for (const Vector2& point : outline) ring.push_back(Vertex({point.x, point.y, sign * h}, {0, 0, sign}));
    for (size_t i = 0; i + 2 < caps.size(); i += 3) Face(ring[caps[i]], ring[caps[i + 1]], ring[caps[i + 2]]);
  }
  const bool counterClockwise = SignedArea(outline) > 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
    Vector2 edge = b - a;
    // Turns the edge a quarter outwards: the bottom edge (1, 0) of a counter-clockwise square
    // gives (0, -1). A clockwise outline has its outside on the other hand.
    Vector3 normal = counterClockwise ? Vector3{edge.y, -edge.x, 0} : Vector3{-edge.y, edge.x, 0};
    normal.Normalize();
    const uint32_t v0 = Vertex({a.x, a.y, -h}, normal), v1 = Vertex({b.x, b.y, -h}, normal);
    const uint32_t v2 = Vertex({b.x, b.y, h}, normal), v3 = Vertex({a.x, a.y, h}, normal);
    Face(v0, v1, v2);
    Face(v0, v2, v3);
  }
}

// Vertices and the sub-mesh count must be set before the triangles, because SetTriangles checks
// against both. The builder keeps its lists, so it can be added to and built again.
std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) const {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = std::move(name);
  mesh->SetVertices(positions_);
  mesh->SetNormals(normals_);
  mesh->SetColors(colors_);
  mesh->SetUv(uv_);
  mesh->SetSubMeshCount(int(triangles_.size()));
  for (size_t i = 0; i < triangles_.size(); ++i) mesh->SetTriangles(triangles_[i], int(i));
  return mesh;
}

}  // namespace Engine
