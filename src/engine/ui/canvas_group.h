#pragma once

// A group's settings for every interface element below it: an alpha that multiplies theirs, whether its widgets
// take input, and whether its graphics catch the pointer. Groups nest (alphas multiply, the flags combine with "and")
// unless one ignores the groups above it. Read when drawing and when the pointer is tested, so a change shows at once.

#include <vector>

#include "core/type_builder.h"
#include "engine/ui/ui_behaviour.h"

namespace Engine {

class CanvasGroup : public UiBehaviour {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  /// The alpha, interactable and raycast flags in effect at `transform`: the enabled groups at and above it.
  struct Effect {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static Effect At(const Transform& transform);

  void OnEnable() override;
  void OnDisable() override;

  REFLECT(CanvasGroup);
};

}  // namespace Engine
