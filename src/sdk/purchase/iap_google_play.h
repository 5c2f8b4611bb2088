#pragma once

// The Google Play store over the Java side. When the engine creates it, it initialises itself with the application
// id and every product of IAPConfig, in order.

#include <string>

#include "sdk/purchase/iap_android_base.h"

namespace Zyn::IAP {

class IAPInitInfoGooglePlay : public IAPInitInfo {
 public:
  std::string AppID;
  REFLECT(IAPInitInfoGooglePlay);
};

class IAPGooglePlay : public IAPAndroidBase {
 public:
  void OnCreate() override;
  REFLECT(IAPGooglePlay);
};

}  // namespace Zyn::IAP
