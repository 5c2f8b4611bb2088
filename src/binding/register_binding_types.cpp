/*
 * Runs the binding's type and component registrations once and queues the updater's start-up hook.
 */
#include "binding/register_binding_types.h"

#include "binding/bind_updater.h"
#include "binding/bindable_component.h"
#include "binding/bindable_object.h"
#include "binding/component_binders.h"
#include "binding/data_direction.h"
#include "binding/type_binder.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_manager.h"

namespace Zyn::DataBinding {

void RegisterBindingTypes() {
  static bool registered = false;
  if (registered) return;
  // Set before the work starts, so a call made from within one of the registrations returns at
  // once instead of registering everything twice.
  registered = true;
  Core::Type::Of<DataDirection>();
  Core::Type::Of<UpdateType>();
  Engine::ComponentClasses::Register<BindUpdater>();
  Engine::ComponentClasses::Register<BindableComponent>();
  Engine::ComponentClasses::Register<TypeBinder>();
  Core::Type::Of<TypeBindMap>();
  Core::Type::Of<BindableObject>();
  RegisterComponentBinders();
  // Only the function's address is handed over here; Init itself runs later, at start-up.
  Engine::Startup::Register(Engine::Startup::When::BeforeFirstScene, &BindUpdater::Init);
}

}  // namespace Zyn::DataBinding
