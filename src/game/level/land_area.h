#pragma once

// The play field of a level: the ground on which rubbish lies, the places of its buff items, diamond breakables and
// truck route, and every piece that lies in the level. Init runs once per level start (from Level::Init) and only
// clears references: the level start has given every spawned object back to its pool before.

#include <optional>
#include <vector>

#include "game/entity/game_entity.h"

class ItemBreakableSpawner;

class LandArea : public GameEntity {
 public:
  std::vector<Core::Ref<Engine::Transform>> ItemPoints;
  std::vector<Core::Ref<Engine::Transform>> DiamondPoints;
  /// The truck's route: the first point is its start, the last its end.
  std::vector<Core::Ref<Engine::Transform>> TransporterPath;
  Core::Ref<Engine::SceneObject> Bg;
  /// Every piece that lies in the level, in the order added.
  std::vector<Core::Ref<GameEntity>> RubbishList;
  /// The diamond breakables spawned for this level, in the order placed.
  std::vector<Core::Ref<ItemBreakableSpawner>> ItemGetDiamondList;
  Core::Ref<Engine::SceneObject> Transporter;
  int LevelGetDiamond = 0;

  Engine::Transform* TransporterStartPos() const;
  Engine::Transform* TransporterEndPos() const;

  void Init();
  void InitItems();
  void InitTransporter();
  void InitDiamond();
  /// A new piece at a random place of spawn area `areaIndex` of the running level, added to RubbishList.
  GameEntity* CreateRandRubbish(int areaIndex);
  /// The spawn places of every area of the running level within `range` of `position`, nearest first.
  std::vector<Core::Vector3> GetPositionList(const Core::Vector3& position, float range) const;
  /// How many of ItemGetDiamondList are whole (step 1), broken but not opened (step 2) and opened (step 3).
  int GetDiamondByStep1() const;
  int GetDiamondByStep2() const;
  int GetDiamondByStep3() const;

  REFLECT(LandArea);
};
