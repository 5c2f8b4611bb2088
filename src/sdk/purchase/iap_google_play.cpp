/*
 * Starts the Google Play store without a call from outside: on creation it copies the
 * configuration into the init information and sends it.
 */
#include "sdk/purchase/iap_google_play.h"

#include "core/type_builder.h"

namespace Zyn::IAP {

void IAPGooglePlay::OnCreate() {
  IAPAndroidBase::OnCreate();
  IAPConfig& config = IAPConfig::Ins();
  IAPInitInfoGooglePlay info;
  info.AppID = config.AppID;
  info.Products = config.Products;
  // Init turns info into JSON before it returns, so the local object need not outlive this call.
  Init(info, Core::ActionOf<bool>([](bool) {}));
}

void Describe(Core::TypeBuilder<IAPInitInfoGooglePlay>& type) {
  type.Name("IAPInitInfoGooglePlay").Module("Game").Base<IAPInitInfo>().Field("AppID", &IAPInitInfoGooglePlay::AppID);
}

void Describe(Core::TypeBuilder<IAPGooglePlay>& type) {
  type.Name("IAPGooglePlay").Module("Game").Base<IAPAndroidBase>();
}

}  // namespace Zyn::IAP
