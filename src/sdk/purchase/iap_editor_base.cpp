/*
 * Replaces the three paying actions of the plain store so that their success answers name the
 * product; the other actions stay inherited. Each override hands PaidFor's text to the inherited
 * handler, which announces it.
 */
#include "sdk/purchase/iap_editor_base.h"

#include "core/type_builder.h"

namespace Zyn::IAP {

// For the ProductID "gem_10" the text holds "code" "0" and "ProductID" "gem_10".
std::string IAPEditorBase::PaidFor(const SDK::SDKPayInfo& info) {
  IAPResult result = IAPResult::Success();
  result.Set("ProductID", info.ProductID);
  return result.ToString();
}

void IAPEditorBase::Pay(SDK::SDKPayInfo& info, Core::ActionOf<const IAPResult&> onDone) {
  IAPDebug::Log("Pay " + info.ToString());
  OnPayDone = std::move(onDone);
  OnPay(PaidFor(info));
}

void IAPEditorBase::PayOnce(SDK::SDKPayInfo& info, Core::ActionOf<const IAPResult&> onDone) {
  IAPDebug::Log("Pay Once " + info.ToString());
  OnPayOnceDone = std::move(onDone);
  OnPayOnce(PaidFor(info));
}

void IAPEditorBase::Subscribe(SDK::SDKPayInfo& info, Core::ActionOf<const IAPResult&> onDone) {
  IAPDebug::Log("Subscribe " + info.ToString());
  OnSubscribeDone = std::move(onDone);
  OnSubscribe(PaidFor(info));
}

void Describe(Core::TypeBuilder<IAPEditorBase>& type) { type.Name("IAPEditorBase").Module("Game").Base<IAPBase>(); }

}  // namespace Zyn::IAP
