#include "ui/ui_kit_types.h"

#include "engine/scene/component.h"
#include "ui/framework/ui_event.h"
#include "ui/framework/ui_scene_item.h"
#include "ui/layout/ui_always_state.h"
#include "ui/layout/ui_follow.h"
#include "ui/layout/ui_root.h"
#include "ui/layout/ui_safe_area.h"
#include "ui/layout/ui_set_top_pos.h"

void RegisterUiKitTypes() {
  Core::Type::Of<UIEvent>();
  Engine::ComponentClasses::Register<UISceneItem>();
  Engine::ComponentClasses::Register<UIRoot>();
  Engine::ComponentClasses::Register<UISafeArea>();
  Engine::ComponentClasses::Register<UIFollow>();
  Engine::ComponentClasses::Register<UISetTopPos>();
  Engine::ComponentClasses::Register<UIAlwaysState>();
}
