#pragma once

// The generic store window: it lists the shown items of a table as views spawned from ItemTemplate below ItemTrans
// (from the "UI" pool, given back at the next show), and sells the locked ones through a draw. The draw button
// (BtnBuy) is shown while some listed item is locked and is clickable while the first such item is affordable, whose
// prices the two labels show. The draw lights the locked views one after another (every one twice, in two shuffled
// rounds, BuyAnimaInterval seconds of game time each); the last one lit wins: it is unlocked, bought for its own
// prices (nothing is charged, and it stays unbought, when they are not affordable) and selected. Back goes to the
// ready window.
//
// UiStoreWindowOf<TUI, TItem, TData> is the typed form: the single instance of TUI as Ins, views of class TItem, items
// of class TData; a concrete window gives its DataSources. Main thread only.

#include <string>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "ui/framework/ui_window.h"
#include "ui/store/store_data.h"
#include "ui/store/ui_store_item_base.h"

class UiStoreWindow : public UIWindow {
 public:
  /// The table.
  IStoreSetting* Setting = nullptr;
  Core::Ref<UIStoreItemBase> ItemTemplate;
  Core::Ref<Engine::Transform> ItemTrans;
  Core::Ref<Engine::Button> BtnBuy;
  /// Text or TextMeshLabel.
  Core::Ref<Engine::Graphic> TextCostCoin;
  Core::Ref<Engine::Graphic> TextCostDiamond;
  float BuyAnimaInterval = 0.25f;
  std::vector<Core::Ref<UIStoreItemBase>> ItemInsList;

  /// The items to list, in order (those whose Show is clear are left out).
  virtual std::vector<StoreData*> DataSources() = 0;

  /// Gives the views back, spawns one per shown item and refreshes.
  void Show(const EventArgs& args) override;
  void Refresh() override;
  /// Opens the ready window.
  void Back() override;
  /// Starts the draw when BtnBuy is active and enabled.
  void Buy();
  /// Whether a draw is running.
  bool Drawing() const { return drawing_; }

  void OnCreate() override;
  /// A draw cut short by the window's hiding is over.
  void OnDisable() override;

  REFLECT(UiStoreWindow);

 private:
  static Engine::Routine DrawCo(Core::Ref<UiStoreWindow> self, std::vector<Core::Ref<UIStoreItemBase>> sequence,
                                float interval);
  bool drawing_ = false;
};

template <class TUI, class TItem, class TData>
class UiStoreWindowOf : public UiStoreWindow {
 public:
  static inline Core::Ref<TUI> Ins;

  TItem* Template() const { return dynamic_cast<TItem*>(ItemTemplate.Get()); }
  /// The views of the current build.
  std::vector<TItem*> Items() const {
    std::vector<TItem*> items;
    for (const auto& view : ItemInsList) {
      if (auto* item = dynamic_cast<TItem*>(view.Get())) items.push_back(item);
    }
    return items;
  }

  void OnCreate() override {
    UiStoreWindow::OnCreate();
    PublishInstance();
  }

 protected:
  void PublishInstance() override { Ins = Core::Ref<TUI>(dynamic_cast<TUI*>(this)); }
};
