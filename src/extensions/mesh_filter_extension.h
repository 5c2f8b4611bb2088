#pragma once

// Bounding boxes of the meshes of mesh filters. Main thread only.

#include "core/maths/bounds.h"
#include "engine/render/mesh_filter.h"
#include "extensions/zyn.h"

namespace Zyn::Extension::MeshFilterExtension {

/// With `includeChildren`: a box, in world space, that starts as a point at the object's world position and grows to
/// hold the mesh box of every mesh filter with a mesh on the object and its active descendants, each placed by its
/// object's transform. Else the filter's mesh's box in the mesh's own space; a filter without a mesh raises
/// NullReferenceError.
Bounds GetBounds(const MeshFilter& meshFilter, bool includeChildren);

}  // namespace Zyn::Extension::MeshFilterExtension
