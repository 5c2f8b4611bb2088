#pragma once

// The store on the phone's Java side: each action is a call on the Java object `getInstance()` of
// IAPGlobal::DefaultIAPPackageName (reached on first use), and the Java side answers later, with a JSON text
// {"code": ..., "reason": ...}, as a message to the scene object "IAPManager" that reaches the matching handler.
// A call that fails on the Java side is logged and answered at once with a failure ({"code":"-1"} and the error as
// "reason"), so that a listener waiting for the answer hears one; nothing is thrown to the caller. Main thread only.

#include <memory>
#include <string>

#include "sdk/purchase/iap_base.h"

namespace Zyn::Platform {
class AndroidHelper;
}

namespace Zyn::IAP {

class IAPAndroidBase : public IAPBase {
 public:
  IAPAndroidBase();
  ~IAPAndroidBase() override;

  /// Sends the init information as JSON; `onDone` is not kept.
  void Init(IAPInitInfo& info, Core::ActionOf<bool> onDone) override;
  /// Success: inited, OnInited(true), then IAPPEvent::OnInit without arguments; failure: not inited. An answer that
  /// does not read is logged as "Execute fail" and calls neither.
  void OnInit(const std::string& result) override;
  void Pay(SDK::SDKPayInfo& info, Core::ActionOf<const IAPResult&> onDone) override;
  void PayOnce(SDK::SDKPayInfo& info, Core::ActionOf<const IAPResult&> onDone) override;
  void Subscribe(SDK::SDKPayInfo& info, Core::ActionOf<const IAPResult&> onDone) override;
  void RestorePurchase(Core::ActionOf<const IAPResult&> onDone) override;
  void CheckSubscribe(const std::string& itemID) override;
  /// The Java side's answers; 0 and "Default" when it cannot be asked.
  int GetChannelID() override;
  std::string GetChannelName() override;

  REFLECT(IAPAndroidBase);

 private:
  Platform::AndroidHelper& Java();
  /// Calls the Java method; on a failure logs it and hands a failure answer to `answer` (when given).
  void Call(const char* method, const std::vector<Core::Any>& args, void (IAPBase::*answer)(const std::string&));

  std::unique_ptr<Platform::AndroidHelper> _androidHelper;
};

}  // namespace Zyn::IAP
