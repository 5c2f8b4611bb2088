#pragma once

// Marks its object's hierarchy as static scenery to be drawn in combined batches. The renderer here draws each mesh
// by itself and has no static batching, so starting changes nothing yet. Main thread only.

#include "engine/scene/behaviour.h"
#include "extensions/zyn.h"

namespace Zyn::Util {

class StaticBatch : public Behaviour {
 public:
  void OnStart() override {}

  REFLECT(StaticBatch);
};

}  // namespace Zyn::Util
