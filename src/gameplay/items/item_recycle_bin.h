#pragma once

// The recycle bin. While a player with a brush stands in it, each stay call takes up to RecycleSpeed pieces off the
// top of the game player's stack (at most half of it, rounded up, since the count is read again per piece) and
// throws each into the crusher. Arriving pieces add their cost to a counter; every SpawnMoneyCount of it makes a
// crush, which a moment later puts one money object on the current money pile, or two when the income row's bonus
// falls on it. The bin needs EffectMode Stay. Payouts already scheduled still pay after their level ended.

#include <unordered_map>
#include <vector>

#include "core/maths/curve.h"
#include "gameplay/items/item_base.h"

class Player;
class Rubbish;

/// The crush effect shown for one kind of rubbish look.
struct RecycleData {
  Core::Ref<Engine::SceneObject> Template;
  Core::Ref<Engine::SceneObject> Fx;
  REFLECT(RecycleData);
};

class ItemRecycleBin : public ItemLandBase<Player> {
 public:
  /// The bin of the current level (the last one initialised); the truck unloads into it.
  static inline Core::Ref<ItemRecycleBin> Current;
  /// Pieces per stay call at most; also scales the throw delay.
  int RecycleSpeed = 1;
  /// The crusher's mouth.
  Core::Ref<Engine::Transform> RecyclePos;
  /// Rubbish cost per crush.
  int SpawnMoneyCount = 10;
  Core::AnimationCurve RubbishFlyCurve;
  /// Height profile of every arc.
  Core::AnimationCurve MoneyFlyCurve;
  float MoneyFlyHeight = 0;
  /// Pieces taken in the current stay call, in the order taken.
  std::vector<Core::Ref<Rubbish>> CacheRubbishes;
  float _spawnMoneyCounter = 0;
  std::vector<RecycleData> Datas;
  bool IsEnter = false;
  bool IsPlayCrush = false;
  /// Crushes whose money has not yet been paid out.
  int CrushCount = 0;
  std::unordered_map<Core::Ref<Engine::SceneObject>, int> CrushFxDic;
  int _sellDoubleCount = 0;

  void Init() override;
  void OnTargetEffect(Player* player) override;
  void OnTargetStay(Player* player) override;
  void OnTargetExit(Player* player) override;
  /// Throws one piece into the crusher.
  void RecycleRubbish(Rubbish& rubbish, bool vibrate);
  Core::Ref<Engine::SceneObject> GetFx(const Core::Ref<Engine::SceneObject>& look) const;
  void AddFxCount(const Core::Ref<Engine::SceneObject>& fx);

  REFLECT(ItemRecycleBin);

 private:
  void Arrive(Rubbish& piece);
  void Payout(Core::Ref<Engine::SceneObject> fx);
  float ArcHeight(float v) const;
};
