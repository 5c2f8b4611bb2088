#pragma once

// The registry of named pools, a singleton component whose object survives scene loads. Each pool has a parent
// object named after it under the manager's object, where its idle instances wait. The manager ticks every pool once a
// frame, in creation order.
//
//   Zyn::Pool::PoolManager::Ins()->Item("Game").Spawn(coinTemplate);

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/pool/entity_pool.h"
#include "runtime/singleton/mono_singleton.h"

namespace Zyn::Pool {

class PoolManager final : public Singleton::MonoSingletonOf<PoolManager> {
 public:
  /// The pool of that name, made with the default settings when there is none.
  EntityPool& Item(std::string_view poolName);
  EntityPool& operator[](std::string_view poolName) { return Item(poolName); }
  /// The pool named "Default".
  EntityPool& Default() { return Item("Default"); }
  /// Makes a pool and its parent object; the name must not be registered yet (InvalidOperationError).
  EntityPool& CreatePool(std::string_view poolName, int maxTemplates = -1, bool autoDestory = false,
                         float autoDestoryIntervial = 5);
  /// Clears every pool and forgets them all; with `destroy`, destroys their parent objects too (with the idle
  /// instances under them). A later lookup makes a fresh pool.
  void Clear(bool destroy = true);

  /// The pools in creation order.
  const std::vector<std::shared_ptr<EntityPool>>& Pools() const { return poolList_; }

  void OnFrame() override;

  REFLECT(PoolManager);

 private:
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
  };
  std::unordered_map<std::string, std::shared_ptr<EntityPool>, NameHash, std::equal_to<>> poolDic_;
  std::vector<std::shared_ptr<EntityPool>> poolList_;
  std::unordered_map<std::string, Ref<Transform>, NameHash, std::equal_to<>> transDic_;
};

}  // namespace Zyn::Pool
