#pragma once

// The purchase results. A success buys the product named by its key, calls OnIAPSuccess, records "iap_payment"
// (status 2) with where the purchase window was reached from, closes the window and, when it was reached from the store
// panel, opens the store window again. A failure grants nothing, records the same event with status 1 and the reason,
// closes the window the same way and calls OnIAPFail. A key of no product is logged and does nothing else; no
// success is reported for it. Main thread only.

#include <string>

// The actions called are the facade's single slots SDKUtil::OnIAPSuccess and SDKUtil::OnIAPFail, set by the product
// buttons and the failure animation (the last one set owns each).
class IAPCallbacks {
 public:
  static void IapSuccessCallback(const std::string& productKey);
  static void IapFailCallback(const std::string& productKey, const std::string& reason);
};
