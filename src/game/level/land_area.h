#pragma once

// The play field of a level: the ground on which rubbish lies, the places of its buff items, diamond breakables and
// truck route, and every piece that lies in the level. Init runs once per level start (from Level::Init) and only
// clears references: the level start has given every spawned object back to its pool before.

#include <optional>
#include <vector>

#include "game/entity/game_entity.h"

class LandArea : public GameEntity {
 public:
  std::vector<Core::Ref<Engine::Transform>> ItemPoints;
  std::vector<Core::Ref<Engine::Transform>> DiamondPoints;
  /// The truck's route: the first point is its start, the last its end.
  std::vector<Core::Ref<Engine::Transform>> TransporterPath;
  Core::Ref<Engine::SceneObject> Bg;
  /// Every piece that lies in the level, in the order added.
  std::vector<Core::Ref<GameEntity>> RubbishList;
  /// The diamond breakables spawned for this level.
  std::vector<Core::Ref<Engine::SceneObject>> ItemGetDiamondList;
  Core::Ref<Engine::SceneObject> Transporter;
  int LevelGetDiamond = 0;

  /// The breakables' step (1 whole, 2 broken, 3 opened); installed by the item code. Without it every one is whole.
  static inline std::function<int(const Engine::SceneObject&)> DiamondStepOf;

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
  int GetDiamondByStep1() const { return CountDiamondsInStep(1); }
  int GetDiamondByStep2() const { return CountDiamondsInStep(2); }
  int GetDiamondByStep3() const { return CountDiamondsInStep(3); }

  REFLECT(LandArea);

 private:
  int CountDiamondsInStep(int step) const;
};
