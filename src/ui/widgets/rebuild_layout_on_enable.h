#pragma once

// Lays out its subtree again at the end of the frame in which it became active, so that panels sized to their
// contents are right in their first frame: every content-size fitter of the active subtree (itself included) is
// rebuilt at once, then every canvas is updated.

#include "core/type_builder.h"
#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"

class RebuildLayoutOnEnable : public Engine::Behaviour {
 public:
  void OnEnable() override;

  REFLECT(RebuildLayoutOnEnable);

 private:
  static Engine::Routine Rebuild(Core::Ref<RebuildLayoutOnEnable> self);
};
