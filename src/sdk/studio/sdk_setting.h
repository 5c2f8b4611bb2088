#pragma once

// The studio framework's settings assets. SDKSettingBase<T>::Ins gives the asset loaded for T, loading it at the
// first use: under "Setting/Debug/" while SDKSetting's DebugMode is on (never for SDKSetting itself), else under
// "Setting/Android/", else under "Setting/"; the loaded asset itself is used, not a copy, and null when none exists.
// Describe a derived class with `.Base<Engine::Asset>()`. Main thread only.

#include <string>

#include "core/text/composite_format.h"
#include "core/type.h"
#include "engine/assets/asset.h"
#include "engine/assets/resources.h"

namespace Zyn::SDK {

class SDKSetting;

namespace Detail {
bool DebugMode();
}  // namespace Detail

template <class T>
class SDKSettingBase : public Engine::Asset {
 public:
  static inline Core::Ref<T> Instance;

  /// The loaded asset, or null.
  static T* Ins() {
    if (T* loaded = Instance.Get()) return loaded;
    return Load(Core::Type::Of<T>().Name());
  }
  static T* Load(const std::string& fileName) {
    Core::Ref<T> loaded;
    if (fileName != "SDKSetting" && Detail::DebugMode())
      loaded = Engine::Resources::Load<T>("Setting/Debug/" + fileName);
    if (!loaded) loaded = Engine::Resources::Load<T>("Setting/Android/" + fileName);
    if (!loaded) loaded = Engine::Resources::Load<T>("Setting/" + fileName);
    Instance = loaded;
    return Instance.Get();
  }
  static void Unload() { Instance = nullptr; }
  static void Reload() { Unload(); }
};

class SDKSetting : public SDKSettingBase<SDKSetting> {
 public:
  bool DebugMode = false;
  bool DebugLog = true;
  std::string PackageName;
  std::string StoreAppID;

  /// The store page of PackageName.
  std::string AppMarketUrl() const { return Core::Format("market://details?id={0}", PackageName); }

  REFLECT(SDKSetting);
};

/// What a share would carry; nothing reads it.
class ShareSetting : public SDKSettingBase<ShareSetting> {
 public:
  std::string ShareUrl;
  std::string ShareTitle;
  std::string ShareDesc;

  REFLECT(ShareSetting);
};

}  // namespace Zyn::SDK
