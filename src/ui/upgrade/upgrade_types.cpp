/*
 * Registers the upgrade and buff components with the engine's component classes, then calls the
 * registration functions of the store and sign code.
 */
#include "ui/upgrade/upgrade_types.h"

#include "engine/scene/component.h"
#include "ui/buff/kw_ui_rv_buff.h"
#include "ui/buff/ui_buff_state.h"
#include "ui/buff/ui_rv_buff.h"
#include "ui/sign/seven_sign.h"
#include "ui/store/store_tables.h"
#include "ui/store/ui_store_box.h"
#include "ui/upgrade/ui_transporter_hire.h"
#include "ui/upgrade/ui_upgrade_brush.h"
#include "ui/upgrade/ui_upgrade_item.h"

void RegisterUpgradeUiTypes() {
  // The enum is not a component, so it does not go through ComponentClasses; asking for its type
  // is all that is done here.
  Core::Type::Of<UpgradeGroup>();
  Engine::ComponentClasses::Register<UIUpgradeItem>();
  Engine::ComponentClasses::Register<UIUpgradeBrush>();
  Engine::ComponentClasses::Register<UITransporterHire>();
  Engine::ComponentClasses::Register<UIRvBuff>();
  Engine::ComponentClasses::Register<UIBuffState>();
  Engine::ComponentClasses::Register<KWUIRvBuff>();
  RegisterStoreTypes();
  RegisterStoreUiTypes();
  RegisterSignTypes();
}
