/*
 * Settles on a channel before looking up the settings, so Instance is set even when the settings
 * are missing and its Init is skipped.
 */
#include "ads/framework/ad_framework_manager.h"

#include "ads/framework/ad_editor.h"
#include "engine/system/log.h"

namespace Zyn::AD {

void ADManager::Init() {
  Log("Init.");
  CreateSdkInstance();
}

void ADManager::CreateSdkInstance() {
  if (!Instance) {
    Log("Init Editor.");
    Instance = std::make_shared<ADEditor>();
  }
  ADSetting* setting = ADSetting::Ins();
  if (!setting) {
    Engine::Log::Error("ADSetting not found!!!");
    return;
  }
  Instance->Init({Core::Any(setting)});
}

}  // namespace Zyn::AD
