/*
 * Runs the cosmetics shop, from the window's opening to the selection left behind when a panel
 * closes. UIStoreBox stops the player, opens the first tab and hands input back through a delayed
 * look at the window stack. UIStoreShow works in the order Reset, Build, Mark: the table is read
 * into mDataList and mKey, rows_ is rebuilt from that list, then the selected row is highlighted.
 * Taps arrive with the row object and go through RowOf and SelectRow to StoreData::Select. While
 * the table's stored key may be a preview, mKey keeps the key to return to.
 */
#include "ui/store/ui_store_box.h"

#include "ads/sdk_util.h"
#include "core/type_builder.h"
#include "engine/scene/application.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh_label.h"
#include "game/flow/camera_manager.h"
#include "game/flow/game_event.h"
#include "game/level/upgrade_area.h"
#include "game/save/save_manager.h"
#include "gameplay/items/item_show_ui.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_control.h"
#include "gameplay/player/player_render.h"
#include "gameplay/player/player_render_base.h"
#include "gameplay/player/player_state.h"
#include "runtime/timers/timer.h"
#include "ui/buff/super_buff.h"
#include "ui/framework/ui_controller.h"
#include "ui/helpers/c_helper.h"
#include "ui/sign/seven_sign.h"
#include "ui/sign/ui_daily_box.h"
#include "ui/store/store_tables.h"
#include "ui/store/ui_store_window.h"

namespace {

template <class TSetting>
std::vector<StoreData*> ItemsOf() {
  // The pointers lead into the table's own DataList, so they hold only while that vector is
  // neither resized nor reordered.
  std::vector<StoreData*> items;
  for (auto& item : TSetting::Ins().DataList) items.push_back(&item);
  return items;
}

void SetLabel(Engine::Transform* node, const std::string& text) {
  if (!node) return;
  // Both kinds of text component are tried, so a caller need not know which one the node carries.
  if (auto* plain = node->Owner().GetComponent<Engine::Text>()) plain->SetText(text);
  if (auto* mesh = node->Owner().GetComponent<Engine::TextMeshLabel>()) mesh->SetText(text);
}

void SetShown(Engine::Transform* node, bool show) {
  if (node) node->Owner().SetActive(show);
}

void RecordTab(int position) {
  SDKUtil::Event("shop_Click", {Core::Any(std::string("tap_show")), Core::Any(position)});
}

}  // namespace

IStoreSetting* StoreTableOf(StoreType type) {
  switch (type) {
    case StoreType::CarModel: return &CarModelSetting::Ins();
    case StoreType::CarColor: return &CarMaterialSetting::Ins();
    case StoreType::PlayerModel: return &DriverModelSetting::Ins();
    case StoreType::PlayerColor: return &DriverMaterialSetting::Ins();
    case StoreType::PlayerHat: return &DriverHatSetting::Ins();
    case StoreType::PlayerGlass: return &DriverGlassSetting::Ins();
    // None ends here, so callers check for null before they use the table.
    default: return nullptr;
  }
}

std::vector<StoreData*> StoreItemsOf(StoreType type) {
  switch (type) {
    case StoreType::CarModel: return ItemsOf<CarModelSetting>();
    case StoreType::CarColor: return ItemsOf<CarMaterialSetting>();
    case StoreType::PlayerModel: return ItemsOf<DriverModelSetting>();
    case StoreType::PlayerColor: return ItemsOf<DriverMaterialSetting>();
    case StoreType::PlayerHat: return ItemsOf<DriverHatSetting>();
    case StoreType::PlayerGlass: return ItemsOf<DriverGlassSetting>();
    default: return {};
  }
}

void UIStoreBox::OnCreate() {
  UiWindowOf<UIStoreBox>::OnCreate();
  Tab = Core::Ref<Zyn::UI::UITab>(Owner().GetComponent<Zyn::UI::UITab>());
  if (!Tab) return;
  for (size_t i = 0; i < Tab->Tabs.size(); ++i) {
    // Positions are reported from 1: the tab at index 0 is recorded as 1, matching the
    // RecordTab(1) in Show.
    const int position = int(i) + 1;
    // The handler already on the tab is copied and run first; assigning the new one without it
    // would drop what the tab did before.
    const Core::Action before = Tab->Tabs[i].OnTabSelect;
    Tab->Tabs[i].OnTabSelect = Core::Action([before, position] {
      if (before) before();
      RecordTab(position);
    });
  }
}

