/*
 * Turns one text field and a few buttons into direct changes of the save and calls to the ad SDK.
 * Each numeric tool reads the field through the same strict parser and does nothing when that
 * yields no number. The close button is the only one wired in code; the other actions are
 * registered by name in Describe.
 */
#include "ui/debug/debug_dialog.h"

#include <charconv>

#include "ads/sdk_util.h"
#include "core/text/composite_format.h"
#include "core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/system/log.h"
#include "game/flow/level_manager.h"
#include "game/save/save_manager.h"

namespace {
// Shared by show and hide, so that hiding addresses the same banner.
constexpr const char* kBannerKey = "DebugBannerAd";
}

// Accepts a text only if the number fills it: "-25" gives -25, while "12a", " 5", "+5" and an
// empty text give nothing. 3000000000 does not fit an int and gives nothing either.
std::optional<int> DebugDialog::ParseNumber(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || at != end || text.empty()) return std::nullopt;
  return value;
}

// A missing field reads as empty text, which ParseNumber refuses, so the tools then do nothing.
std::string DebugDialog::GetInputStr() const { return inputField ? inputField->GetText() : std::string(); }

void DebugDialog::SetLevel() {
  const std::optional<int> level = ParseNumber(GetInputStr());
  if (!level || *level < 1) return;
  // Stored before loading starts, so the profile already names the level being loaded.
  Save().LevelIndex.SetValue(*level);
  Level().LevelStartLoading(*level, false);
}

void DebugDialog::AddCoin() {
  if (const std::optional<int> change = ParseNumber(GetInputStr())) Save().Coin.SetValue(Save().Coin + *change);
}

void DebugDialog::AddDiamond() {
  if (const std::optional<int> change = ParseNumber(GetInputStr())) Save().Diamond.SetValue(Save().Diamond + *change);
}

// The three callbacks only write log lines; no reward is granted for watching.
void DebugDialog::ShowRewardAd() {
  SDKUtil::ShowRewardVideo(
      "DebugRewardAd", [] { Engine::Log::Message("DebugDialog ShowRewardAd Success"); },
      [] { Engine::Log::Message("DebugDialog ShowRewardAd Failed"); },
      [] { Engine::Log::Message("DebugDialog ShowRewardAd onNOAds"); });
}

void DebugDialog::ShowInterstitialAd() {
  SDKUtil::ShowIsInterstitial("DebugInterstitialAd", Core::Delegate<void(bool)>([](bool shown) {
                                Engine::Log::Message(Core::Format("{0} ShowIsInterstitial onClose {1}", TAG, shown));
                              }));
}

void DebugDialog::ShowBannerAd() { SDKUtil::ShowBanner(kBannerKey); }

void DebugDialog::HideBannerAd() { SDKUtil::HideBanner(kBannerKey); }

void DebugDialog::OnCreate() {
  GameEntity::OnCreate();
  if (!closeButton) return;
  // The listener holds a reference to the object and tests it at the click, instead of relying on
  // this dialog still existing.
  const Core::Ref<Engine::SceneObject> self(&Owner());
  closeButton->onClick.AddListener([self] {
    if (self) Engine::Destroy(*self.Get());
  });
}

void DebugDialog::OnDestroy() {
  // Runs whether or not a banner was shown from here, and before the base class tears down.
  HideBannerAd();
  GameEntity::OnDestroy();
}

void Describe(Core::TypeBuilder<DebugDialog>& type) {
  type.Name("DebugDialog")
      .Module("Game")
      .Base<GameEntity>()
      .Field("inputField", &DebugDialog::inputField)
      .Field("closeButton", &DebugDialog::closeButton)
      .Method("SetLevel", &DebugDialog::SetLevel)
      .Method("AddCoin", &DebugDialog::AddCoin)
      .Method("AddDiamond", &DebugDialog::AddDiamond)
      .Method("ShowRewardAd", &DebugDialog::ShowRewardAd)
      .Method("ShowInterstitialAd", &DebugDialog::ShowInterstitialAd)
      .Method("ShowNativePopupAd", &DebugDialog::ShowNativePopupAd)
      .Method("ShowBannerAd", &DebugDialog::ShowBannerAd)
      .Method("HideBannerAd", &DebugDialog::HideBannerAd);
}
