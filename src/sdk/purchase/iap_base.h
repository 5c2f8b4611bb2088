#pragma once

// The store behind the game's purchases. IAPBase is the plain store with nothing behind it: every action succeeds at
// once, inside the call. Each answer handler (the operations named On...) takes the store's JSON answer text and
// announces the outcome on the event bus as an IAPPEvent with the IAPResult; the handlers are described, so that the
// store's messages to the scene object "IAPManager" reach them by name. The completion actions given to the calls
// are kept, one per kind (a new call replaces the last), and no handler calls them. Main thread only.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/delegate.h"
#include "core/type.h"
#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "sdk/purchase/iap_result.h"
#include "sdk/studio/sdk_info.h"

namespace Zyn::IAP {

/// One product of the store.
class IAPBaseProductInfo : public Core::Object {
 public:
  std::string ProductID;
  std::string ProductName;
  std::string ProductDesc;
  IAPPayType PayType = IAPPayType::Repurchase;
  int Amount = 0;
  float Discount = 1;
  std::string ItemKey;
  int Value = 0;
  int Reward = 0;
  REFLECT(IAPBaseProductInfo);
};

/// The store's products, from the resource "IAPConfig" (loaded at the first read of Ins, and kept).
class IAPConfig : public Engine::Asset {
 public:
  std::vector<IAPBaseProductInfo> Products;
  std::string AppID;

  /// The asset, or an empty configuration when there is none.
  static IAPConfig& Ins();
  /// Products by ProductID, built at the first read in list order (a repeated id keeps the first).
  const std::map<std::string, IAPBaseProductInfo*>& ProductDic();
  /// The pay information of the product of that id; none for an unknown id.
  std::optional<SDK::SDKPayInfo> GetPayInfo(const std::string& id);
  /// Id, name, description and amount copied, paid through GooglePlay; none for no product.
  static std::optional<SDK::SDKPayInfo> GetPayInfo(const IAPBaseProductInfo* info);

  REFLECT(IAPConfig);

 private:
  std::optional<std::map<std::string, IAPBaseProductInfo*>> productDic_;
};

class IAPInitInfo : public SDK::SDKInfo {
 public:
  std::vector<IAPBaseProductInfo> Products;
  REFLECT(IAPInitInfo);
};

class IAPBase : public Engine::Behaviour {
 public:
  bool IsInited = false;
  Core::ActionOf<bool> OnInited = [](bool) {};
  Core::ActionOf<bool> OnPaid = [](bool) {};
  Core::ActionOf<bool> OnPaidOnce = [](bool) {};
  Core::ActionOf<bool> OnSubscribed = [](bool) {};
  Core::ActionOf<bool> OnRestored = [](bool) {};
  Core::ActionOf<const IAPResult&> OnPayDone = [](const IAPResult&) {};
  Core::ActionOf<const IAPResult&> OnPayOnceDone = [](const IAPResult&) {};
  Core::ActionOf<const IAPResult&> OnSubscribeDone = [](const IAPResult&) {};
  Core::ActionOf<const IAPResult&> OnRestoreDone = [](const IAPResult&) {};
  SDK::SDKPayInfo CurrentPayInfo;
  IAPResult CurrentResult = IAPResult::Success();

  /// Keeps `onDone` (when given) as OnInited and answers success.
  virtual void Init(IAPInitInfo& info, Core::ActionOf<bool> onDone);
  /// Inited; OnInited(true).
  virtual void OnInit(const std::string& result);
  virtual void Pay(SDK::SDKPayInfo& info, Core::ActionOf<const IAPResult&> onDone);
  virtual void OnPay(const std::string& result);
  virtual void PayOnce(SDK::SDKPayInfo& info, Core::ActionOf<const IAPResult&> onDone);
  virtual void OnPayOnce(const std::string& result);
  virtual void Subscribe(SDK::SDKPayInfo& info, Core::ActionOf<const IAPResult&> onDone);
  virtual void OnSubscribe(const std::string& result);
  virtual void CheckSubscribe(const std::string& itemID);
  virtual void OnCheckSubscribe(const std::string& result);
  virtual void RestorePurchase(Core::ActionOf<const IAPResult&> onDone);
  virtual void OnRestorePurchase(const std::string& result);
  virtual int GetChannelID() { return 0; }
  virtual std::string GetChannelName() { return "Default"; }

  REFLECT(IAPBase);

 protected:
  /// Announces `kind` with the result parsed from `result`; an answer that does not parse is logged, not announced.
  static void Announce(IAPPEvent kind, const std::string& label, const std::string& result);
};

/// The Windows and iOS stores have no behaviour of their own: they answer as the plain store.
class IAPWindowsBase : public IAPBase {
 public:
  REFLECT(IAPWindowsBase);
};
class IAPiOSBase : public IAPBase {
 public:
  REFLECT(IAPiOSBase);
};

namespace IAPGlobal {
/// The store's Java class.
inline constexpr const char* DefaultIAPPackageName = "com.Zyn.IAP.IAPManager";
}  // namespace IAPGlobal

namespace IAPManager {
/// The store, made at the first use on a scene object "IAPManager" kept across scenes, by the platform: in the editor
/// the simulated store; on Android the Google Play store when the Java side offers the store class; on iOS its
/// store; else the plain store ("Without IAP"). The desktop, which reports Android, gets the Google Play store when
/// the local Java side runs. Logs "IAPManager Init", then the platform and the channel.
IAPBase& Instance();
/// The store once made; null before (and while the back-end is being made).
IAPBase* Existing();
/// The platform's name in that log line: "Editor", "GooglePlay", "iOS" or "Without IAP".
std::string PlatformName();
}  // namespace IAPManager

}  // namespace Zyn::IAP
