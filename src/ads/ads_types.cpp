/*
 * Makes the ad layer's enums, data types and scene components known by asking for each reflected
 * type once, with the result dropped, and by adding each component class to the engine's registry.
 */
#include "ads/ads_types.h"

#include "ads/ad_manager.h"
#include "ads/ad_type.h"
#include "ads/framework/ad_location.h"
#include "ads/framework/ad_setting.h"
#include "ads/framework/update_listener.h"
#include "ads/halcy_helper.h"
#include "ads/halcy_tu_cache.h"
#include "ads/rx_ad_manager.h"
#include "ads/sdk_setting.h"
#include "ads/ui_ad_break.h"
#include "engine/scene/component.h"

void RegisterAdsTypes() {
  static bool registered = false;
  if (registered) return;
  // Set before the work, so a nested call returns at once; a registration that raises is not tried
  // again by a later call.
  registered = true;
  Core::Type::Of<AdType>();
  Core::Type::Of<CacheTuType>();
  Core::Type::Of<RvTypeKey>();
  Core::Type::Of<SDKSetting>();
  Engine::ComponentClasses::Register<AdManager>();
  Engine::ComponentClasses::Register<HalcyTuCache>();
  Engine::ComponentClasses::Register<RXAdManager>();
  Engine::ComponentClasses::Register<UIADBreak>();
  Core::Type::Of<Zyn::AD::ADLocationType>();
  Core::Type::Of<Zyn::AD::SourceState>();
  Core::Type::Of<Zyn::AD::ADSourceState>();
  Core::Type::Of<Zyn::AD::ADLocationParam>();
  Core::Type::Of<Zyn::AD::ADSetting>();
  Engine::ComponentClasses::Register<Zyn::AD::UpdateListener>();
}
