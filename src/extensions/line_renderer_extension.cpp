#include "extensions/line_renderer_extension.h"

namespace Zyn::Extension::LineRendererExtension {

LineRenderer& SetPath(LineRenderer& lineRenderer, std::span<const Vector3> path) {
  lineRenderer.SetPositionCount(static_cast<int>(path.size()));
  for (size_t index = 0; index < path.size(); ++index) lineRenderer.SetPosition(static_cast<int>(index), path[index]);
  return lineRenderer;
}

LineRenderer& Clear(LineRenderer& lineRenderer) {
  lineRenderer.SetPositionCount(0);
  return lineRenderer;
}

}  // namespace Zyn::Extension::LineRendererExtension
