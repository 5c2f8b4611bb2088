#pragma once

// Where the game server lives, from the settings asset "settings/game_server" (see
// content/settings/game_server.yaml). No address ships: empty by default, and then no report is sent.

#include <string>

#include "engine/assets/asset.h"

class GameServerSettings : public Engine::Asset {
 public:
  /// The server's HTTPS origin without a trailing "/" ("https://host"); empty for none.
  std::string ServerAddress;

  REFLECT(GameServerSettings);
};
