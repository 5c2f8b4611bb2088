#pragma once

// A pile of pieces carried on a vehicle: slots of a grid, layer above layer, bottom first. The pile records the
// stack's world position at every physics step while Active; placing items leans them against the recent movement
// (with EnableInertia). Only the two top items are placed when one is added, and all of them at the next physics step
// after a removal below the top or after Init; items keep the lean they got then. Takers remove from the top.

#include <unordered_set>
#include <vector>

#include "core/maths/curve.h"
#include "core/maths/vector2_int.h"
#include "core/maths/vector3.h"
#include "game/entity/game_entity.h"

class Rubbish;

class StackList : public GameEntity {
 public:
  /// Filler items of Add(count).
  Core::Ref<Rubbish> Template;
  /// Slot spacing: x between columns, y between layers, z between rows.
  Core::Vector3 Size{1, 1, 1};
  Core::Vector2Int Grid{1, 1};
  float Scale = 1;
  bool EnableInertia = false;
  Core::AnimationCurve OffsetCurve;
  float MaxOffset = 0;
  Core::AnimationCurve HeightCurve;
  float MaxHeight = 0;
  Core::AnimationCurve RotateCurve;
  float MaxRotate = 0;
  float MaxDistance = 1;
  /// Physics steps of movement history.
  int EffectFrame = 10;
  float EffectSpeed = 1;
  float SpreadForce = 1;

  std::unordered_set<Rubbish*> HashList;
  /// Bottom first; the last is the top.
  std::vector<Core::Ref<Rubbish>> List;
  bool Active = false;
  /// Of the top item above the stack's origin.
  float Height = 0;

  int Count() const { return int(HashList.size()); }
  bool Contains(const Rubbish* item) const { return HashList.count(const_cast<Rubbish*>(item)) > 0; }

  /// Gives every item back to the "Game" pool and empties the pile; the history stays.
  void Init();
  /// Local position of slot i.
  Core::Vector3 GetItemPosition(int i) const;
  void Add(int count, bool refreshPos);
  void Add(Rubbish& item, bool refreshPos);
  void Remove(Rubbish* item, bool deSpawn);
  void RefreshPos();
  void RefreshPos(int from, int to);
  /// Bursts the pile apart; the history stops until the next Init.
  void Spread();

  void OnFixedStep() override;

  REFLECT(StackList);

 private:
  std::vector<Core::Vector3> _positionList;
  Core::Vector3 _currentDirection;
  Core::Vector3 _centerOffset;
  float _sizeX = 1, _sizeY = 1, _sizeZ = 1;
  int _gridX = 1, _gridY = 1;
  bool _needRefreshPos = false;
};
