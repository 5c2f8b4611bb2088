/*
 * Turns the asset's list of rewarded-video keys into a lookup by buff type and describes both
 * types to reflection.
 */
#include "ads/sdk_setting.h"

#include "core/errors.h"
#include "core/type_builder.h"

void SDKSetting::Init() {
  SettingBase<SDKSetting>::Init();
  // Emptied first, so a second Init does not take its own earlier entries for duplicates.
  rvTypeKeyDic_.clear();
  for (const RvTypeKey& key : RvKeys) {
    if (!rvTypeKeyDic_.emplace(key.BuffType, key.RvKey).second) {
      throw Core::DuplicateKeyError("the buff type " + key.BuffType + " is listed twice");
    }
  }
}

void Describe(Core::TypeBuilder<RvTypeKey>& type) {
  type.Name("RvTypeKey").Field("BuffType", &RvTypeKey::BuffType).Field("RvKey", &RvTypeKey::RvKey);
}

void Describe(Core::TypeBuilder<SDKSetting>& type) {
  type.Name("SDKSetting")
      .Base<Engine::Asset>()
      .Field("BannerKey", &SDKSetting::BannerKey)
      .Field("InterstitialKey", &SDKSetting::InterstitialKey)
      .Field("RvKeys", &SDKSetting::RvKeys);
}
