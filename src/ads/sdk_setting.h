#pragma once

// The game's ad position keys: the bottom banner's, the prefix of the interstitial keys ("_win", "_upgrade" and
// "_timer" are appended) and one rewarded-video key per buff type. Loaded from "Setting/SDKSetting".

#include <map>
#include <string>
#include <vector>

#include "core/type.h"
#include "game/entity/setting_base.h"

struct RvTypeKey {
  std::string BuffType;
  std::string RvKey;
  REFLECT(RvTypeKey);
};

class SDKSetting : public SettingBase<SDKSetting> {
 public:
  std::string BannerKey;
  std::string InterstitialKey;
  std::vector<RvTypeKey> RvKeys;

  /// Buff type name to position key, built by Init from RvKeys; a buff type listed twice raises DuplicateKeyError.
  const std::map<std::string, std::string>& RvTypeKeyDic() const { return rvTypeKeyDic_; }
  void Init() override;

  REFLECT(SDKSetting);

 private:
  std::map<std::string, std::string> rvTypeKeyDic_;
};
