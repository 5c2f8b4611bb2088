/*
 * Supplies editor ads in three kinds that share one base doing all the work; a subclass changes
 * just the kind it reports and the class name that goes into Name().
 */
#pragma once

// The editor's ad sources: always ready, and every operation succeeds at once.

#include "ads/framework/ad_source.h"

namespace Zyn::AD {

class ADEditorSourceBase : public ADSourceBase {
 public:
  // The base reports no kind; the three concrete sources below override this.
  ADLocationType Type() const override { return ADLocationType::None; }
  // True even before a load, so a location holding such a source takes the direct path in its Show
  // and does not load first.
  bool IsReady() const override { return true; }
  void Init(const std::vector<Core::Any>& args) override;
  void Load(std::function<void(bool)> onDone) override;
  /// Raises OnShowed, answers true, raises OnResult(true).
  void Show(std::function<void(bool)> onDone) override;
  void Close() override;

 protected:
  std::string ClassName() const override { return "ADEditorSourceBase"; }
};

class ADEditorSourceBanner : public ADEditorSourceBase {
 public:
  ADLocationType Type() const override { return ADLocationType::Banner; }

 protected:
  std::string ClassName() const override { return "ADEditorSourceBanner"; }
};

class ADEditorSourceInterstitial : public ADEditorSourceBase {
 public:
  ADLocationType Type() const override { return ADLocationType::Interstitial; }

 protected:
  std::string ClassName() const override { return "ADEditorSourceInterstitial"; }
};

class ADEditorSourceRewardedVideo : public ADEditorSourceBase {
 public:
  ADLocationType Type() const override { return ADLocationType::RewardedVideo; }

 protected:
  std::string ClassName() const override { return "ADEditorSourceRewardedVideo"; }
};

}  // namespace Zyn::AD
