/*
 * Measures mesh boxes, either one mesh's local box as it is or the union of several boxes carried
 * into world space corner by corner.
 */
#include "extensions/mesh_filter_extension.h"

#include "core/errors.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Zyn::Extension::MeshFilterExtension {
namespace {

// The world box around a local box's eight corners.
Bounds ToWorld(const Bounds& local, const Transform& transform) {
  const Matrix4x4& matrix = transform.LocalToWorldMatrix();
  Bounds world{matrix.MultiplyPoint3x4(local.center), Vector3::zero};
  // Rotation can make a different corner the outermost on each axis, so all eight are transformed.
  // The bits of the number pick the signs: corner 5, binary 101, gives +x, -y, +z.
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 sign{corner & 1 ? 1.f : -1.f, corner & 2 ? 1.f : -1.f, corner & 4 ? 1.f : -1.f};
    world.Encapsulate(matrix.MultiplyPoint3x4(local.center + Vector3::Scale(local.extents, sign)));
  }
  return world;
}

}  // namespace

Bounds GetBounds(const MeshFilter& meshFilter, bool includeChildren) {
  if (!includeChildren) return Require(meshFilter.Drawn()).LocalBounds();
  Bounds bounds{meshFilter.GetTransform().Position(), Vector3::zero};
  for (const MeshFilter* each : meshFilter.Owner().GetComponentsInChildren<MeshFilter>()) {
    // Filters without a mesh are skipped here, while the single-filter path above raises.
    if (const Mesh* mesh = each->Drawn()) bounds.Encapsulate(ToWorld(mesh->LocalBounds(), each->GetTransform()));
  }
  return bounds;
}

}  // namespace Zyn::Extension::MeshFilterExtension
