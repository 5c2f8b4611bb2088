/*
 * Starts a routine on each enable that waits for the end of the frame, rebuilds the fitters'
 * layouts and then refreshes the canvases.
 */
#include "ui/widgets/rebuild_layout_on_enable.h"

#include "engine/routines/waits.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

void RebuildLayoutOnEnable::OnEnable() { StartRoutine(Rebuild(Core::Ref<RebuildLayoutOnEnable>(this))); }

// Static with its own Ref, because the routine outlives the call that started it and the object
// may be gone after the wait.
Engine::Routine RebuildLayoutOnEnable::Rebuild(Core::Ref<RebuildLayoutOnEnable> self) {
  co_yield Engine::WaitForEndOfFrame{};
  if (!self) co_return;
  for (Engine::ContentSizeFitter* fitter : self->Owner().GetComponentsInChildren<Engine::ContentSizeFitter>()) {
    // A fitter whose transform is not a RectTransform has no rectangle to rebuild and is skipped.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&fitter->GetTransform())) {
      Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
  }
  Engine::Canvas::ForceUpdateCanvases();
}

void Describe(Core::TypeBuilder<RebuildLayoutOnEnable>& type) {
  type.Name("RebuildLayoutOnEnable").Module("Game").Base<Engine::Behaviour>();
}