void UIStoreBox::Show(const EventArgs& args) {
  UiWindowOf<UIStoreBox>::Show(args);
  SuperBuff::PlaySound(&AudioSetting::CashRegisterFx);
  if (Lock) {
    const ::UpgradeArea* area = GameEntity::UpgradeArea();
    const ItemStoreBox* box = area && area->ItemStoreBox ? area->ItemStoreBox->GetComponent<ItemStoreBox>() : nullptr;
    // Without a store box in the area, its stored flag answers for it.
    const bool open = box ? box->IsUnLock() : SaveManager::Ins && SaveManager::Ins->UnlockStore.Value();
    Lock->SetActive(!open);
  }
  StopPlayer();
  Dispatch(GameEvent::MoveEnd);
  RecordTab(1);
  if (Tab) Tab->ActiveTab(0);
  Refresh();
}

// A covered window is hidden too; the player moves again only once the shop has left the stack, checked after the
// controller has finished its change.
void UIStoreBox::Hide() {
  UiWindowOf<UIStoreBox>::Hide();
  Zyn::Timers::Timer* timer = Zyn::Timers::Timer::Ins();
  if (!timer) return;
  // The check runs later, when the window may be gone, so the callback holds a reference it can
  // test instead of a bare pointer.
  const Core::Ref<UIStoreBox> self(this);
  timer->Delay(
      [self] {
        const UIController* controller = UIController::Ins.Get();
        if (!self || !controller) return;
        for (const auto& window : controller->WindowStack()) {
          // Still on the stack means the shop is merely covered, so the player stays stopped.
          if (window.Get() == self.Get()) return;
        }
        FreePlayer();
      },
      0, false);
}

void UIStoreBox::Back() {
  UiWindowOf<UIStoreBox>::Back();
  Player* player = Player::Main();
  if (CameraManager::Ins) CameraManager::Ins->Switch("UpgradeArea", player ? player->Trans : nullptr);
  // Input returns at once here. FreePlayer just sets a flag to true, so a second call from the
  // check queued by Hide changes nothing.
  FreePlayer();
}

void UIStoreBox::StopPlayer() {
  Player* player = Player::Main();
  if (!player) return;
  if (player->State) player->State->EnableInput = false;
  // Clears a press that was held when the shop opened, along with the input flag, so that it does
  // not stay recorded as down.
  if (player->Control) player->Control->IsMouseDown = false;
  if (player->Render && player->Render->RenderInstance) player->Render->RenderInstance->DisableMove();
}

void UIStoreBox::FreePlayer() {
  Player* player = Player::Main();
  if (player && player->State) player->State->EnableInput = true;
}

void UIStoreBox::AddDimond() {
  if (SaveManager* save = SaveManager::Ins.Get()) save->Diamond.SetValue(save->Diamond.Value() + 100);
}

// The purchase products live with the purchase layer; without it there is nothing to reset.
void UIStoreBox::ResetStorePack() {}
void UIStoreBox::ResetStoreItem() {}

void UIStoreShow::OnStart() {
  // The first child is taken before Build adds copies of it; the template itself stays hidden and
  // serves as the pattern for the rows.
  if (!mItem && GetTransform().ChildCount() > 0) mItem = Core::Ref<Engine::Transform>(&GetTransform().GetChild(0));
  if (mItem) CHelper::HideItem(mItem.Get(), true);
  Reset();
  Build();
  Mark();
  // Set last, so that an OnEnable arriving before the start does nothing and leaves the first
  // build to this method.
  mInit = true;
}

void UIStoreShow::OnEnable() {
  GameEntity::OnEnable();
  if (!mInit) return;
  // The order matters: Build reads the list that Reset fills, and Mark searches the rows that
  // Build makes.
  Reset();
  Build();
  Mark();
}

