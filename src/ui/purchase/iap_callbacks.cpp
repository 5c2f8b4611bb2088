/*
 * Resolves a product key to a configured product, applies the outcome and passes it to Report,
 * which needs the registered purchase window for the event's source fields. Without that window
 * nothing is recorded or closed, but the grant and the SDKUtil actions still happen.
 */
#include "ui/purchase/iap_callbacks.h"

#include "ads/sdk_util.h"
#include "engine/system/log.h"
#include "ui/framework/ui_controller.h"
#include "ui/purchase/iap_setting.h"
#include "ui/purchase/ui_iap_box.h"

namespace {

IAPFunction* FindProduct(const std::string& productKey) {
  IAPSetting* products = IAPSetting::Available();
  IAPFunction* product = products ? products->Find(productKey) : nullptr;
  if (!product) Engine::Log::Warning("[IAP] no product keyed \"" + productKey + "\"");
  return product;
}

// Records the payment, closes the purchase window and goes back to the store when it came from there.
void Report(IAPFunction& product, int status, const std::string& fail) {
  UIIAPBox* box = UIIAPBox::Registered();
  if (!box) return;
  SDKUtil::Event("iap_payment",
                 {Core::Any(std::string("product_id")), Core::Any(product.Key), Core::Any(std::string("num")),
                  Core::Any(product.Cost), Core::Any(std::string("payment_status")), Core::Any(status),
                  Core::Any(std::string("purchase_fail")), Core::Any(fail), Core::Any(std::string("source")),
                  Core::Any(box->OpenFunction), Core::Any(std::string("source_record")),
                  Core::Any(box->OpenFunction == 3 ? box->SourceOpenFunction : 0)});
  UIController* controller = UIController::Ins.Get();
  if (!controller) return;
  // Copied before the window is hidden, so the choice below does not depend on what hiding does to
  // the box.
  const int openFunction = box->OpenFunction;
  controller->HideWindow(*box);
  if (openFunction == 2) {
    if (const Core::Type* store = Core::Type::Find("UIStoreBox")) controller->ShowWindow(*store);
  }
}

}  // namespace

void IAPCallbacks::IapSuccessCallback(const std::string& productKey) {
  IAPFunction* product = FindProduct(productKey);
  if (!product) return;
  // The product is granted before the action runs, so the action sees the purchase already
  // counted.
  product->Buy();
  if (SDKUtil::OnIAPSuccess) SDKUtil::OnIAPSuccess(productKey);
  Report(*product, 2, "null");
}

void IAPCallbacks::IapFailCallback(const std::string& productKey, const std::string& reason) {
  IAPFunction* product = FindProduct(productKey);
  if (!product) return;
  Report(*product, 1, reason);
  // Runs last, after the purchase window has been told to hide.
  if (SDKUtil::OnIAPFail) SDKUtil::OnIAPFail(productKey, reason);
}
