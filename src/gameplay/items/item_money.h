#pragma once

// The money pile beside the recycle bin. The bin's payouts raise Coin, and the pile shows one money object per unit
// on a grid (z first, then x, then upward). Each stay call of a player standing on it takes one unit: a coin flies to
// the heads-up display, and on arrival the profile's coins and the player's GainCoin grow by the current main level's
// Cost. The pile needs EffectMode Stay; EffectInterval sets the pace.

#include <vector>

#include "core/delegate.h"
#include "core/maths/vector2_int.h"
#include "gameplay/items/item_base.h"

class Player;

class ItemMoney : public ItemLandBase<Player> {
 public:
  /// The pile of the current level (the last one initialised).
  static inline Core::Ref<ItemMoney> Current;

  Core::Ref<Engine::SceneObject> MoneyTemplate;
  /// x per row, y per layer, z per column.
  Core::Vector3 MoneySize{1, 1, 1};
  /// Columns per row (x), rows per layer (y).
  Core::Vector2Int MoneyGrid{1, 1};
  Core::Ref<Engine::SceneObject> IncomeBuffFX;
  /// Money units waiting on the pile.
  int Coin = 0;
  /// The shown money objects, object i at slot i.
  std::vector<Core::Ref<Engine::SceneObject>> CacheMoneyList;

  void Init() override;
  void RefreshShowMoney();
  /// Offset of slot `index` from the pile's position (not rotated with the pile).
  Core::Vector3 GetMoneyPosition(int index) const;
  void SpawnMoney(bool addSaveData);
  /// The common entry, then the cash sound while money waits.
  void OnEnter(Player* target) override;
  void OnTargetEffect(Player* player) override { (void)player; }
  void OnTargetStay(Player* player) override;
  void OnFrame() override;

  REFLECT(ItemMoney);
};