void UIStoreShow::OnDisable() {
  GameEntity::OnDisable();
  if (mDataList.empty()) return;
  if (Engine::Application::IsQuitting() || Engine::Application::HasQuit()) {
    // At the quit just the key is stored. Select would also dispatch the change event to objects
    // that may be shutting down.
    KeepOwnedSelection();
    return;
  }
  StoreData* fallback = nullptr;
  for (StoreData* item : mDataList) {
    if (item->Key == mKey) {
      // With mKey "Red" and "Blue" previewed, this selects "Red" again and the event lets the
      // visuals follow. If "Red" is still the selection, Select returns without dispatching.
      item->Select();
      return;
    }
    if (item->IsDefault()) fallback = item;
  }
  if (fallback) fallback->Select();
}

// A preview is a real selection, so the stored one is the owned item's while the program may end: from a pause (the
// system may end a paused program) until the resume, and at the quit.
void UIStoreShow::OnPause() {
  GameEntity::OnPause();
  if (IStoreSetting* table = StoreTableOf(mStoreType); table && mInit) {
    // Read before KeepOwnedSelection overwrites it. With "Blue" previewed over an owned "Red", the
    // pause stores "Red" and the resume stores "Blue" again.
    previewKey_ = table->SelectKey();
    KeepOwnedSelection();
  }
}

void UIStoreShow::OnResume() {
  GameEntity::OnResume();
  // Writes the key without Select, so no event is sent; the pause did not send one either, and the
  // preview goes on as it was.
  if (IStoreSetting* table = StoreTableOf(mStoreType); table && !previewKey_.empty()) table->SetSelectKey(previewKey_);
  previewKey_.clear();
}

void UIStoreShow::OnQuit() {
  GameEntity::OnQuit();
  if (mInit) KeepOwnedSelection();
}

void UIStoreShow::KeepOwnedSelection() {
  IStoreSetting* table = StoreTableOf(mStoreType);
  if (!table || mDataList.empty()) return;
  // mKey is looked up in the list first, so a key that the table no longer holds is replaced by
  // "Default" and not stored again.
  for (StoreData* item : mDataList) {
    if (item->Key == mKey) {
      table->SetSelectKey(mKey);
      return;
    }
  }
  table->SetSelectKey(StoreData::DefaultKey);
}

void UIStoreShow::Reset() {
  IStoreSetting* table = StoreTableOf(mStoreType);
  if (!table) return;
  mDataList = StoreItemsOf(mStoreType);
  // Takes the stored selection as the one to return to. This relies on OnDisable having ended a
  // preview before the panel opens again; otherwise the previewed key would become mKey.
  mKey = table->SelectKey();
}

