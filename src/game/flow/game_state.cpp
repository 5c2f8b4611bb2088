/*
 * Works out a level's elapsed time from its two time stamps.
 */
#include "game/flow/game_state.h"

#include "core/type_builder.h"
#include "engine/scene/time.h"

float GameState::TotalTime() const {
  // With StartTime 40 and EndTime -1, a clock of 65 gives 25; setting EndTime to 70 fixes it at
  // 30.
  if (StartTime > EndTime) return Engine::Time::RealtimeSinceStartup() - StartTime;
  return EndTime - StartTime;
}

void Describe(Core::TypeBuilder<GameState>& type) {
  type.Name("GameState")
      .Module("Game")
      .Base<GameEntity>()
      .Field("StartTime", &GameState::StartTime)
      .Field("EndTime", &GameState::EndTime)
      .Property("TotalTime", &GameState::TotalTime)
      .Method("Init", &GameState::Init);
}
