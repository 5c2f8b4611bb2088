/*
 * Makes the component classes of the flow windows and the level strip known to the engine. A
 * function-local flag, set before the first registration, turns each later call into an early
 * return.
 */
#include "ui/flow/flow_types.h"

#include "engine/scene/component.h"
#include "ui/flow/ui_loading.h"
#include "ui/flow/ui_ready.h"
#include "ui/flow/ui_win.h"
#include "ui/flow/ui_world.h"

void RegisterFlowTypes() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  Engine::ComponentClasses::Register<UIReady>();
  Engine::ComponentClasses::Register<UIGameProgress>();
  Engine::ComponentClasses::Register<UILevelProgress>();
  Engine::ComponentClasses::Register<UILoading>();
  Engine::ComponentClasses::Register<UIWin>();
  Engine::ComponentClasses::Register<UILose>();
  Engine::ComponentClasses::Register<UIWorld>();
  Engine::ComponentClasses::Register<UIBonusBox>();
}
