#pragma once

// The developer's dialog: one input field for jumping to a level or changing the wallet, and buttons for each kind of
// advertisement. Numbers are whole decimal numbers, a sign allowed; other text changes nothing. The close button
// destroys the dialog's object, and the dialog hides the debug banner when it goes. Main thread only.

#include <optional>
#include <string>

#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "game/entity/game_entity.h"

class DebugDialog : public GameEntity {
 public:
  static constexpr const char* TAG = "DebugDialog";
  Core::Ref<Engine::InputField> inputField;
  Core::Ref<Engine::Button> closeButton;

  /// The whole number the text holds, or nothing.
  static std::optional<int> ParseNumber(const std::string& text);

  std::string GetInputStr() const;
  /// For n >= 1: the profile's level becomes n and level n loads behind the loading window.
  void SetLevel();
  /// Changes the profile's coins / diamonds by n (a negative n lowers them).
  void AddCoin();
  void AddDiamond();
  void ShowRewardAd();
  void ShowInterstitialAd();
  void ShowNativePopupAd() {}
  void ShowBannerAd();
  void HideBannerAd();

  void OnCreate() override;
  void OnDestroy() override;

  REFLECT(DebugDialog);
};
