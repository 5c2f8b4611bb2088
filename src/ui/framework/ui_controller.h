#pragma once

// The window controller of the game scene, the one way game code opens and closes windows. On creation it registers
// every UIWindow below it (inactive ones too) by exact class and deactivates it; its order number is later than the
// default, so windows authored active below it are created (and publish their Ins) before it hides them. Shown
// windows form a stack whose top alone is visible and is Current. Lookup is by exact class: a base class of a
// registered window finds nothing, and a class without a window does nothing.
//
// Beside windows it spawns scene items (UISceneItem) from the "UI" pool below its own transform and keeps them, in
// spawn order, until they are given back. Main thread only.

#include <functional>
#include <utility>
#include <vector>

#include "engine/render/camera.h"
#include "game/entity/game_entity.h"
#include "ui/framework/ui_scene_item.h"
#include "ui/framework/ui_window.h"

class UIController : public GameEntityOf<UIController> {
 public:
  /// The UI camera (a designer value).
  Core::Ref<Engine::Camera> Camera;

  /// The window most recently put on top; kept when the stack empties.
  UIWindow* Current() const { return current_.Get(); }
  /// Shown windows, bottom first.
  const std::vector<Core::Ref<UIWindow>>& WindowStack() const { return stack_; }
  void SetWindowStack(std::vector<Core::Ref<UIWindow>> stack) { stack_ = std::move(stack); }
  /// The scene items spawned and not yet given back, in spawn order.
  const std::vector<Core::Ref<UISceneItem>>& SceneItemList() const { return sceneItems_; }
  void SetSceneItemList(std::vector<Core::Ref<UISceneItem>> items) { sceneItems_ = std::move(items); }

  /// Shows the window: one already on the stack comes back to the top (the windows above it are hidden in turn, and the
  /// arguments are not used; nothing at all when it is the top already); otherwise the top is hidden and the window is
  /// shown with the arguments and pushed.
  template <class TWindow>
  void ShowWindow(const EventArgs& args = {}) {
    ShowWindow(Core::Type::Of<TWindow>(), args);
  }
  void ShowWindow(const Core::Type& type, const EventArgs& args = {});
  void ShowWindow(UIWindow& ui, const EventArgs& args = {});
  /// Hides the window and takes it off the stack, then shows the new top again with no arguments; nothing for a
  /// window that is not on the stack.
  template <class TWindow>
  void HideWindow() {
    HideWindow(Core::Type::Of<TWindow>());
  }
  void HideWindow(const Core::Type& type);
  void HideWindow(UIWindow& ui);
  /// Hides and removes every window, top first; shows nothing again.
  void HideAllWindow();

  /// HideAllWindow, then HideAllSceneItem for every item.
  void HideAll();

  /// Spawns a copy of the item's template from the "UI" pool below this object, lists it and binds it to `target`
  /// (through the virtual Show, so a typed item binds its typed way). Null without the pool manager.
  template <class TSceneItem>
  TSceneItem* ShowSceneItem(const TSceneItem& item, GameEntity* target, const EventArgs& args = {}) {
    return dynamic_cast<TSceneItem*>(SpawnSceneItem(item, target, args));
  }
  /// Takes the item off the list and gives it back to the "UI" pool, which deactivates it; its Hide is not called.
  void HideSceneItem(UISceneItem* item);
  /// Gives back, last spawned first, every item for which the predicate holds; an empty predicate takes all.
  void HideAllSceneItem(const std::function<bool(UISceneItem&)>& predicate = {});

  /// The registry: each registered window under its exact class, in registration order.
  const std::vector<std::pair<const Core::Type*, Core::Ref<UIWindow>>>& WindowDic() const { return windows_; }

  template <class TWindow>
  TWindow* GetWindow() const {
    return dynamic_cast<TWindow*>(GetWindow(Core::Type::Of<TWindow>()));
  }
  UIWindow* GetWindow(const Core::Type& type) const;

  void OnCreate() override;

  REFLECT(UIController);

 private:
  std::vector<std::pair<const Core::Type*, Core::Ref<UIWindow>>> windows_;
  UISceneItem* SpawnSceneItem(const UISceneItem& item, GameEntity* target, const EventArgs& args);

  std::vector<Core::Ref<UIWindow>> stack_;
  std::vector<Core::Ref<UISceneItem>> sceneItems_;
  Core::Ref<UIWindow> current_;
};
