/*
 * Initialises a block's lanes and hands out the main one, on which the block's length, end points
 * and directions rest.
 */
#include "game/level/level_block.h"

#include "core/errors.h"
#include "core/type_builder.h"

void LevelBlock::Init() {
  for (const Core::Ref<LevelPath>& path : PathList) {
    if (LevelPath* lane = path.Get()) lane->Init();
  }
}

// Throws for an empty list and for an unset first lane, so the block's getters throw too.
LevelPath& LevelBlock::Path() const {
  if (PathList.empty() || !PathList.front()) throw Core::InvalidOperationError("a course block without lanes");
  return *PathList.front();
}

void Describe(Core::TypeBuilder<LevelBlock>& type) {
  type.Name("LevelBlock").Module("Game").Base<GameEntity>().Field("PathList", &LevelBlock::PathList);
}
void Describe(Core::TypeBuilder<LevelEnvironmentData>& type) {
  type.Name("LevelEnvironmentData")
      .Module("Game")
      .Field("Icon", &LevelEnvironmentData::Icon)
      .Field("Index", &LevelEnvironmentData::Index);
}
