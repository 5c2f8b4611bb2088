/*
 * Registers the two gift component classes once per run, guarded by a static flag.
 */
#include "ui/hud/gift_types.h"

#include "engine/scene/component.h"
#include "ui/hud/ui_game_gift.h"

void RegisterGiftTypes() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  Engine::ComponentClasses::Register<UIGiftButton>();
  Engine::ComponentClasses::Register<UIGameGift>();
}
