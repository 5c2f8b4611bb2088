#include "gameplay/player/player_buff.h"

void Describe(Core::TypeBuilder<PlayerBuff>& type) { type.Name("PlayerBuff").Module("Game").Base<PlayerBase>(); }
