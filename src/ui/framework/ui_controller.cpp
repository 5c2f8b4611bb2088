/*
 * Keeps the stack of shown windows and the list of spawned scene items, and holds the base
 * behaviour windows share. Opening and closing by class resolve to a registered window and then go
 * through the overloads that take a window, which alone pair Show and Hide with the stack. A
 * window's Show and Hide switch its object, then send an event, so listeners find the object
 * already switched. Scene items take a separate path through the UI pool and never touch the
 * stack.
 */
#include "ui/framework/ui_controller.h"

#include <algorithm>

#include "ads/sdk_util.h"
#include "core/errors.h"
#include "core/type_builder.h"
#include "engine/assets/asset.h"
#include "engine/assets/resources.h"
#include "engine/scene/scene_object.h"
#include "ui/framework/ui_event.h"

void UIBase::Show(const EventArgs& args) {
  (void)args;
  Owner().SetActive(true);
}

void UIBase::Hide() { Owner().SetActive(false); }

// Also runs when the window above closes, so the banner request and the event can come several
// times for one opening.
void UIWindow::Show(const EventArgs& args) {
  UIBase::Show(args);
  SDKUtil::ShowBanner(BannerKey());
  Dispatch(UIEvent::ShowWindow, {Core::Any(static_cast<UIWindow*>(this))});
}

void UIWindow::Hide() {
  UIBase::Hide();
  Dispatch(UIEvent::HideWindow, {Core::Any(static_cast<UIWindow*>(this))});
}

std::string UIWindow::BannerKey() {
  // Read by name, so that windows do not depend on the ad layer's settings class.
  const Core::Ref<Engine::Asset> setting =
      Engine::Resources::Load("Setting/SDKSetting", Core::Type::Of<Engine::Asset>());
  // A missing asset, a missing field or a field that is not a string gives an empty key.
  if (!setting) return {};
  const Core::FieldInfo* field = setting->GetType().FindField("BannerKey");
  if (!field || &field->FieldType() != &Core::Type::Of<std::string>()) return {};
  // The field belongs to the concrete settings class, so the read needs the address of the whole
  // object; dynamic_cast to void yields it, whatever the offset of the Asset base.
  const Core::Any value = field->GetValue(dynamic_cast<const void*>(setting.Get()));
  const std::string* key = value.TryGet<std::string>();
  return key ? *key : std::string();
}

void UIWindow::Back() {
  if (UIController* controller = UIController::Ins.Get()) controller->HideWindow(*this);
}

void UIController::OnCreate() {
  GameEntityOf<UIController>::OnCreate();
  for (UIWindow* window : Owner().GetComponentsInChildren<UIWindow>(true)) {
    const Core::Type* type = &window->GetType();
    for (const auto& entry : windows_) {
      // Lookup returns the first match for a class, so a second window of the same class could
      // never be reached.
      if (entry.first == type) throw Core::DuplicateKeyError("two windows of class " + type->Name());
    }
    windows_.emplace_back(type, Core::Ref<UIWindow>(window));
    window->PublishInstance();
    // Deactivated directly and not through Hide, so start-up sends no HideWindow events.
    window->Owner().SetActive(false);
  }
  HideAllWindow();
}

UIWindow* UIController::GetWindow(const Core::Type& type) const {
  for (const auto& [registered, window] : windows_) {
    if (registered == &type) return window.Get();
  }
  return nullptr;
}

void UIController::ShowWindow(const Core::Type& type, const EventArgs& args) {
  if (UIWindow* window = GetWindow(type)) ShowWindow(*window, args);
}

void UIController::HideWindow(const Core::Type& type) {
  if (UIWindow* window = GetWindow(type)) HideWindow(*window);
}

void UIController::ShowWindow(UIWindow& ui, const EventArgs& args) {
  auto found = std::find(stack_.begin(), stack_.end(), Core::Ref<UIWindow>(&ui));
  if (found != stack_.end()) {
    // Goes down one window at a time: with A, B, C on the stack, showing A hides C, which shows B
    // again, then hides B, which shows A. The windows in between therefore get a Show and a Hide
    // of their own.
    const size_t position = size_t(found - stack_.begin());
    while (stack_.size() > position + 1) HideWindow(*stack_.back());
    return;
  }
  // The old top is only hidden; it stays on the stack to be shown again later.
  if (!stack_.empty()) stack_.back()->Hide();
  ui.Show(args);
  stack_.emplace_back(&ui);
  current_ = Core::Ref<UIWindow>(&ui);
}

void UIController::HideWindow(UIWindow& ui) {
  auto found = std::find(stack_.begin(), stack_.end(), Core::Ref<UIWindow>(&ui));
  if (found == stack_.end()) return;
  ui.Hide();
  stack_.erase(found);
  if (!stack_.empty()) {
    // Runs even when the closed window lay below the top, whose Show is then called while it is
    // visible. Show overrides must bear such repeats and empty arguments.
    stack_.back()->Show({});
    current_ = stack_.back();
  }
}

void UIController::HideAllWindow() {
  while (!stack_.empty()) {
    Core::Ref<UIWindow> top = stack_.back();
    // Popped before it is hidden, and hidden without HideWindow, so nothing below is shown again
    // and a dead reference cannot stall the loop.
    stack_.pop_back();
    if (top) top->Hide();
  }
}

void UIController::HideAll() {
  HideAllWindow();
  HideAllSceneItem();
}

UISceneItem* UIController::SpawnSceneItem(const UISceneItem& item, GameEntity* target, const EventArgs& args) {
  Zyn::Pool::EntityPool* pool = UIPool();
  if (!pool) return nullptr;
  UISceneItem* spawned = pool->Spawn<UISceneItem>(item, &Owner().GetTransform());
  if (!spawned) return nullptr;
  // Listed before Show, so the item can already be found and given back while it is being bound.
  sceneItems_.emplace_back(spawned);
  spawned->Show(target, args);
  return spawned;
}

void UIController::HideSceneItem(UISceneItem* item) {
  if (!item) return;
  auto found = std::find(sceneItems_.begin(), sceneItems_.end(), Core::Ref<UISceneItem>(item));
  if (found != sceneItems_.end()) sceneItems_.erase(found);
  // Reached for an item that is not on the list as well; it still goes back to the pool.
  if (Zyn::Pool::EntityPool* pool = UIPool()) pool->DeSpawn(&item->Owner());
}

void UIController::HideAllSceneItem(const std::function<bool(UISceneItem&)>& predicate) {
  for (size_t i = sceneItems_.size(); i-- > 0;) {
    // One pass may remove more than one item. If handling index 2 of three leaves a single item,
    // index 1 is skipped and index 0 still visited.
    if (i >= sceneItems_.size()) continue;
    UISceneItem* item = sceneItems_[i].Get();
    if (!item) {
      // An item destroyed elsewhere leaves an empty reference, which is dropped here without
      // asking the predicate.
      sceneItems_.erase(sceneItems_.begin() + std::ptrdiff_t(i));
      continue;
    }
    if (!predicate || predicate(*item)) HideSceneItem(item);
  }
}

void Describe(Core::TypeBuilder<UIBase>& type) { type.Name("UIBase").Module("Game").Base<GameEntity>(); }
void Describe(Core::TypeBuilder<UIWindow>& type) { type.Name("UIWindow").Module("Game").Base<UIBase>(); }
void Describe(Core::TypeBuilder<UIController>& type) {
  type.Name("UIController")
      .Module("Game")
      .Base<GameEntity>()
      .Mark(Engine::ExecutionOrder{100})
      .Field("Camera", &UIController::Camera);
}
