#pragma once

// The scene object of every level that names what stands in its upgrade area: the recycle bin, the money pile, the
// upgrade and store boxes, the bonus-level gate, the finish gate and the water, whose scroll speed the level loader
// switches between play and loading.

#include "game/entity/game_entity.h"

/// Scrolls the main texture of its renderer's material by ScrollX and ScrollY texture units a second.
class WaterScroll : public GameEntity {
 public:
  float ScrollX = 0;
  float ScrollY = 0;
  void OnFrame() override;
  REFLECT(WaterScroll);
};

class UpgradeArea : public GameEntity {
 public:
  Core::Ref<Engine::SceneObject> ItemRecycleBin;
  Core::Ref<Engine::SceneObject> ItemMoney;
  Core::Ref<Engine::SceneObject> ItemUpgrade;
  Core::Ref<Engine::SceneObject> ItemStoreBox;
  Core::Ref<Engine::SceneObject> ItemBonusLevel;
  Core::Ref<Engine::SceneObject> ItemFinishGame;
  Core::Ref<::WaterScroll> WaterScroll;
  float WaterNormalSpeed = 0;
  float WaterLoadingSpeed = 0;

  /// Shows the money pile, and the bonus-level gate unless the running level is a bonus level.
  void Init();
  /// Sets the water's horizontal speed; nothing without water.
  void SetWaterSpeed(float speed);

  REFLECT(UpgradeArea);
};
