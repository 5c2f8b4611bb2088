#pragma once

// One cosmetic item of a store table (vehicle model, paint, driver, hat, glasses, avatar). Its designer fields come
// from the table's settings asset; its three flags (unlocked, bought, shown) persist under "<prefix>_<Key>_Unlock",
// "_Buy" and "_Show", the prefix being the item class's name without "Data". The flags only go from false to true
// through Unlock, Buy and Select. Items belong to their table for the run. Main thread only.

#include <memory>
#include <string>

#include "core/delegate.h"
#include "engine/render/sprite.h"
#include "game/flow/game_event.h"
#include "storage/s_bool.h"

class StoreData;

/// A store table as its items see it.
class IStoreSetting {
 public:
  virtual ~IStoreSetting() = default;
  /// The prefix of the table's persistent keys, shared with its items.
  virtual std::string SaveKey() const = 0;
  /// The selected item; an empty or unknown selection falls back to "Default" and stores it.
  virtual StoreData* CurrentSelectData() = 0;
  virtual std::string SelectKey() = 0;
  virtual void SetSelectKey(const std::string& key) = 0;
};

class StoreData : public Core::Object {
 public:
  static inline const std::string DefaultKey = "Default";

  /// Receives the store's analytics reports ("Unlock CarModel Red", "Select ...", "Buy ..."); none by default.
  static inline Core::ActionOf<const std::string&> AnalysisEvent;

  std::string Key;
  Core::Ref<Engine::Sprite> Icon;
  Core::Ref<Engine::Sprite> UnGetIcon;
  bool PreUnlock = false;
  bool PreBuy = false;
  /// Listed in the store windows.
  bool Show = true;
  int Coin = 0;
  int Diamond = 0;

  /// The owning table; set by the table's Init.
  IStoreSetting* Setting = nullptr;
  /// Made by Init.
  std::shared_ptr<Zyn::Data::Persistent::sBool> IsUnLock;
  std::shared_ptr<Zyn::Data::Persistent::sBool> IsBuy;
  std::shared_ptr<Zyn::Data::Persistent::sBool> IsShow;

  /// Dispatched with the item when it is selected.
  virtual GameEvent SelectEvent() const = 0;
  /// The item class's name with every "Data" removed.
  virtual std::string SaveKey() const;
  /// Binds the flags: unlocked (default PreUnlock), bought (default PreBuy), then shown (default both, read now).
  virtual void Init();
  /// False when already unlocked; else reports and stores it.
  virtual bool Unlock();
  /// Makes this the table's selection and dispatches SelectEvent; nothing when it is selected already. Needs neither
  /// flag, so a window may preview an item not owned.
  virtual void Select();
  /// False when already bought or, with `needCost`, when the profile cannot pay both prices; else pays (coins, then
  /// diamonds), records "shop_unlock", reports and stores the flag. Does not select.
  virtual bool Buy(bool needCost);

  bool IsDefault() const { return Key == DefaultKey; }
  bool IsSelected() const;
  /// The profile holds at least Coin coins and Diamond diamonds; false without a profile.
  bool IsEnough() const;

  /// A class name with every "Data" removed.
  static std::string StripData(std::string name);

  REFLECT(StoreData);

 protected:
  static void Report(const std::string& text);
};
