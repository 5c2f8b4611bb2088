#pragma once

// The game's products. A product keeps under its Key whether it was bought ("IAP_IsBuy" + Key) and how often
// ("IAP_BuyCount" + Key). Buy() grants it: unless its limit is spent it counts the purchase, then runs the one-time
// effect (OnBuy) and the lasting one (Enable); the condition is not consulted. Init() creates the stored values and
// applies the lasting effect of a bought product, at every start. A package counts itself and, within their own
// limits, its products, then runs the effects of all of them (so a coin product inside pays again). Main thread.

#include <memory>
#include <string>
#include <vector>

#include "core/type.h"
#include "storage/s_bool.h"
#include "storage/s_date_time.h"
#include "storage/save_number.h"

/// When a product may be bought.
class IAPCondition : public Core::Object {
 public:
  virtual bool Check() = 0;
  REFLECT(IAPCondition);
};

class IAPDefaultCondition : public IAPCondition {
 public:
  bool Check() override { return true; }
  REFLECT(IAPDefaultCondition);
};

/// A time-limited offer: open from the profile level LevelIndex on, for ValidTime seconds after the first check made
/// there (kept under "IAP_Condition_" + Key as milliseconds since 1970 UTC). A stored time before 1970 is set to 0,
/// which closes the offer.
class IAPLimitTimeCondition : public IAPCondition {
 public:
  std::string Key;
  int LevelIndex = 0;
  int ValidTime = 0;
  std::shared_ptr<Zyn::Data::Persistent::sDateTime> FirstUnlockTime;

  bool Check() override;
  /// The stored opening time in milliseconds since 1970 UTC; 0 before the first check.
  int64_t OpeningTime();
  REFLECT(IAPLimitTimeCondition);
};

class IAPFunction : public Core::Object {
 public:
  std::string Key;
  float Cost = 0;
  /// 0 or less: no limit.
  int BuyLimit = 1;
  std::shared_ptr<IAPCondition> Condition = std::make_shared<IAPDefaultCondition>();
  std::shared_ptr<Zyn::Data::Persistent::sBool> IsBuy;
  std::shared_ptr<Zyn::Data::Persistent::sInt> BuyCount;

  virtual ~IAPFunction() = default;
  virtual bool CanBuy();
  virtual void Init();
  virtual void Buy();
  virtual void Enable() = 0;
  virtual void OnBuy() {}

  bool Bought() { return IsBuy && IsBuy->Value(); }
  int Count() { return BuyCount ? BuyCount->Value() : 0; }
  /// Creates the stored values under Key.
  void CreateSaves();
  /// The limit is set and reached.
  bool LimitSpent();
  /// Stores the purchase: bought, one more in the count.
  void Count1();
  REFLECT(IAPFunction);
};

class IAPPackage : public IAPFunction {
 public:
  std::vector<std::shared_ptr<IAPFunction>> FunctionList;

  void Init() override;
  void Buy() override;
  void OnBuy() override;
  void Enable() override;
  REFLECT(IAPPackage);
};

/// Flies 30 coin icons from the player vehicle to the counter; the coins are added when they have arrived.
class IAPCoin : public IAPFunction {
 public:
  int Value = 0;
  void OnBuy() override;
  void Enable() override {}
  REFLECT(IAPCoin);
};

class IAPDiamond : public IAPFunction {
 public:
  int Value = 0;
  void OnBuy() override;
  void Enable() override {}
  REFLECT(IAPDiamond);
};

/// Sets the preference "RemoveAds" and announces GameEvent::NoAds.
class IAPRemoveAds : public IAPFunction {
 public:
  void Enable() override;
  REFLECT(IAPRemoveAds);
};

/// The hauling truck for good: the profile's EnableForeverTransporter and GameEvent::UnlockTransporter.
class IAPTransporter : public IAPFunction {
 public:
  void Enable() override;
  REFLECT(IAPTransporter);
};

/// A vehicle model of the car-model store, given without charge.
class IAPCarModel : public IAPFunction {
 public:
  std::string StoreDataKey;
  void Enable() override;
  REFLECT(IAPCarModel);
};

/// An upgrade track set to its last row; its rewarded buff is no longer offered.
class IAPMaxBrush : public IAPFunction {
 public:
  void Enable() override;
  REFLECT(IAPMaxBrush);
};

class IAPMaxCapacity : public IAPFunction {
 public:
  void Enable() override;
  REFLECT(IAPMaxCapacity);
};

class IAPMaxMoveSpeed : public IAPFunction {
 public:
  void Enable() override;
  REFLECT(IAPMaxMoveSpeed);
};
