#include "sdk/telemetry/server_def.h"

#include <optional>

#include "engine/assets/resources.h"
#include "engine/system/log.h"
#include "sdk/telemetry/game_server_settings.h"

namespace {

std::optional<std::string>& Address() {
  static std::optional<std::string> address;
  return address;
}

}  // namespace

const std::string& ServerDef::ServerAddress() {
  std::optional<std::string>& address = Address();
  if (!address) {
    address.emplace();
    try {
      if (const Core::Ref<GameServerSettings> settings =
              Engine::Resources::Load<GameServerSettings>("settings/game_server")) {
        *address = settings->ServerAddress;
      }
    } catch (const std::exception& error) {
      Engine::Log::Error(std::string("the game server's settings cannot be read: ") + error.what());
    }
  }
  return *address;
}

void ServerDef::SetServerAddress(std::string address) { Address() = std::move(address); }
