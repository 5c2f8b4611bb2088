/*
 * Gathers the launch and settings types behind one function, so that its caller needs none of
 * their headers.
 */
#include "ui/launch/launch_types.h"

#include "engine/scene/component.h"
#include "ui/launch/text_link_click_listener.h"
#include "ui/launch/ui_launch_agreement.h"
#include "ui/launch/ui_launch_motion.h"
#include "ui/launch/ui_launch_page.h"
#include "ui/settings/pnl_down_personal_info.h"
#include "ui/settings/pnl_privacy_setting.h"
#include "ui/settings/quality_switch.h"
#include "ui/settings/switch_knob.h"
#include "ui/settings/ui_setting_bar.h"
#include "ui/settings/ui_setting_dialog.h"

void RegisterLaunchTypes() {
  // PanelSettingItemType is requested as a plain type through Core::Type::Of, while the classes
  // below go into the component registry.
  Core::Type::Of<PanelSettingItemType>();
  // The list is kept by hand: a new component for these pages needs a line here and its header
  // above, as nothing in this function discovers classes.
  Engine::ComponentClasses::Register<TextLinkClickListener>();
  Engine::ComponentClasses::Register<UILaunchAgreement>();
  Engine::ComponentClasses::Register<UILaunchPage>();
  Engine::ComponentClasses::Register<UILaunchMotion>();
  Engine::ComponentClasses::Register<UISettingBar>();
  Engine::ComponentClasses::Register<UISettingDialog>();
  Engine::ComponentClasses::Register<SwitchKnob>();
  Engine::ComponentClasses::Register<QualitySwitch>();
  Engine::ComponentClasses::Register<PnlPrivacySetting>();
  Engine::ComponentClasses::Register<PnlPricacySettingItem>();
  Engine::ComponentClasses::Register<PnlDownPersonalInfo>();
  Engine::ComponentClasses::Register<PnlClearUserData>();
}
