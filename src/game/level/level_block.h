#pragma once

// One block of a level course with its lanes; lane 0 is the main lane, whose values the block gives. A block needs at
// least one lane.

#include <vector>

#include "engine/render/sprite.h"

#include "game/level/level_path.h"

class LevelBlock : public GameEntity {
 public:
  std::vector<Core::Ref<LevelPath>> PathList;

  /// Initialises every lane in order.
  void Init();
  LevelPath& Path() const;
  float Length() const { return Path().Length; }
  Core::Vector3 StartPosition() const { return Path().StartPosition(); }
  Core::Vector3 EndPosition() const { return Path().EndPosition(); }
  Core::Vector3 StartForward() const { return Path().StartForward(); }
  Core::Vector3 EndForward() const { return Path().EndForward(); }

  REFLECT(LevelBlock);
};

/// The look of one group of levels: its icon and the index of its environment.
struct LevelEnvironmentData {
  Core::Ref<Engine::Sprite> Icon;
  int Index = 0;
  REFLECT(LevelEnvironmentData);
};