void UIStoreShow::Build() {
  if (mDataList.empty() || !mItem) return;
  CHelper::HideItem(mItem.Get(), true);
  // bound_ is not cleared with the other two: row objects are reused between builds and keep the
  // listeners they were given.
  mDic.clear();
  rows_.clear();
  for (size_t i = 0; i < mDataList.size(); ++i) {
    StoreData* item = mDataList[i];
    Engine::SceneObject* row = CHelper::CreateItem(&mItem->Owner(), false, false);
    // A skipped item leaves rows_ shorter than mDataList, so the indexes of the two lists need not
    // match; rows are found by object instead.
    if (!row) continue;
    Engine::Transform& trans = row->GetTransform();
    mDic[item->Key] = &trans;
    RowData data;
    data.data = item;
    data.row = row;
    if (auto* image = CHelper::GetControl<Engine::Image>(&trans, "Image")) {
      image->raycastTarget = false;
      image->SetSprite(item->Icon);
    }
    // Three rules in rising priority: the item's own flag, then for a vehicle model in a package
    // whether that package is bought, then "Default", which counts as owned whatever the others
    // say. A model whose own flag is set but whose package is not bought therefore shows as not
    // owned.
    bool owned = item->IsBuy && item->IsBuy->Value();
    if (mStoreType == StoreType::CarModel) {
      bool packageBought = false;
      data.package = CheckInPackage(item->Key, packageBought);
      if (data.package) owned = packageBought;
    }
    if (item->IsDefault()) owned = true;
    if (!owned) SetLabel(trans.Find("BtnCoin/Text"), std::to_string(item->Diamond));
    data.get = trans.Find("Get");
    if (data.get) {
      Log(item->Key + " " + (owned ? "True" : "False") + " " + std::to_string(i));
      SetShown(data.get, owned);
    }
    data.selected = CHelper::GetControl<Engine::Image>(&trans, "Selected");
    if (data.selected) {
      data.selected->raycastTarget = false;
      // Every mark starts hidden, as a reused row may still show one from the last build; Mark
      // then turns on a single row's.
      data.selected->Owner().SetActive(false);
    }
    // True only the first time this row object is seen. Adding the listener on each build would
    // make one tap run BuyRow several times.
    const bool firstBind = bound_.insert(row).second;
    if (Engine::Transform* button = trans.Find("BtnCoin")) {
      const bool sign = SevenSignDay::HasReward(item->Key);
      // The "Package" child and its siblings exclude each other. An unowned item from the sign-in
      // or a package shows just "Package", with the package text winning if both apply; another
      // unowned item shows the siblings, which include the price; an owned item shows none.
      for (int c = 0; c < button->ChildCount(); ++c) {
        Engine::Transform& child = button->GetChild(c);
        if (child.Owner().name == "Package") {
          const bool show = !owned && (sign || data.package);
          child.Owner().SetActive(show);
          if (show) {
            SetLabel(&child, data.package ? "礼包奖励" : "签到奖励");
            SetLabel(child.Find("Text"), data.package ? "礼包奖励" : "签到奖励");
          }
        } else {
          child.Owner().SetActive(!owned && !data.package && !sign);
        }
      }
      data.button = button->Owner().GetComponent<Engine::Button>();
      if (data.button && firstBind) {
        const Core::Ref<UIStoreShow> self(this);
        // Captures the row object and not its RowData, because rows_ is rebuilt by each Build;
        // BuyRow looks up the entry that is current at the time of the tap.
        data.button->onClick.AddListener([self, row] {
          if (self) self->BuyRow(row);
        });
      }
      button->Owner().SetActive(!owned);
    }
    // The tap area is named so that later builds find it on the reused row instead of adding another.
    Engine::Transform* area = trans.Find("SelectedBtn");
    // The tap area is a copy of the selection mark, which gives it the right place and size. The
    // mark was switched off and made deaf to taps above, and the copy takes that over, so both
    // settings are reversed on it. Its alpha is set to 0 so that it stays active without being
    // seen.
    if (!area && data.selected) {
      Engine::SceneObject& copy = Engine::Instantiate(data.selected->Owner(), &trans);
      copy.name = "SelectedBtn";
      copy.SetActive(true);
      copy.GetTransform().SetAsFirstSibling();
      auto* from = dynamic_cast<Engine::RectTransform*>(&data.selected->GetTransform());
      if (auto* to = dynamic_cast<Engine::RectTransform*>(&copy.GetTransform()); from && to) {
        to->SetAnchors(from->AnchorMin(), from->AnchorMax());
        to->SetSizeDelta(from->SizeDelta());
        to->SetAnchoredPosition(from->AnchoredPosition());
      }
      if (auto* image = copy.GetComponent<Engine::Image>()) {
        image->raycastTarget = true;
        Core::Color clear = image->Color();
        clear.a = 0;
        image->SetColor(clear);
      }
      Engine::Button* tap = CHelper::GetOrAddComponent<Engine::Button>(&copy);
      const Core::Ref<UIStoreShow> self(this);
      tap->onClick.AddListener([self, row] {
        if (self) self->PreviewRow(row);
      });
    }
    // Colour rows have a second image under a mask, which gets the same icon.
    if (mStoreType == StoreType::CarColor || mStoreType == StoreType::PlayerColor) {
      if (auto* swatch = CHelper::GetControl<Engine::Image>(&trans, "Mask/Image")) swatch->SetSprite(item->Icon);
    }
    rows_.push_back(data);
  }
}

void UIStoreShow::Mark() {
  if (mKey.empty()) return;
  for (RowData& row : rows_) {
    // Only ever turns a mark on, so it needs Build to have hidden them all just before.
    if (row.data->Key != mKey) continue;
    if (row.selected) row.selected->Owner().SetActive(true);
    return;
  }
}

