#pragma once

// The diamond box: it cracks after Step2Duration seconds of the player's contact and breaks open after
// Step3Duration more (the contact time is kept between visits), scattering its items over nearby land points on
// arcs. Needs EffectMode Stay.

#include <vector>

#include "core/maths/vector2_int.h"
#include "gameplay/items/item_base.h"

class ItemBreakable;
class Player;

class ItemBreakableSpawner : public ItemBaseOf<Player> {
 public:
  Core::Ref<Engine::SceneObject> Step1;
  Core::Ref<Zyn::Movrakit::MovraPlayer> Step1Animation;
  Core::Ref<Engine::SceneObject> Step2;
  Core::Ref<Zyn::Movrakit::MovraPlayer> Step2Animation;
  Core::Ref<ItemBreakable> Step2Breakable;
  Core::Ref<Engine::SceneObject> Step3;
  Core::Ref<ItemBreakable> Step3Breakable;
  float Step2Duration = 1;
  float Step3Duration = 1;
  /// The item scattered in step 3.
  Core::Ref<Engine::SceneObject> ItemTemplate;
  /// Both bounds included.
  Core::Vector2Int SpawnCount{1, 1};
  float SpawnRange = 0;
  float SpawnCurveHeight = 0;
  float SpawnDelay = 0;
  float SpawnDuration = 0.5f;
  float _timer = 0;
  bool _step2 = false;
  bool _step3 = false;

  bool IsStep1() const { return !_step2 && !_step3; }
  bool IsStep2() const { return _step2 && !_step3; }
  bool IsStep3() const { return _step3; }

  void Init() override;
  void Refresh();
  void OnTargetEnter(Player* player) override;
  void OnTargetExit(Player* player) override;
  void OnTargetEffect(Player* player) override { (void)player; }
  void OnTargetStay(Player* player) override;
  /// Scatters the items over the given land points (the world origin once they run out).
  void SpawnItems(std::vector<Core::Vector3> places);

  REFLECT(ItemBreakableSpawner);
};
