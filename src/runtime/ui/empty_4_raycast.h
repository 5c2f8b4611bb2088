#pragma once

// An invisible interface element that only catches the pointer: it builds no geometry but keeps its rectangle as a
// raycast target, so it catches taps over an area without drawing anything.

#include "engine/ui/graphic.h"
#include "extensions/zyn.h"

namespace Zyn::UI {

class Empty4Raycast : public Graphic {
 public:
  REFLECT(Empty4Raycast);

 protected:
  void OnPopulateMesh(VertexHelper& mesh) override { mesh.Clear(); }
};

}  // namespace Zyn::UI
