#include "sdk/telemetry/game_server_settings.h"

#include "core/type_builder.h"

void Describe(Core::TypeBuilder<GameServerSettings>& type) {
  type.Name("GameServerSettings")
      .Module("Game")
      .Base<Engine::Asset>()
      .Field("ServerAddress", &GameServerSettings::ServerAddress);
}
