/*
 * Spawns tips from a pool, places them on the canvas and sends them back after a delay. The
 * ShowTip and ShowTipWithUiPos overloads all end in the one that takes a template object; those
 * given a world position first turn it into a canvas point through WorldCamera and WorldToUiPos.
 * That last overload also calls the item's Show, which schedules the return, so a caller gets an
 * item whose time is already running and may still change its text with Set. A null result means
 * that nothing was spawned.
 */
#include "ui/hud/ui_tip.h"

#include "core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "extensions/schedule_extension.h"
#include "game/entity/content.h"
#include "game/flow/camera_manager.h"
#include "runtime/pool/pool_manager.h"

UITipItem& UITipItem::Set(const std::string& text) {
  if (Text) Text->SetText(text);
  return *this;
}

UITipItem& UITipItem::Set(const std::string& text, const Core::Color& color) {
  if (Text) {
    Text->SetText(text);
    Text->SetColor(color);
  }
  return *this;
}

UITipItem& UITipItem::Show() {
  Core::Ref<Engine::SceneObject> item(&Owner());
  Engine::Behaviour* host = UITip::Ins.Get();
  // The UITip instance hosts the delay when there is one; the item hosts its own only as a
  // fallback.
  if (!host) host = this;
  Zyn::Extension::ScheduleExtension::ExecuteDelay(
      host,
      [item] {
        // The pool and the item are looked at again when the delay ends, because either may be
        // gone by then.
        if (Zyn::Pool::EntityPool* pool = UITip::Pool(); pool && item) pool->DeSpawn(item.Get());
      },
      Duration, true);
  return *this;
}

Zyn::Pool::EntityPool* UITip::Pool() {
  Zyn::Pool::PoolManager* pools = Zyn::Pool::PoolManager::Ins();
  return pools ? &pools->Item("Tip") : nullptr;
}

Core::Vector3 UITip::WorldToUiPos(const Core::Vector3& worldPosition, const Engine::Camera* targetCamera,
                                  const Engine::Camera* uiCamera) {
  (void)uiCamera;
  // With no camera the position is not projected but used as if it were a screen point already.
  Core::Vector3 point = targetCamera ? targetCamera->WorldToScreenPoint(worldPosition) : worldPosition;
  // Converts the point in place from screen pixels to reference-UI units.
  Content::FormatPosition(point);
  return point;
}

namespace {

// The assigned camera wins. The main camera is asked for only while a CameraManager exists;
// otherwise the result is null, which WorldToUiPos accepts.
const Engine::Camera* WorldCamera(const Core::Ref<Engine::Camera>& targetCamera) {
  if (targetCamera) return targetCamera.Get();
  return CameraManager::Ins ? GameEntity::MainCamera() : nullptr;
}

}  // namespace

UITipItem* UITip::ShowTip() { return ShowTipWithUiPos(DefaultTip, Core::Vector3::zero); }

UITipItem* UITip::ShowTip(const Core::Vector3& position) {
  return ShowTipWithUiPos(DefaultTip, WorldToUiPos(position, WorldCamera(TargetCamera), UiCamera.Get()));
}

// The given tip serves as the template: its object is what the pool spawns from, and the tip
// itself is neither moved nor shown.
UITipItem* UITip::ShowTip(const UITipItem& tip, const Core::Vector3& position) {
  return ShowTipWithUiPos(tip, WorldToUiPos(position, WorldCamera(TargetCamera), UiCamera.Get()));
}

UITipItem* UITip::ShowTipWithUiPos(const UITipItem& tip, const Core::Vector3& uiPosition) {
  return ShowTipWithUiPos(Core::Ref<Engine::SceneObject>(&tip.Owner()), uiPosition);
}

UITipItem* UITip::ShowTipWithUiPos(const Core::Ref<Engine::SceneObject>& tip, const Core::Vector3& uiPosition) {
  Zyn::Pool::EntityPool* pool = Pool();
  if (!pool || !tip) return nullptr;
  UITipItem* item = pool->Spawn<UITipItem>(tip, Trans);
  if (!item) return nullptr;
  // Only an item with a rect transform can be placed by canvas coordinates; any other is shown
  // where it was spawned. The z of the position is not used.
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(item->Trans)) {
    rect->SetAnchoredPosition({uiPosition.x, uiPosition.y});
  }
  item->Show();
  return item;
}

void Describe(Core::TypeBuilder<UITipItem>& type) {
  type.Name("UITipItem")
      .Module("Game")
      .Base<GameEntity>()
      .Field("Text", &UITipItem::Text)
      .Field("Duration", &UITipItem::Duration);
}

void Describe(Core::TypeBuilder<UITip>& type) {
  type.Name("UITip")
      .Module("Game")
      .Base<GameEntity>()
      .Field("TargetCamera", &UITip::TargetCamera)
      .Field("UiCamera", &UITip::UiCamera)
      .Field("DefaultTip", &UITip::DefaultTip);
}
