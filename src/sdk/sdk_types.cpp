#include "sdk/sdk_types.h"

#include "engine/scene/component.h"
#include "sdk/publisher/main_thread_dispatcher.h"
#include "sdk/telemetry/exception_logger.h"
#include "sdk/telemetry/game_server.h"
#include "sdk/telemetry/game_server_settings.h"

namespace Zyn::SDK {

void RegisterTypes() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  Engine::ComponentClasses::Register<Halcy::MainThreadDispatcher>();
  Engine::ComponentClasses::Register<ExceptionLogger>();
  Engine::ComponentClasses::Register<GameServer>();
  Core::Type::Of<GameServerSettings>();
}

}  // namespace Zyn::SDK
