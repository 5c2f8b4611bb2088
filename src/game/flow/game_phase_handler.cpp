/*
 * Registers the abstract phase base under GameEntity, with no fields of its own.
 */
#include "game/flow/game_phase_handler.h"

#include "core/type_builder.h"

void Describe(Core::TypeBuilder<GamePhaseHandler>& type) {
  type.Name("GamePhaseHandler").Module("Game").Base<GameEntity>();
}
