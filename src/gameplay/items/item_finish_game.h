#pragma once

// The gate that ends a level. Driven into with the first star reached, it runs the end-of-level collection and
// enters Win (and then World with the world map); without the star, with the world map on, it runs the collection
// and leads to the world map. Its glow shows while the level can be finished, once the upgrade guide is done.

#include "gameplay/items/item_base.h"

class Player;

class ItemFinishGame : public ItemBaseOf<Player> {
 public:
  Core::Ref<Engine::SceneObject> ActiveFx;
  bool mTargetTouched = false;

  bool TargetTouched() const { return mTargetTouched; }
  /// The player has recycled enough for the first star.
  bool PassLevel() const;

  void Init() override;
  void OnTargetEffect(Player* player) override;
  void OnFrame() override;

  REFLECT(ItemFinishGame);

 private:
  static void WinStep(Core::Ref<ItemFinishGame> gate);
  static void WorldStep();
};
