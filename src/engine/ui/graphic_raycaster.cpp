/*
 * Registers the raycaster with the reflection system, exposing its switch as a plain field.
 */
#include "engine/ui/graphic_raycaster.h"

namespace Engine {

void Describe(TypeBuilder<GraphicRaycaster>& type) {
  type.Name("GraphicRaycaster", "Engine")
      .Module("Engine")
      .Base<UiBehaviour>()
      .Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics);
}

}  // namespace Engine
