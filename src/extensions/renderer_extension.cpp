/*
 * Answers box questions about renderers from their world bounds, testing them against a camera's
 * frustum planes or merging them over a hierarchy.
 */
#include "extensions/renderer_extension.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Zyn::Extension::RendererExtension {

bool IsVisible(const Renderer& renderer, const Camera& camera) {
  const Bounds bounds = renderer.WorldBounds();
  return BoxInPlanes(camera.FrustumPlanes(), bounds.center, bounds.extents);
}

Bounds GetBounds(const Renderer& renderer, bool includeChildren) {
  if (!includeChildren) return renderer.WorldBounds();
  // The object's position therefore stays inside the result even when each renderer lies far from
  // it.
  Bounds bounds{renderer.GetTransform().Position(), Vector3::zero};
  for (const Renderer* each : renderer.Owner().GetComponentsInChildren<Renderer>())
    bounds.Encapsulate(each->WorldBounds());
  return bounds;
}

}  // namespace Zyn::Extension::RendererExtension
