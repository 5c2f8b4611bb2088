/*
 * Polls the pointer each frame; moving the tip does not depend on the button, so it is already in
 * place when the hand image appears.
 */
#include "ui/guide/ui_hand_tip.h"

#include "core/type_builder.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

void UIHandTip::OnFrame() {
  if (Target) Target->Owner().SetActive(Engine::Input::GetMouseButton(0));
  // A tip whose transform is not a RectTransform stays where it is.
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(Trans)) {
    const Core::Vector3 pointer = Engine::Input::MousePosition();
    rect->SetAnchoredPosition({pointer.x, pointer.y});
  }
}

void Describe(Core::TypeBuilder<UIHandTip>& type) {
  type.Name("UIHandTip").Module("Game").Base<GameEntity>().Field("Target", &UIHandTip::Target);
}
