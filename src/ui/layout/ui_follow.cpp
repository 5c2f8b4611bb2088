/*
 * Projects the target afresh at each fixed step, so the element's position never accumulates
 * error; _position only keeps the last result.
 */
#include "ui/layout/ui_follow.h"

#include "engine/render/camera.h"
#include "game/entity/content.h"
#include "ui/framework/ui_controller.h"

void UIFollow::OnFixedStep() {
  const Engine::Transform* target = Target.Get();
  const UIController* controller = UIController::Ins.Get();
  const Engine::Camera* camera = controller ? controller->Camera.Get() : nullptr;
  if (!target || !camera) return;
  Core::Vector3 position = camera->WorldToScreenPoint(target->Position());
  Content::FormatPosition(position);
  // Offset is added after the conversion, so it is a fixed distance in UI units, whatever the
  // screen resolution or the target's depth.
  _position = position + Offset;
  SetLocalPosition(_position);
}

void Describe(Core::TypeBuilder<UIFollow>& type) {
  type.Name("UIFollow")
      .Module("Game")
      .Base<GameEntity>()
      .Field("Target", &UIFollow::Target)
      .Field("Offset", &UIFollow::Offset)
      .Field("_position", &UIFollow::_position);
}
