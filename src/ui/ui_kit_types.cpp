/*
 * Makes the kit's classes known at startup, in two ways: plain types are only described to
 * reflection through Type::Of, while components also enter the registry of component classes. It
 * keeps no state of its own.
 */
#include "ui/ui_kit_types.h"

#include "engine/scene/component.h"
#include "ui/common/language_s_data.h"
#include "ui/common/localization.h"
#include "ui/common/localization_text.h"
#include "ui/common/pello_toast.h"
#include "ui/common/rate_behaviour.h"
#include "ui/common/system_language.h"
#include "ui/framework/ui_event.h"
#include "ui/framework/ui_scene_item.h"
#include "ui/layout/ui_always_state.h"
#include "ui/layout/ui_follow.h"
#include "ui/layout/ui_root.h"
#include "ui/layout/ui_safe_area.h"
#include "ui/layout/ui_set_top_pos.h"
#include "ui/widgets/countdown_show.h"
#include "ui/widgets/kw_button.h"
#include "ui/widgets/rebuild_layout_on_enable.h"
#include "ui/widgets/scroll.h"
#include "ui/widgets/ui_press_scale.h"
#include "ui/widgets/ui_refused_tap.h"
#include "ui/widgets/ui_spin.h"
#include "ui/widgets/ui_tab.h"

// There is no guard against a second run here; RegisterUiTypes holds the flag that lets its call
// through once. A component added to this kit needs its own Register line, because including its
// header alone registers nothing.
void RegisterUiKitTypes() {
  Core::Type::Of<UIEvent>();
  Engine::ComponentClasses::Register<UISceneItem>();
  Engine::ComponentClasses::Register<UIRoot>();
  Engine::ComponentClasses::Register<UISafeArea>();
  Engine::ComponentClasses::Register<UIFollow>();
  Engine::ComponentClasses::Register<UISetTopPos>();
  Engine::ComponentClasses::Register<UIAlwaysState>();
  Core::Type::Of<SystemLanguage>();
  Core::Type::Of<LanguageSData>();
  Engine::ComponentClasses::Register<Localization>();
  Engine::ComponentClasses::Register<Pellovant::LocalizationText>();
  Engine::ComponentClasses::Register<PelloToast>();
  Engine::ComponentClasses::Register<RateBehaviour>();
  Engine::ComponentClasses::Register<UISpin>();
  Engine::ComponentClasses::Register<UIPressScale>();
  Engine::ComponentClasses::Register<UIRefusedTap>();
  // UITabItem is described through Type::Of and not registered as a component, unlike UITab on the
  // next line.
  Core::Type::Of<Zyn::UI::UITabItem>();
  Engine::ComponentClasses::Register<Zyn::UI::UITab>();
  Engine::ComponentClasses::Register<KWButton>();
  // Each concrete class has its own entry: registering KWButton does not stand in for
  // KWRadioButton.
  Engine::ComponentClasses::Register<KWRadioButton>();
  Engine::ComponentClasses::Register<RebuildLayoutOnEnable>();
  Engine::ComponentClasses::Register<Scroll>();
  Engine::ComponentClasses::Register<CountdownShow>();
}
