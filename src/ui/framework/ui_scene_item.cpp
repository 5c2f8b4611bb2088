/*
 * Keeps a UI element over a bound scene entity. Show stores the target and looks up its renderer
 * once; each fixed step then reads both, settles the visibility child first and places the element
 * last. Hide clears the target, so the step returns at once until the next Show.
 */
#include "ui/framework/ui_scene_item.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/flow/game_manager.h"

void UISceneItem::Hide() {
  UIBase::Hide();
  Target = {};
}

void UISceneItem::Show(GameEntity* target, const EventArgs& args) {
  UIBase::Show(args);
  Target = Core::Ref<GameEntity>(target);
  TargetRenderer = {};
  if (target) TargetRenderer = Core::Ref<Engine::Renderer>(target->Owner().GetComponentInChildren<Engine::Renderer>());
}

void UISceneItem::OnFixedStep() {
  GameEntity* target = Target.Get();
  if (!target) return;
  // Each test writes its result to the child before it can return, so the first failing one leaves
  // the child off and skips the placement. A missing GameManager counts as not gaming; a target
  // without a renderer skips only the renderer test.
  if (Engine::Transform* visible = AutoVisibleTrans.Get()) {
    const GameManager* game = GameManager::Ins.Get();
    const bool gaming = game && game->GamePhase == GamePhaseType::Gaming;
    visible->Owner().SetActive(gaming);
    if (!gaming) return;
    if (const Engine::Renderer* renderer = TargetRenderer.Get()) {
      const bool seen = renderer->IsVisible();
      visible->Owner().SetActive(seen);
      if (!seen) return;
    }
    const bool targetActive = target->Owner().ActiveSelf();
    visible->Owner().SetActive(targetActive);
    if (!targetActive) return;
  }
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) return;
  const Core::Vector3 screen = camera->WorldToScreenPoint(target->Position() + Offset);
  SetPosition({screen.x, screen.y, 0});
}

void Describe(Core::TypeBuilder<UISceneItem>& type) {
  type.Name("UISceneItem")
      .Module("Game")
      .Base<UIBase>()
      .Field("Target", &UISceneItem::Target)
      .Field("Offset", &UISceneItem::Offset)
      .Field("AutoVisibleTrans", &UISceneItem::AutoVisibleTrans)
      .Field("TargetRenderer", &UISceneItem::TargetRenderer);
}
