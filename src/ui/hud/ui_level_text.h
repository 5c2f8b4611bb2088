#pragma once

// A label that shows the profile's level number in Format ("{0}" stands for the number), redrawn when it changes.

#include <string>

#include "engine/ui/text_mesh_label.h"
#include "game/entity/game_entity.h"

class UILevelText : public GameEntity {
 public:
  Core::Ref<Engine::TextMeshLabel> Text;
  std::string Format = "第{0}关";

  static std::string Apply(const std::string& format, int levelIndex);
  void OnEnable() override;
  void OnFrame() override;

  REFLECT(UILevelText);

 private:
  int shown_ = -1;
};
