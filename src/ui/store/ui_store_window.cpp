/*
 * Builds the list of item views and runs the draw that sells locked items. Show fills ItemInsList
 * from the pool, Refresh updates those views and the draw button, and Buy hands a shuffled
 * sequence to the DrawCo routine. The flag drawing_ is set by Buy and cleared at the routine's end
 * or in OnDisable, and bars a second draw in between.
 */
#include "ui/store/ui_store_window.h"

#include "core/type_builder.h"
#include "engine/routines/waits.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh_label.h"
#include "extensions/list_extension.h"
#include "runtime/pool/entity_pool.h"
#include "ui/flow/ui_ready.h"
#include "ui/framework/ui_controller.h"

namespace {

// A label may be of either text class; dynamic_cast gives null for the other class and for an
// empty reference, so an unset label is skipped.
void SetLabel(const Core::Ref<Engine::Graphic>& label, const std::string& text) {
  if (auto* plain = dynamic_cast<Engine::Text*>(label.Get())) plain->SetText(text);
  if (auto* mesh = dynamic_cast<Engine::TextMeshLabel*>(label.Get())) mesh->SetText(text);
}

bool Unlocked(const StoreData& item) { return item.IsUnLock && item.IsUnLock->Value(); }

}  // namespace

void UiStoreWindow::OnCreate() {
  UIWindow::OnCreate();
  if (!BtnBuy) return;
  const Core::Ref<UiStoreWindow> self(this);
  BtnBuy->onClick.AddListener([self] {
    if (UiStoreWindow* window = self.Get()) window->Buy();
  });
}

// A routine cut off here would not reach its last lines, so the flag and the lit view are reset by
// hand; a flag left set would make Buy refuse from then on.
void UiStoreWindow::OnDisable() {
  UIWindow::OnDisable();
  drawing_ = false;
  for (const Core::Ref<UIStoreItemBase>& view : ItemInsList) {
    if (view && view->Highlight) view->Highlight->SetActive(false);
  }
}

void UiStoreWindow::Show(const EventArgs& args) {
  UIWindow::Show(args);
  Zyn::Pool::EntityPool* pool = UIPool();
  for (const Core::Ref<UIStoreItemBase>& view : ItemInsList) {
    if (view && pool) pool->DeSpawn(view.Get(), false);
  }
  // The old entries must go before spawning, or the list would keep views already given back to
  // the pool.
  ItemInsList.clear();
  if (ItemTemplate && pool) {
    for (StoreData* item : DataSources()) {
      if (!item || !item->Show) continue;
      UIStoreItemBase* view = pool->Spawn<UIStoreItemBase>(*ItemTemplate, ItemTrans.Get());
      if (!view) continue;
      view->Init(item);
      ItemInsList.emplace_back(view);
    }
  }
  Refresh();
}

// The button follows the first shown locked item in DataSources order, not the one that will win.
// With A unlocked, B locked but not shown and C locked, C's prices appear.
void UiStoreWindow::Refresh() {
  for (const Core::Ref<UIStoreItemBase>& view : ItemInsList) {
    if (view) view->Refresh();
  }
  StoreData* first = nullptr;
  // Only listed items can be won, so an unlisted locked one offers no draw.
  for (StoreData* item : DataSources()) {
    if (item && item->Show && !Unlocked(*item)) {
      first = item;
      break;
    }
  }
  if (!BtnBuy) return;
  BtnBuy->Owner().SetActive(first != nullptr);
  if (!first) return;
  BtnBuy->SetEnabled(first->IsEnough());
  SetLabel(TextCostCoin, std::to_string(first->Coin));
  SetLabel(TextCostDiamond, std::to_string(first->Diamond));
}

void UiStoreWindow::Back() {
  if (UIController* controller = UIController::Ins.Get()) controller->ShowWindow<UIReady>();
}

void UiStoreWindow::Buy() {
  // Buy is also registered by name and can be reached without a click, so it tests the button's
  // state itself.
  if (drawing_ || !BtnBuy || !BtnBuy->Owner().ActiveInHierarchy() || !BtnBuy->Enabled()) return;
  BtnBuy->Owner().SetActive(false);
  std::vector<Core::Ref<UIStoreItemBase>> candidates;
  for (const Core::Ref<UIStoreItemBase>& view : ItemInsList) {
    if (view && view->Data && !Unlocked(*view->Data)) candidates.push_back(view);
  }
  if (candidates.empty()) return;
  // Three locked views give six steps, 1.5 seconds at an interval of 0.25. The winner is whatever
  // the second shuffle puts last, and the list is not empty here, so back() in DrawCo is valid.
  std::vector<Core::Ref<UIStoreItemBase>> sequence;
  for (int round = 0; round < 2; ++round) {
    Zyn::Extension::ListExtension::RandSort(candidates);
    sequence.insert(sequence.end(), candidates.begin(), candidates.end());
  }
  drawing_ = true;
  StartRoutine(DrawCo(Core::Ref<UiStoreWindow>(this), std::move(sequence), BuyAnimaInterval));
}

// The arguments are taken by value because the routine outlives the call in Buy; references to
// Buy's locals would dangle after the first wait.
Engine::Routine UiStoreWindow::DrawCo(Core::Ref<UiStoreWindow> self, std::vector<Core::Ref<UIStoreItemBase>> sequence,
                                      float interval) {
  for (const Core::Ref<UIStoreItemBase>& view : sequence) {
    if (view && view->Highlight) view->Highlight->SetActive(true);
    co_yield Engine::WaitForSeconds(interval);
    if (view && view->Highlight) view->Highlight->SetActive(false);
  }
  // The order matters: Select returns early unless the item is bought, so it comes after Unlock
  // and Buy.
  if (UIStoreItemBase* winner = sequence.back().Get(); winner && winner->Data) {
    winner->Data->Unlock();
    winner->Data->Buy(true);
    winner->Select();
  }
  if (UiStoreWindow* window = self.Get()) {
    window->drawing_ = false;
    window->Refresh();
  }
}

void Describe(Core::TypeBuilder<UiStoreWindow>& type) {
  type.Name("UiStoreWindow")
      .Module("Game")
      .Base<UIWindow>()
      .Field("ItemTemplate", &UiStoreWindow::ItemTemplate)
      .Field("ItemTrans", &UiStoreWindow::ItemTrans)
      .Field("BtnBuy", &UiStoreWindow::BtnBuy)
      .Field("TextCostCoin", &UiStoreWindow::TextCostCoin)
      .Field("TextCostDiamond", &UiStoreWindow::TextCostDiamond)
      .Field("BuyAnimaInterval", &UiStoreWindow::BuyAnimaInterval)
      .Method("Back", &UiStoreWindow::Back)
      .Method("Buy", &UiStoreWindow::Buy);
}
