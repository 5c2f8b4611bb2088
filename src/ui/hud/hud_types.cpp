/*
 * Makes the component classes of the display known to the engine, once per run behind a static
 * flag.
 */
#include "ui/hud/hud_types.h"

#include "engine/scene/component.h"
#include "ui/hud/ui_fly_coin.h"
#include "ui/hud/ui_game.h"
#include "ui/hud/ui_joystick.h"
#include "ui/hud/ui_level_text.h"
#include "ui/hud/ui_reward_diamond.h"
#include "ui/hud/ui_tip.h"
#include "ui/hud/ui_trash_truck.h"

void RegisterHudTypes() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  // UIFlyCoinData is plain data without a component base, so its type is requested directly
  // instead of being registered like the others.
  Core::Type::Of<UIFlyCoinData>();
  Engine::ComponentClasses::Register<UIGame>();
  Engine::ComponentClasses::Register<UIRewardDiamond>();
  Engine::ComponentClasses::Register<UIFlyCoin>();
  Engine::ComponentClasses::Register<UITip>();
  Engine::ComponentClasses::Register<UITipItem>();
  Engine::ComponentClasses::Register<UITrashTruck>();
  Engine::ComponentClasses::Register<UILevelText>();
  Engine::ComponentClasses::Register<UIJoystick>();
}