void UIStoreShow::JumpToIAP() {
  SDKUtil::Event("iap_popup_show");
  const Core::Type* box = Core::Type::Find("UIIAPBox");
  // The window is found by its type name, so this code needs no header for it; when no such type
  // is registered, only the event above is sent.
  if (box && UIController::Ins) UIController::Ins->ShowWindow(*box);
}

void UIStoreShow::JumpToSevenSign() {
  if (UIController::Ins) UIController::Ins->ShowWindow<UIDailyBox>();
}

bool UIStoreShow::CheckInPackage(const std::string& key, bool& isBuy) const {
  // Cleared first, so that without a lookup the caller gets false for both answers.
  isBuy = false;
  return PackageLookup ? PackageLookup(key, isBuy) : false;
}

UIStoreShow::RowData* UIStoreShow::RowOf(Engine::SceneObject* row) {
  for (RowData& data : rows_) {
    // The pointer leads into rows_ and holds until the next Build.
    if (data.row == row) return &data;
  }
  return nullptr;
}

void UIStoreShow::SelectRow(RowData& row) {
  // row refers into rows_ and is used again after Select has dispatched its event, so no listener
  // of that event may rebuild this panel.
  row.data->Select();
  for (RowData& other : rows_) {
    // Comparing addresses leaves one mark on, even if two rows held equal data.
    if (other.selected) other.selected->Owner().SetActive(&other == &row);
  }
}

void UIStoreShow::BuyRow(Engine::SceneObject* object) {
  RowData* row = RowOf(object);
  if (!row || row->package) return;
  StoreData& item = *row->data;
  // Checked before Buy, so an item that the sign-in gives is never charged for here.
  if (SevenSignDay::HasReward(item.Key)) {
    JumpToSevenSign();
    return;
  }
  // After a purchase mKey moves to the item, so closing the panel keeps it. With a price of 50
  // diamonds and 30 in the profile, Buy fails, IsEnough is false and the selection stays
  // unchanged.
  if (item.Buy(true)) {
    if (row->button) row->button->Owner().SetActive(false);
    SetShown(row->get, true);
    mKey = item.Key;
  } else if (!item.IsEnough()) {
    return;
  }
  SelectRow(*row);
}

void UIStoreShow::PreviewRow(Engine::SceneObject* object) {
  RowData* row = RowOf(object);
  if (!row) return;
  SelectRow(*row);
  // Only a bought item becomes the one to return to; a preview of an unbought item leaves mKey
  // alone, and closing the panel undoes it.
  if (row->data->IsBuy && row->data->IsBuy->Value()) mKey = row->data->Key;
}

void Describe(Core::TypeBuilder<UIStoreBox>& type) {
  type.Name("UIStoreBox")
      .Module("Game")
      .Base<UIWindow>()
      .Field("Lock", &UIStoreBox::Lock)
      .Field("Tab", &UIStoreBox::Tab)
      .Method("Back", &UIStoreBox::Back)
      .Method("AddDimond", &UIStoreBox::AddDimond)
      .Method("ResetStorePack", &UIStoreBox::ResetStorePack)
      .Method("ResetStoreItem", &UIStoreBox::ResetStoreItem);
}
// A value set for mKey through its field lasts until Reset, which replaces it with the table's
// stored selection.
void Describe(Core::TypeBuilder<UIStoreShow>& type) {
  type.Name("UIStoreShow")
      .Module("Game")
      .Base<GameEntity>()
      .Field("mStoreType", &UIStoreShow::mStoreType)
      .Field("mItem", &UIStoreShow::mItem)
      .Field("mKey", &UIStoreShow::mKey)
      .Method("JumpToIAP", &UIStoreShow::JumpToIAP)
      .Method("JumpToSevenSign", &UIStoreShow::JumpToSevenSign);
}

void RegisterStoreUiTypes() {
  // The enum and UiStoreWindow are registered as plain types, the other three as component
  // classes.
  Core::Type::Of<StoreType>();
  Engine::ComponentClasses::Register<UIStoreBox>();
  Engine::ComponentClasses::Register<UIStoreShow>();
  Engine::ComponentClasses::Register<UIStoreItemBase>();
  Core::Type::Of<UiStoreWindow>();
}
