/*
 * Combines the groups' settings afresh on each call by walking from an object up through its
 * parents; enabling or disabling a group only bumps the version that makes CanvasUpdate walk again
 * for the pointer.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_update.h"

namespace Engine {

// What the pointer can reach changes with the groups in effect.
void CanvasGroup::OnEnable() { CanvasUpdate::MarkChanged(); }
void CanvasGroup::OnDisable() { CanvasUpdate::MarkChanged(); }

CanvasGroup::Effect CanvasGroup::At(const Transform& transform) {
  Effect effect;
  for (const Transform* node = &transform; node; node = node->Parent()) {
    // Breaking out waits until all the groups on this object are combined. With alpha 0.5 here and
    // 0.8 on the parent the result is 0.4, or 0.5 if a group here ignores its parents.
    bool stop = false;
    for (CanvasGroup* group : node->Owner().GetComponents<CanvasGroup>()) {
      if (!group->IsActiveAndEnabled()) continue;
      effect.alpha *= group->alpha;
      effect.interactable = effect.interactable && group->interactable;
      effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
      stop = stop || group->ignoreParentGroups;
    }
    if (stop) break;
  }
  return effect;
}

void Describe(TypeBuilder<CanvasGroup>& type) {
  type.Name("CanvasGroup", "Engine")
      .Module("Engine")
      .Base<UiBehaviour>()
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace Engine
