#pragma once

// One item view of a store window (UiStoreWindow): the item's pictures and marks, and its buttons to unlock, buy,
// or do either after a rewarded video. Refresh shows the marks from the item's flags; Locked, UnBuy and the four
// buttons are optional. The buttons found at creation are bound to their actions, and a button on the view's own
// object to Select. The typed form UIStoreItemBaseOf<TData> takes only items of class TData. Main thread only.

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "game/entity/game_entity.h"
#include "ui/store/store_data.h"

class UIStoreItemBase : public GameEntity {
 public:
  /// The item shown; owned by its table.
  StoreData* Data = nullptr;
  Core::Ref<Engine::Image> Icon;
  Core::Ref<Engine::Image> UnGetIcon;
  Core::Ref<Engine::SceneObject> Locked;
  Core::Ref<Engine::SceneObject> UnBuy;
  /// Lit while the draw passes over the view.
  Core::Ref<Engine::SceneObject> Highlight;
  Core::Ref<Engine::SceneObject> SelectState;
  Core::Ref<Engine::Button> UnlockBtn;
  Core::Ref<Engine::Button> RewardUnlockBtn;
  Core::Ref<Engine::Button> BuyBtn;
  Core::Ref<Engine::Button> RewardBuyBtn;

  /// The item class's name without "Data": the prefix of the rewarded-video keys.
  virtual std::string SaveKey() const;
  /// Keeps the item.
  virtual void Init(StoreData* data);
  /// Hides Highlight; SelectState while selected; the pictures; Locked and UnlockBtn while locked, RewardUnlockBtn
  /// too when a video is ready; UnBuy while not bought; BuyBtn when unlocked and not bought, RewardBuyBtn too when a
  /// video is ready.
  virtual void Refresh();
  /// Only for a bought item: selects it, then refreshes the window on top.
  virtual void Select();
  /// Unlocks (then selects) / buys for its prices (then selects).
  virtual void Unlock();
  virtual void Buy();
  /// After the rewarded video "Unlock <SaveKey>" / "Buy <SaveKey>": unlocks / buys free of charge, then selects.
  virtual void RewardUnlock();
  virtual void RewardBuy();

  void OnCreate() override;

  REFLECT(UIStoreItemBase);
};

template <class TData>
class UIStoreItemBaseOf : public UIStoreItemBase {
 public:
  TData* TypedData() const { return dynamic_cast<TData*>(Data); }
  std::string SaveKey() const override { return StoreData::StripData(Core::Type::Of<TData>().Name()); }
  /// An item of another class is taken as none.
  void Init(StoreData* data) override { UIStoreItemBase::Init(dynamic_cast<TData*>(data)); }
};
