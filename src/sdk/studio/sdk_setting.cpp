/*
 * Describes the two settings assets by field name and answers whether debug mode is on.
 */
#include "sdk/studio/sdk_setting.h"

#include "core/type_builder.h"

namespace Zyn::SDK {

bool Detail::DebugMode() {
  const SDKSetting* setting = SDKSetting::Ins();
  // With no settings asset debug mode is off, whereas SDKDebug then treats logging as on. Nothing
  // is cached here, so a changed field shows at the next call.
  return setting && setting->DebugMode;
}

void Describe(Core::TypeBuilder<SDKSetting>& type) {
  type.Name("SDKSetting", "Zyn.SDK")
      .Module("Game")
      .Base<Engine::Asset>()
      .Field("DebugMode", &SDKSetting::DebugMode)
      .Field("DebugLog", &SDKSetting::DebugLog)
      .Field("PackageName", &SDKSetting::PackageName)
      .Field("StoreAppID", &SDKSetting::StoreAppID);
}

void Describe(Core::TypeBuilder<ShareSetting>& type) {
  type.Name("ShareSetting")
      .Module("Game")
      .Base<Engine::Asset>()
      .Field("ShareUrl", &ShareSetting::ShareUrl)
      .Field("ShareTitle", &ShareSetting::ShareTitle)
      .Field("ShareDesc", &ShareSetting::ShareDesc);
}

}  // namespace Zyn::SDK
