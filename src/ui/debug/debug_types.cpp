/*
 * Registers the debug component classes with the engine, once however often it is called, and
 * supplies the reflection data of EmptyEntity.
 */
#include "ui/debug/debug_types.h"

#include "core/type_builder.h"
#include "engine/scene/component.h"
#include "ui/debug/debug_dialog.h"
#include "ui/debug/debug_surfaces.h"
#include "ui/debug/empty_entity.h"
#include "ui/debug/fps_control.h"
#include "ui/debug/home_screen.h"
#include "ui/debug/test_manager.h"
#include "ui/debug/test_timer.h"

void Describe(Core::TypeBuilder<EmptyEntity>& type) { type.Name("EmptyEntity").Module("Game").Base<GameEntity>(); }

void RegisterDebugTypes() {
  static bool registered = false;
  if (registered) return;
  // Set before the first registration, so a repeated call returns at once. The flag has no lock
  // and expects calls from one thread.
  registered = true;
  Engine::ComponentClasses::Register<DebugOnly>();
  Engine::ComponentClasses::Register<DebugDialog>();
  Engine::ComponentClasses::Register<TestManager>();
  Engine::ComponentClasses::Register<TestTimer>();
  Engine::ComponentClasses::Register<FPSControl>();
  Engine::ComponentClasses::Register<HomeScreen>();
  Engine::ComponentClasses::Register<EmptyEntity>();
}
