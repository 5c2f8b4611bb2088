/*
 * Runs one store view from its buttons to its item: OnCreate binds each button to an action, the
 * action asks Data to change, and a change that succeeds ends in Select. Select refreshes the
 * window on top rather than this view alone, so the marks of its neighbours follow too. The
 * rewarded actions take the same path, but from the callback of the video. Init has to come before
 * Refresh, which without an item only puts out Highlight.
 */
#include "ui/store/ui_store_item_base.h"

#include "ads/sdk_util.h"
#include "core/type_builder.h"
#include "ui/framework/ui_controller.h"

namespace {

void SetShown(const Core::Ref<Engine::SceneObject>& object, bool show) {
  if (object) object->SetActive(show);
}

void SetShown(const Core::Ref<Engine::Button>& button, bool show) {
  if (button) button->Owner().SetActive(show);
}

// The listener keeps a Ref and resolves it at every click, so a click that outlives the view does
// nothing. Since the methods are virtual, the call through the member pointer reaches a subclass's
// override.
template <class Method>
void Bind(const Core::Ref<Engine::Button>& button, UIStoreItemBase& view, Method method) {
  if (!button) return;
  const Core::Ref<UIStoreItemBase> self(&view);
  button->onClick.AddListener([self, method] {
    if (UIStoreItemBase* item = self.Get()) (item->*method)();
  });
}

}  // namespace

std::string UIStoreItemBase::SaveKey() const { return Data ? Data->SaveKey() : std::string(); }

void UIStoreItemBase::Init(StoreData* data) { Data = data; }

void UIStoreItemBase::OnCreate() {
  GameEntity::OnCreate();
  Bind(UnlockBtn, *this, &UIStoreItemBase::Unlock);
  Bind(RewardUnlockBtn, *this, &UIStoreItemBase::RewardUnlock);
  Bind(BuyBtn, *this, &UIStoreItemBase::Buy);
  Bind(RewardBuyBtn, *this, &UIStoreItemBase::RewardBuy);
  Bind(Core::Ref<Engine::Button>(Owner().GetComponent<Engine::Button>()), *this, &UIStoreItemBase::Select);
}

// A missing flag counts as not set. An item that is unlocked but not bought, for example, hides
// Locked and UnlockBtn and shows UnBuy and BuyBtn.
void UIStoreItemBase::Refresh() {
  SetShown(Highlight, false);
  if (!Data) return;
  const bool unlocked = Data->IsUnLock && Data->IsUnLock->Value();
  const bool bought = Data->IsBuy && Data->IsBuy->Value();
  SetShown(SelectState, Data->IsSelected());
  if (Icon) Icon->SetSprite(Data->Icon);
  if (UnGetIcon) UnGetIcon->SetSprite(Data->UnGetIcon);
  SetShown(Locked, !unlocked);
  SetShown(UnBuy, !bought);
  SetShown(UnlockBtn, !unlocked);
  // The ad layer is asked only for the buttons that exist.
  if (RewardUnlockBtn) SetShown(RewardUnlockBtn, !unlocked && SDKUtil::IsRewardVideoReady(SaveKey()));
  SetShown(BuyBtn, unlocked && !bought);
  // The tests run left to right, so video readiness is asked only for an item that is unlocked and
  // still unbought.
  if (RewardBuyBtn) SetShown(RewardBuyBtn, unlocked && !bought && SDKUtil::IsRewardVideoReady(SaveKey()));
}

// Unlock and Buy call this without testing the bought flag themselves; the guard here keeps an
// unbought item from being selected.
void UIStoreItemBase::Select() {
  if (!Data || !Data->IsBuy || !Data->IsBuy->Value()) return;
  Data->Select();
  if (UIController* controller = UIController::Ins.Get()) {
    if (UIWindow* top = controller->Current()) top->Refresh();
  }
}

void UIStoreItemBase::Unlock() {
  if (Data && Data->Unlock()) Select();
}

void UIStoreItemBase::Buy() {
  if (Data && Data->Buy(true)) Select();
}

// The callback runs after the video, when the view may be gone or hold no item, so both are tested
// again there. Data is read at that moment, not when the video starts.
void UIStoreItemBase::RewardUnlock() {
  const Core::Ref<UIStoreItemBase> self(this);
  SDKUtil::ShowRewardVideo("Unlock " + SaveKey(), Core::Action([self] {
                             UIStoreItemBase* view = self.Get();
                             if (view && view->Data && view->Data->Unlock()) view->Select();
                           }),
                           {});
}

void UIStoreItemBase::RewardBuy() {
  const Core::Ref<UIStoreItemBase> self(this);
  // Passing false makes the purchase free, where the Buy button passes true and pays the price.
  SDKUtil::ShowRewardVideo("Buy " + SaveKey(), Core::Action([self] {
                             UIStoreItemBase* view = self.Get();
                             if (view && view->Data && view->Data->Buy(false)) view->Select();
                           }),
                           {});
}

void Describe(Core::TypeBuilder<UIStoreItemBase>& type) {
  type.Name("UIStoreItemBase")
      .Module("Game")
      .Base<GameEntity>()
      .Field("Icon", &UIStoreItemBase::Icon)
      .Field("UnGetIcon", &UIStoreItemBase::UnGetIcon)
      .Field("Locked", &UIStoreItemBase::Locked)
      .Field("UnBuy", &UIStoreItemBase::UnBuy)
      .Field("Highlight", &UIStoreItemBase::Highlight)
      .Field("SelectState", &UIStoreItemBase::SelectState)
      .Field("UnlockBtn", &UIStoreItemBase::UnlockBtn)
      .Field("RewardUnlockBtn", &UIStoreItemBase::RewardUnlockBtn)
      .Field("BuyBtn", &UIStoreItemBase::BuyBtn)
      .Field("RewardBuyBtn", &UIStoreItemBase::RewardBuyBtn)
      .Method("Refresh", &UIStoreItemBase::Refresh)
      .Method("Select", &UIStoreItemBase::Select)
      .Method("Unlock", &UIStoreItemBase::Unlock)
      .Method("Buy", &UIStoreItemBase::Buy)
      .Method("RewardUnlock", &UIStoreItemBase::RewardUnlock)
      .Method("RewardBuy", &UIStoreItemBase::RewardBuy);
}
