/*
 * Holds the product configuration and the plain store. A plain-store action, apart from
 * CheckSubscribe, builds a success text and passes it to its own virtual On... handler, so
 * simulated answers take the same route as real ones. The handlers other than OnInit hand the text
 * to Announce, which parses it and dispatches the event. The Describe functions register the
 * types, their fields and the handlers that are called by name.
 */
#include "sdk/purchase/iap_base.h"

#include <exception>

#include "core/type_builder.h"
#include "engine/assets/resources.h"
#include "runtime/events/event_bus.h"

namespace Zyn::IAP {

IAPConfig& IAPConfig::Ins() {
  static Core::Ref<IAPConfig> loaded;
  static IAPConfig empty;
  // While loading gives nothing, it is tried again on the next call. Until it succeeds, callers
  // share one empty instance, so a change made to that instance stays visible to them.
  if (!loaded) loaded = Engine::Resources::Load<IAPConfig>("IAPConfig");
  return loaded ? *loaded : empty;
}

const std::map<std::string, IAPBaseProductInfo*>& IAPConfig::ProductDic() {
  // Built once, with pointers to the elements of Products. After the first read Products must not
  // be resized or replaced: the pointers could dangle, and new products would not be found.
  if (!productDic_) {
    productDic_.emplace();
    for (IAPBaseProductInfo& product : Products) productDic_->emplace(product.ProductID, &product);
  }
  return *productDic_;
}

std::optional<SDK::SDKPayInfo> IAPConfig::GetPayInfo(const std::string& id) {
  const auto& products = ProductDic();
  const auto found = products.find(id);
  return found == products.end() ? std::nullopt : GetPayInfo(found->second);
}

std::optional<SDK::SDKPayInfo> IAPConfig::GetPayInfo(const IAPBaseProductInfo* info) {
  if (!info) return std::nullopt;
  SDK::SDKPayInfo pay;
  pay.ProductID = info->ProductID;
  pay.ProductName = info->ProductName;
  pay.ProductDesc = info->ProductDesc;
  pay.Amount = info->Amount;
  // The same for all products. The product's own PayType (Repurchase, Permanent and so on) belongs
  // to another enum and is not carried over, nor are Discount, ItemKey, Value and Reward.
  pay.PayType = SDK::SDKPayType::GooglePlay;
  return pay;
}

// A failure answer is announced just like a success: {"code":"-1"} parses well and is dispatched,
// so listeners must check IsSuccess themselves. Unlike IAPResult::OnResult, this leaves the
// store's CurrentResult alone.
void IAPBase::Announce(IAPPEvent kind, const std::string& label, const std::string& result) {
  // The try spans parsing and dispatch, so an exception that leaves Dispatch is logged in the same
  // words as an answer that does not parse.
  try {
    Events::EventBus<IAPPEvent>::Dispatch(kind, {Core::Any(IAPResult(result))});
  } catch (const std::exception& error) {
    IAPDebug::Error(label + " Execute fail ! \t " + result + " Msg : " + error.what());
  }
}

void IAPBase::Init(IAPInitInfo& info, Core::ActionOf<bool> onDone) {
  (void)info;
  // An empty onDone leaves the earlier OnInited in place. The other actions assign theirs without
  // a check, so an empty one replaces what was kept.
  if (onDone) OnInited = std::move(onDone);
  OnInit(IAPResult::Success().ToString());
}

void IAPBase::OnInit(const std::string& result) {
  (void)result;
  IsInited = true;
  if (OnInited) OnInited(true);
}

void IAPBase::Pay(SDK::SDKPayInfo& info, Core::ActionOf<const IAPResult&> onDone) {
  IAPDebug::Log("Pay " + info.ToString());
  OnPayDone = std::move(onDone);
  // The event goes out before Pay returns, so a caller that waits for OnPayDone must be listening
  // before it calls.
  OnPay(IAPResult::Success().ToString());
}

void IAPBase::OnPay(const std::string& result) {
  IAPDebug::Log("OnPay :" + result);
  Announce(IAPPEvent::OnPayDone, "Pay", result);
}

void IAPBase::PayOnce(SDK::SDKPayInfo& info, Core::ActionOf<const IAPResult&> onDone) {
  IAPDebug::Log("Pay Once " + info.ToString());
  OnPayOnceDone = std::move(onDone);
  OnPayOnce(IAPResult::Success().ToString());
}

void IAPBase::OnPayOnce(const std::string& result) {
  IAPDebug::Log("OnPayOnce :" + result);
  Announce(IAPPEvent::OnPayOnceDone, "PayOnce", result);
}

void IAPBase::Subscribe(SDK::SDKPayInfo& info, Core::ActionOf<const IAPResult&> onDone) {
  IAPDebug::Log("Subscribe " + info.ToString());
  OnSubscribeDone = std::move(onDone);
  OnSubscribe(IAPResult::Success().ToString());
}

void IAPBase::OnSubscribe(const std::string& result) {
  IAPDebug::Log("OnSubscribe :" + result);
  Announce(IAPPEvent::OnSubscribeDone, "Subscribe", result);
}

// Gives no answer: with a store that does not override this, no OnCheckSubscribe event follows the
// call.
void IAPBase::CheckSubscribe(const std::string& itemID) { (void)itemID; }

void IAPBase::OnCheckSubscribe(const std::string& result) {
  IAPDebug::Log("OnCheckSubscribe :" + result);
  Announce(IAPPEvent::OnCheckSubscribe, "CheckSubscribe", result);
}

void IAPBase::RestorePurchase(Core::ActionOf<const IAPResult&> onDone) {
  IAPDebug::Log("Restore Purchase");
  OnRestoreDone = std::move(onDone);
  OnRestorePurchase(IAPResult::Success().ToString());
}

void IAPBase::OnRestorePurchase(const std::string& result) {
  IAPDebug::Log("OnRestorePurchase :" + result);
  Announce(IAPPEvent::OnRestoreDone, "RestorePurchase", result);
}

void Describe(Core::TypeBuilder<IAPBaseProductInfo>& type) {
  // The strings are the names reflection knows the fields by. They stand apart from the C++
  // identifiers, so renaming a member does not rename its field.
  type.Name("IAPBaseProductInfo")
      .Module("Game")
      .Field("ProductID", &IAPBaseProductInfo::ProductID)
      .Field("ProductName", &IAPBaseProductInfo::ProductName)
      .Field("ProductDesc", &IAPBaseProductInfo::ProductDesc)
      .Field("PayType", &IAPBaseProductInfo::PayType)
      .Field("Amount", &IAPBaseProductInfo::Amount)
      .Field("Discount", &IAPBaseProductInfo::Discount)
      .Field("ItemKey", &IAPBaseProductInfo::ItemKey)
      .Field("Value", &IAPBaseProductInfo::Value)
      .Field("Reward", &IAPBaseProductInfo::Reward);
}

void Describe(Core::TypeBuilder<IAPConfig>& type) {
  type.Name("IAPConfig")
      .Module("Game")
      .Base<Engine::Asset>()
      .Field("Products", &IAPConfig::Products)
      .Field("AppID", &IAPConfig::AppID);
}

void Describe(Core::TypeBuilder<IAPInitInfo>& type) {
  type.Name("IAPInitInfo").Module("Game").Base<SDK::SDKInfo>().Field("Products", &IAPInitInfo::Products);
}

void Describe(Core::TypeBuilder<IAPWindowsBase>& type) { type.Name("IAPWindowsBase").Module("Game").Base<IAPBase>(); }
void Describe(Core::TypeBuilder<IAPiOSBase>& type) { type.Name("IAPiOSBase").Module("Game").Base<IAPBase>(); }

// Only the answer handlers are registered as methods, since messages reach them by name; the
// actions are called from C++. The pointers name virtual members, so a derived store's override is
// the one that runs.
void Describe(Core::TypeBuilder<IAPBase>& type) {
  type.Name("IAPBase")
      .Module("Game")
      .Base<Engine::Behaviour>()
      .Field("IsInited", &IAPBase::IsInited)
      .Method("OnInit", &IAPBase::OnInit)
      .Method("OnPay", &IAPBase::OnPay)
      .Method("OnPayOnce", &IAPBase::OnPayOnce)
      .Method("OnSubscribe", &IAPBase::OnSubscribe)
      .Method("OnCheckSubscribe", &IAPBase::OnCheckSubscribe)
      .Method("OnRestorePurchase", &IAPBase::OnRestorePurchase);
}

}  // namespace Zyn::IAP
