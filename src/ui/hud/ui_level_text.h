#pragma once

// A label that names the level being played: Format for a normal level, BonusFormat for a bonus level ("{0}" stands
// for the number in both), redrawn when it changes. A replayed level shows its own number, not the profile's; with
// no level running (between levels) the profile's level stands in.

#include <string>
#include <utility>

#include "engine/ui/text_mesh_label.h"
#include "game/entity/game_entity.h"

class UILevelText : public GameEntity {
 public:
  Core::Ref<Engine::TextMeshLabel> Text;
  std::string Format = "第{0}关";
  std::string BonusFormat = "奖励关";

  static std::string Apply(const std::string& format, int levelIndex);
  /// The level the player is in: the running level's number and bonus flag, else the profile's level.
  static std::pair<int, bool> ShownLevel();
  void OnEnable() override;
  void OnFrame() override;

  REFLECT(UILevelText);

 private:
  int shown_ = -1;
  bool shownBonus_ = false;
};
