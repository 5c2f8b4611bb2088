#pragma once

// A simulated store for working without a phone: every action succeeds at once, inside the call, and the answers of
// pay, pay once and subscribe also carry "ProductID", the id of the product paid for.

#include "sdk/purchase/iap_base.h"

namespace Zyn::IAP {

class IAPEditorBase : public IAPBase {
 public:
  void Pay(SDK::SDKPayInfo& info, Core::ActionOf<const IAPResult&> onDone) override;
  void PayOnce(SDK::SDKPayInfo& info, Core::ActionOf<const IAPResult&> onDone) override;
  void Subscribe(SDK::SDKPayInfo& info, Core::ActionOf<const IAPResult&> onDone) override;
  REFLECT(IAPEditorBase);

 private:
  static std::string PaidFor(const SDK::SDKPayInfo& info);
};

}  // namespace Zyn::IAP
