/*
 * Enters the SDK layer's classes with the engine and queues one start-up hook. Component classes
 * go to Engine::ComponentClasses, while the settings and record classes only have their type
 * requested through Core::Type::Of. A function-local flag makes the whole list, hook included, run
 * once per process.
 */
#include "sdk/sdk_types.h"

#include "engine/scene/component.h"
#include "engine/scene/scene_manager.h"
#include "sdk/abtest/ab_key.h"
#include "sdk/abtest/ab_test_manager.h"
#include "sdk/abtest/ab_test_setting.h"
#include "sdk/platform/android_call_helper.h"
#include "sdk/platform/gdpr.h"
#include "sdk/platform/pello_behaviour.h"
#include "sdk/platform/vibration_controller.h"
#include "sdk/publisher/main_thread_dispatcher.h"
#include "sdk/studio/sdk_android_base.h"
#include "sdk/studio/sdk_base.h"
#include "sdk/studio/sdk_info.h"
#include "sdk/studio/sdk_setting.h"
#include "sdk/telemetry/exception_logger.h"
#include "sdk/telemetry/game_server.h"
#include "sdk/telemetry/game_server_settings.h"

namespace Zyn::SDK {

void RegisterTypes() {
  static bool registered = false;
  // The flag is set before the first registration, so a repeated or nested call returns here;
  // without it a second call would also queue the start-up hook again. It is a plain bool, so
  // calls must not overlap on two threads.
  if (registered) return;
  registered = true;
  Engine::ComponentClasses::Register<Halcy::MainThreadDispatcher>();
  Engine::ComponentClasses::Register<ExceptionLogger>();
  Engine::ComponentClasses::Register<GameServer>();
  // Asking for the type is all that is done for a class that is no component; the result is not
  // used.
  Core::Type::Of<GameServerSettings>();
  Core::Type::Of<ABTestSetting>();
  Engine::ComponentClasses::Register<ABKey>();
  Engine::ComponentClasses::Register<ABTestManager>();
  Engine::ComponentClasses::Register<SDKBase>();
  Engine::ComponentClasses::Register<SDKAndroidBase>();
  Engine::ComponentClasses::Register<SDKEditorBase>();
  Engine::ComponentClasses::Register<SDKWindowsBase>();
  Engine::ComponentClasses::Register<SDKiOSBase>();
  Core::Type::Of<SDKSetting>();
  Core::Type::Of<ShareSetting>();
  Core::Type::Of<SDKPayInfo>();
  Core::Type::Of<SDKPlayerInfo>();
  Engine::ComponentClasses::Register<AndroidCallHelper>();
  Engine::ComponentClasses::Register<Drevik::Ollivan::Vibration::VibrationController>();
  Engine::ComponentClasses::Register<Pellovant::PelloBehaviour>();
  Engine::ComponentClasses::Register<GDPR>();
  // The Java side's launch-ad reports may come before anything else asks for the helper.
  Engine::Startup::Register(Engine::Startup::When::BeforeFirstScene, [] { AndroidCallHelper::Instance(); });
}

}  // namespace Zyn::SDK
