/*
 * Forwards the store's actions to a Java object and leaves the outcome to a later message. An
 * action logs, stores what its answer will need and goes through Call, which turns an exception
 * into a failure answer for the same handler that the Java message would reach. Results therefore
 * have one path, the On... handlers. The two channel queries differ: they return a value at once
 * and fall back to the plain store's.
 */
#include "sdk/purchase/iap_android_base.h"

#include <exception>

#include "core/type_builder.h"
#include "runtime/events/event_bus.h"
#include "util/android_helper.h"

namespace Zyn::IAP {

IAPAndroidBase::IAPAndroidBase() = default;
// Defined here and not in the header, because destroying the unique_ptr needs the complete
// AndroidHelper, which the header only declares.
IAPAndroidBase::~IAPAndroidBase() = default;

Platform::AndroidHelper& IAPAndroidBase::Java() {
  // If making the helper throws, the pointer stays empty and the next call tries again. Callers
  // use Java() inside their try blocks, so that this failure is caught like a failed call.
  if (!_androidHelper) {
    _androidHelper = std::make_unique<Platform::AndroidHelper>(IAPGlobal::DefaultIAPPackageName, "getInstance");
  }
  return *_androidHelper;
}

void IAPAndroidBase::Call(const char* method, const std::vector<Core::Any>& args,
                          void (IAPBase::*answer)(const std::string&)) {
  try {
    Java().Invoke(method, args);
  } catch (const std::exception& error) {
    IAPDebug::Error(std::string(method) + " could not reach the store: " + error.what());
    if (!answer) return;
    // The failure takes the form of a Java answer, {"code":"-1","reason":"..."}, and goes to the
    // handler as text, so the handler parses it as usual.
    IAPResult failed = IAPResult::Fail();
    failed.Set("reason", std::string(error.what()));
    (this->*answer)(failed.ToString());
  }
}

void IAPAndroidBase::Init(IAPInitInfo& info, Core::ActionOf<bool> onDone) {
  (void)onDone;
  IAPDebug::Log("init");
  // A pointer to a virtual member is resolved at run time, so &IAPBase::OnInit reaches the
  // override below.
  Call("init", {Core::Any(info.ToJson())}, &IAPBase::OnInit);
}

void IAPAndroidBase::OnInit(const std::string& result) {
  IAPResult::OnResult(
      "Init", result,
      [this](const IAPResult&) {
        // Set before the listeners run, so that one reading IsInited already sees true.
        IsInited = true;
        if (OnInited) OnInited(true);
        Events::EventBus<IAPPEvent>::Dispatch(IAPPEvent::OnInit);
      },
      [this](int, const std::string&) { IsInited = false; });
}

void IAPAndroidBase::Pay(SDK::SDKPayInfo& info, Core::ActionOf<const IAPResult&> onDone) {
  const std::string text = info.ToString();
  IAPDebug::Log("Pay " + text);
  // The completion action and CurrentPayInfo are stored before Call, because a call that fails
  // runs OnPay before Call returns. PayOnce and Subscribe keep the same order.
  OnPayDone = std::move(onDone);
  CurrentPayInfo = info;
  Call("pay", {Core::Any(text)}, &IAPBase::OnPay);
}

void IAPAndroidBase::PayOnce(SDK::SDKPayInfo& info, Core::ActionOf<const IAPResult&> onDone) {
  const std::string text = info.ToString();
  IAPDebug::Log("Pay Once " + text);
  OnPayOnceDone = std::move(onDone);
  CurrentPayInfo = info;
  Call("payOnce", {Core::Any(text)}, &IAPBase::OnPayOnce);
}

void IAPAndroidBase::Subscribe(SDK::SDKPayInfo& info, Core::ActionOf<const IAPResult&> onDone) {
  const std::string text = info.ToString();
  IAPDebug::Log("Subscribe " + text);
  OnSubscribeDone = std::move(onDone);
  CurrentPayInfo = info;
  Call("subscribe", {Core::Any(text)}, &IAPBase::OnSubscribe);
}

void IAPAndroidBase::RestorePurchase(Core::ActionOf<const IAPResult&> onDone) {
  IAPDebug::Log("Restore Purchase ");
  OnRestoreDone = std::move(onDone);
  Call("restorePurchase", {}, &IAPBase::OnRestorePurchase);
}

void IAPAndroidBase::CheckSubscribe(const std::string& itemID) {
  IAPDebug::Log("CheckSubscribe itemID:" + itemID);
  Call("checkSubscribed", {Core::Any(itemID)}, &IAPBase::OnCheckSubscribe);
}

int IAPAndroidBase::GetChannelID() {
  try {
    return Java().Invoke<int32_t>("getChannelID");
  } catch (const std::exception& error) {
    IAPDebug::Error(std::string("getChannelID could not reach the store: ") + error.what());
    return IAPBase::GetChannelID();
  }
}

std::string IAPAndroidBase::GetChannelName() {
  try {
    return Java().Invoke<std::string>("getChannelName");
  } catch (const std::exception& error) {
    IAPDebug::Error(std::string("getChannelName could not reach the store: ") + error.what());
    return IAPBase::GetChannelName();
  }
}

void Describe(Core::TypeBuilder<IAPAndroidBase>& type) { type.Name("IAPAndroidBase").Module("Game").Base<IAPBase>(); }

}  // namespace Zyn::IAP
