#pragma once

// The base of the game's settings assets. Ins loads the asset once and keeps that copy for the run; Load makes a new
// copy at every call. An asset is found at "Setting/<class name>", else at "Setting/Store/<class name>"; the copy is
// the caller's, so changes never reach the cached asset, and its Init runs once before it is returned. A missing asset
// raises InvalidOperationError. Describe a derived class with `.Base<Engine::Asset>()`. Main thread only.

#include <memory>
#include <string>

#include "core/errors.h"
#include "core/type.h"
#include "engine/assets/asset.h"
#include "engine/assets/resources.h"

template <class TSetting>
class SettingBase : public Engine::Asset {
 public:
  static TSetting& Ins() {
    if (!instance_) instance_ = Load();
    return *instance_;
  }
  /// The copy Ins gives, or null when there is no asset.
  static std::shared_ptr<TSetting> Find() {
    if (!instance_ && Exists()) instance_ = Load();
    return instance_;
  }
  static std::shared_ptr<TSetting> Load() {
    const std::string name = Core::Type::Of<TSetting>().Name();
    Core::Ref<TSetting> stored = Engine::Resources::Load<TSetting>("Setting/" + name);
    if (!stored) stored = Engine::Resources::Load<TSetting>("Setting/Store/" + name);
    if (!stored) throw Core::InvalidOperationError("no settings asset " + name);
    std::shared_ptr<TSetting> copy = Engine::CopyAsset(*stored);
    if (!copy) throw Core::InvalidOperationError("cannot copy the settings asset " + name);
    copy->Init();
    return copy;
  }
  /// Whether an asset of the class is there to load; once Ins has loaded it, without asking the disk again.
  static bool Exists() {
    if (instance_) return true;
    const std::string name = Core::Type::Of<TSetting>().Name();
    const Core::Type& type = Core::Type::Of<TSetting>();
    return Engine::Resources::Exists("Setting/" + name, type) ||
           Engine::Resources::Exists("Setting/Store/" + name, type);
  }
  /// Builds what the asset derives from its fields; nothing here.
  virtual void Init() {}

 private:
  static inline std::shared_ptr<TSetting> instance_;
};
