#pragma once

// Settings assets of the tween package, loaded by the simple name of their class ("MovraSetting") at the root of the
// content on first use and then held; the loaded asset itself is used, not a copy (the resource cache keeps it for
// the process). Without such a resource, an asset with the defaults is made. Main thread only.

#include <memory>
#include <string>

#include "core/any.h"
#include "core/object.h"
#include "engine/assets/asset.h"
#include "tween/fwd.h"

namespace Zyn::Movrakit {

namespace Detail {
/// The settings resource of class `type` at `path`, or null when there is none.
std::shared_ptr<Engine::Asset> LoadSettingResource(const std::string& path, const Type& type);
}  // namespace Detail

template <class T>
class MovraSettingBase : public Engine::Asset {
 public:
  /// The loaded asset of class T.
  static T& Ins() {
    if (!Instance()) LoadResources();
    return *Instance();
  }
  /// Loads the asset and calls its `Init`.
  static void LoadResources() {
    std::shared_ptr<T> loaded =
        std::dynamic_pointer_cast<T>(Detail::LoadSettingResource(Type::Of<T>().Name(), Type::Of<T>()));
    if (!loaded) loaded = std::make_shared<T>();
    loaded->Init();
    Instance() = std::move(loaded);
  }
  /// Called once after loading.
  virtual void Init() {}

  static std::shared_ptr<T>& Instance() {
    static std::shared_ptr<T> held;
    return held;
  }
};

class MovraSetting final : public MovraSettingBase<MovraSetting> {
 public:
  bool ShowManagerInHierarchy = true;
  REFLECT(MovraSetting);
};

}  // namespace Zyn::Movrakit
