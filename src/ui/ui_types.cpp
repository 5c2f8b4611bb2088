/*
 * Registers the base window types and the controller itself, then passes on to the registration
 * function of each UI area.
 */
#include "ui/ui_types.h"

#include "engine/scene/component.h"
#include "ui/debug/debug_types.h"
#include "ui/flow/flow_types.h"
#include "ui/framework/ui_controller.h"
#include "ui/guide/guide_types.h"
#include "ui/helpers/helper_cipher_setting.h"
#include "ui/hud/gift_types.h"
#include "ui/hud/hud_types.h"
#include "ui/launch/launch_types.h"
#include "ui/purchase/purchase_types.h"
#include "ui/ui_kit_types.h"
#include "ui/upgrade/upgrade_types.h"

void RegisterUiTypes() {
  static bool registered = false;
  if (registered) return;
  // The flag is set before the work, so a call that arrives during registration returns at once
  // instead of starting over. It is a plain bool without a lock, so calls must not overlap on
  // several threads.
  registered = true;
  Core::Type::Of<UIBase>();
  Core::Type::Of<UIWindow>();
  Core::Type::Of<HelperCipherSetting>();
  Engine::ComponentClasses::Register<UIController>();
  RegisterLaunchTypes();
  RegisterUiKitTypes();
  RegisterHudTypes();
  RegisterFlowTypes();
  RegisterGuideTypes();
  RegisterUpgradeUiTypes();
  RegisterPurchaseTypes();
  RegisterDebugTypes();
  RegisterGiftTypes();
}
