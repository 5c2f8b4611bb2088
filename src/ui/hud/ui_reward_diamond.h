#pragma once

// The timed diamond offer of the heads-up display, opened at the third star. Its bar runs down over RewardDuration
// seconds of game time (it stands still while game time does); watching the video pays three times the level row's
// RewardDiamond, anything else (the bar running out, a failed or missing video, the level ending) pays it once. It pays
// once per Init, as single-diamond icons flying from the third star's hint, and remembers in the preference
// "has_reward_diamond_" + the level number that this level's offer was taken.

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text_mesh_label.h"
#include "game/entity/game_entity.h"

class UIRewardDiamond : public GameEntity {
 public:
  Core::Ref<Engine::TextMeshLabel> Diamond;
  Core::Ref<Engine::TextMeshLabel> DiamondReward;
  Core::Ref<Engine::Image> RewardProgress;
  float RewardDuration = 8;
  std::string RvKey = "triple_bonus";
  float _timer = 0;
  bool _get = false;

  /// The preference that marks the offer of `levelIndex` as taken.
  static std::string TakenKey(int levelIndex);
  /// RewardDiamond of the profile's level row; 0 without a row.
  static int LevelRewardDiamond();

  void Init();
  /// Activates, refreshes, records "triple_bonus_show" and raises AllRubbishCleaned.
  void Show();
  void Hide();
  void Refresh();
  /// Pays RewardRate x the row's diamonds, once per Init; hides the offer and marks it taken.
  void GetDiamond();
  /// The "triple" button: a rewarded video, paying three times on success and once otherwise.
  void RewardGet();
  void AutoGet() { GetDiamond(); }

  void OnFrame() override;

  REFLECT(UIRewardDiamond);
};
