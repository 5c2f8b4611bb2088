#pragma once

// A mask shown the first time its panel opens and never again, across restarts: the flag is kept under Key.

#include <memory>
#include <string>

#include "game/entity/game_entity.h"
#include "storage/s_bool.h"

class UITutorialMask : public GameEntity {
 public:
  std::string Key;
  Core::Ref<Engine::SceneObject> Mask;
  /// Made from Key when the mask is created.
  std::unique_ptr<Zyn::Data::Persistent::sBool> TutorialShown;

  /// Shows Mask exactly when it was never shown, then marks it shown.
  void Refresh();

  void OnCreate() override;
  void OnEnable() override;

  REFLECT(UITutorialMask);
};
