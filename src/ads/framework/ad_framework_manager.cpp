#include "ads/framework/ad_framework_manager.h"

#include <exception>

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
  ADSetting* setting = nullptr;
  try {
    setting = &ADSetting::Ins();
  } catch (const std::exception&) {
    Engine::Log::Error("ADSetting not found!!!");
    return;
  }
  Instance->Init({Core::Any(setting)});
}

}  // namespace Zyn::AD
