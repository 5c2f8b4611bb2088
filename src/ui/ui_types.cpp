#include "ui/ui_types.h"

#include "engine/scene/component.h"
#include "ui/framework/ui_controller.h"
#include "ui/ui_kit_types.h"

void RegisterUiTypes() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  Core::Type::Of<UIBase>();
  Core::Type::Of<UIWindow>();
  Engine::ComponentClasses::Register<UIController>();
  RegisterUiKitTypes();
}
