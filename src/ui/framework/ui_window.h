#pragma once

// What the window controller shows and hides. UIBase activates and deactivates its object; UIWindow is a stackable
// window whose show asks for the bottom banner and announces itself (UIEvent::ShowWindow, the window as a UIWindow*
// argument) and whose hide announces itself too (UIEvent::HideWindow); UiWindowOf<T> is also the single instance of
// its class, set when its object is created.

#include <string>

#include "game/entity/game_entity.h"

class UIBase : public GameEntity {
 public:
  /// Activates the element's object; the arguments are for derived windows.
  virtual void Show(const EventArgs& args);
  /// Deactivates the element's object.
  virtual void Hide();
  REFLECT(UIBase);
};

class UIWindow : public UIBase {
 public:
  /// Activates the window, asks for the bottom banner, then dispatches UIEvent::ShowWindow.
  void Show(const EventArgs& args) override;
  /// Deactivates the window, then dispatches UIEvent::HideWindow; no banner call.
  void Hide() override;
  /// Redraws the window's contents; nothing here.
  virtual void Refresh() {}
  /// Asks the controller to hide this window.
  virtual void Back();

  /// The position key of the bottom banner: BannerKey of the settings asset "Setting/SDKSetting", empty without one.
  static std::string BannerKey();

  REFLECT(UIWindow);

 protected:
  friend class UIController;
  /// Publishes the window as the single instance of its class; the controller calls it when it registers the window,
  /// so that a window hidden before its own creation (as in a copied hierarchy) is still reachable.
  virtual void PublishInstance() {}
};

template <class T>
class UiWindowOf : public UIWindow {
 public:
  static inline Core::Ref<T> Ins;
  void OnCreate() override {
    UIWindow::OnCreate();
    PublishInstance();
  }

 protected:
  void PublishInstance() override { Ins = Core::Ref<T>(dynamic_cast<T*>(this)); }
};
