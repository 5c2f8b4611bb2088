#pragma once

// What the level reaches of the player and item code: the vehicles, the trigger items, the staged pieces and the
// making of a rubbish piece. The player and item code installs these; an absent hook does nothing (no vehicles, no
// items, no pieces). Main thread only.

#include <functional>
#include <vector>

#include "core/maths/vector3.h"
#include "engine/scene/transform.h"

class GameEntity;
class Level;
class LevelAreaData;

/// The values of one new rubbish piece, worked out by its spawn area.
struct RubbishSpawn {
  int AreaIndex = 0;
  int TemplateIndex = 0;
  /// The piece comes from the area's staged looks (and gets no random rotation).
  bool IsStepRubbish = false;
  float Weight = 0;
  float Cost = 0;
  float MoveSpeed = 0;
  float RequireSpeed = 0;
  float LimitedSpeed = 0;
  /// World position, and world Euler angles in degrees for a plain piece.
  Core::Vector3 Position;
  Core::Vector3 EulerAngles;
};

struct LevelHooks {
  /// Spawns `count` vehicles under the level, picks the player among them and initialises them all.
  std::function<void(Level&, int count)> SpawnPlayers;
  /// Every active trigger item of the level's hierarchy, in hierarchy order.
  std::function<std::vector<GameEntity*>(Level&)> CollectItems;
  std::function<void(GameEntity&)> InitItem;
  /// Starts every active staged piece of the hierarchy and gives it `cost`.
  std::function<void(Level&, float cost)> InitStepRubbish;
  /// The number of plain looks and of staged looks of the area's rubbish set.
  std::function<int(const LevelAreaData&)> RubbishLookCount;
  std::function<int(const LevelAreaData&)> StepRubbishLookCount;
  /// Spawns the piece under `parent` from the "Rubbish" pool, with the area's look, and fills it.
  std::function<GameEntity*(const LevelAreaData&, const RubbishSpawn&, Engine::Transform* parent)> CreateRubbish;

  /// A buff item that the land area placed; a rewarded-buff item takes 2 as its source.
  std::function<void(Engine::SceneObject&)> BuffItemPlaced;

  static LevelHooks& Current();
};
