#pragma once

// The cosmetics shop. UIStoreBox is the window, its tabs each holding one UIStoreShow panel per cosmetic table. A
// panel lists its table's items as copies of its template row: a tap on a row previews the item on the vehicle (a
// real selection), the row's button buys it for diamonds or, for an item the sign-in or a package gives, sends the
// player there. When the panel closes the last owned selection (mKey, "Default" when it names no item) is selected
// again. The player stands still while the shop is open and gets its input back whenever the shop leaves the window
// stack. Main thread only.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "ui/framework/ui_window.h"
#include "ui/store/store_data.h"
#include "ui/widgets/ui_tab.h"

enum class StoreType { None, CarModel, CarColor, PlayerModel, PlayerColor, PlayerHat, PlayerGlass };
REFLECT_ENUM(StoreType, None, CarModel, CarColor, PlayerModel, PlayerColor, PlayerHat, PlayerGlass);

/// The table of a kind; null for None.
IStoreSetting* StoreTableOf(StoreType type);
/// The items of a kind's table, in table order.
std::vector<StoreData*> StoreItemsOf(StoreType type);

class UIStoreBox : public UiWindowOf<UIStoreBox> {
 public:
  /// Shown while the upgrade area's store box is still locked.
  Core::Ref<Engine::SceneObject> Lock;
  /// The window's own tab control, found on creation.
  Core::Ref<Zyn::UI::UITab> Tab;

  void OnCreate() override;
  void Show(const EventArgs& args) override;
  void Hide() override;
  void Back() override;

  // Debug operations for scene buttons.
  void AddDimond();
  void ResetStorePack();
  void ResetStoreItem();

  REFLECT(UIStoreBox);

 private:
  static void StopPlayer();
  static void FreePlayer();
};

class UIStoreShow : public GameEntity {
 public:
  /// Whether a vehicle model comes in a package and whether that package is bought; the purchase layer sets it.
  static inline std::function<bool(const std::string& key, bool& isBuy)> PackageLookup;

  StoreType mStoreType = StoreType::None;
  std::vector<StoreData*> mDataList;
  /// The template row; the panel's first child when not set.
  Core::Ref<Engine::Transform> mItem;
  /// The item to select again when the panel closes.
  std::string mKey = StoreData::DefaultKey;
  bool mInit = false;
  std::map<std::string, Engine::Transform*> mDic;

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPause() override;
  void OnResume() override;
  void OnQuit() override;
  void Reset();
  void Build();
  void Mark();
  void JumpToIAP();
  void JumpToSevenSign();
  bool CheckInPackage(const std::string& key, bool& isBuy) const;

  /// The row's buy button and its tap area.
  void BuyRow(Engine::SceneObject* row);
  void PreviewRow(Engine::SceneObject* row);

  REFLECT(UIStoreShow);

 private:
  struct RowData {
    StoreData* data = nullptr;
    Engine::SceneObject* row = nullptr;
    Engine::Transform* get = nullptr;
    Engine::Image* selected = nullptr;
    Engine::Button* button = nullptr;
    bool package = false;
  };
  RowData* RowOf(Engine::SceneObject* row);
  void SelectRow(RowData& row);

  /// Stores mKey (or "Default" when it names no item) as the selection, without selecting.
  void KeepOwnedSelection();

  std::vector<RowData> rows_;
  /// The previewed key while paused.
  std::string previewKey_;
  /// Row objects whose handlers are bound.
  std::set<const Engine::SceneObject*> bound_;
};

void RegisterStoreUiTypes();
