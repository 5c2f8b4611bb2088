#pragma once

// Marks whether a canvas takes the pointer: a canvas with a disabled raycaster lets it through to what lies below;
// a canvas without one takes it. With `ignoreReversedGraphics`, graphics turned to face away are passed over.

#include "core/type_builder.h"
#include "engine/ui/ui_behaviour.h"

namespace Engine {

class GraphicRaycaster : public UiBehaviour {
 public:
  bool ignoreReversedGraphics = true;

  REFLECT(GraphicRaycaster);
};

}  // namespace Engine
