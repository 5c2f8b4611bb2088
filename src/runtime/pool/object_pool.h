#pragma once

// Generic pools of plain objects: one list of spawned and idle instances per source key, with overridable creation
// and destruction. Idle instances are reused last in, first out. Main thread only.
//
//   ObjectPool<std::string, Bullet> pool;
//   std::shared_ptr<Bullet> bullet = pool.Spawn("small");
//   pool.DeSpawn(bullet);

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/delegate.h"
#include "extensions/zyn.h"

namespace Zyn::Pool {

template <class TSource, class TResult>
class IPoolList {
 public:
  using Instance = std::shared_ptr<TResult>;
  virtual ~IPoolList() = default;
  virtual int Count() const = 0;
  virtual int SpawnCount() const = 0;
  virtual int DeSpawnCount() const = 0;
  virtual Instance Instantiate(const TSource& source) = 0;
  virtual void Destroy(const Instance& instance) = 0;
  virtual Instance Spawn(const TSource& source) = 0;
  virtual void DeSpawn(const Instance& instance, bool destroy = false) = 0;
  virtual void DeSpawnAll(bool destroy = false) = 0;
};

template <class TSource, class TResult>
class ObjectPoolList : public IPoolList<TSource, TResult> {
 public:
  using Instance = std::shared_ptr<TResult>;

  int Count() const override { return SpawnCount() + DeSpawnCount(); }
  int SpawnCount() const override { return static_cast<int>(spawnList_.size()); }
  int DeSpawnCount() const override { return static_cast<int>(deSpawnList_.size()); }

  /// A new instance made by its parameterless constructor; the source is not used.
  Instance Instantiate(const TSource&) override { return std::make_shared<TResult>(); }
  /// Does nothing.
  void Destroy(const Instance&) override {}

  /// The last idle instance, else a new one.
  Instance Spawn(const TSource& source) override {
    Instance instance;
    if (deSpawnList_.empty()) {
      instance = Instantiate(source);
    } else {
      instance = std::move(deSpawnList_.back());
      deSpawnList_.pop_back();
    }
    spawnList_.push_back(instance);
    return instance;
  }
  /// The spawned instance as a T, else null.
  template <class T>
  std::shared_ptr<T> Spawn(const TSource& source) {
    return std::dynamic_pointer_cast<T>(Spawn(source));
  }

  /// Nothing unless the instance is spawned; then destroyed with `destroy`, else idle.
  void DeSpawn(const Instance& instance, bool destroy = false) override {
    const auto found = std::find(spawnList_.begin(), spawnList_.end(), instance);
    if (found == spawnList_.end()) return;
    Instance held = *found;
    spawnList_.erase(found);
    if (destroy) {
      Destroy(held);
    } else {
      deSpawnList_.push_back(std::move(held));
    }
  }
  void DeSpawnAll(bool destroy = false) override {
    for (size_t i = spawnList_.size(); i-- > 0;) DeSpawn(spawnList_[i], destroy);
  }
  /// Whether that very instance is spawned from this list.
  bool Holds(const Instance& instance) const {
    return std::find(spawnList_.rbegin(), spawnList_.rend(), instance) != spawnList_.rend();
  }

 protected:
  const std::vector<Instance>& SpawnList() const { return spawnList_; }
  const std::vector<Instance>& DeSpawnList() const { return deSpawnList_; }

 private:
  std::vector<Instance> spawnList_;
  std::vector<Instance> deSpawnList_;
};

template <class TSource, class TResult, class TPoolList>
class IPool {
 public:
  using Instance = std::shared_ptr<TResult>;
  virtual ~IPool() = default;
  virtual const ActionOf<const Instance&>& OnSpawn() const = 0;
  virtual const ActionOf<const Instance&>& OnDeSpawn() const = 0;
  virtual int Count() const = 0;
  virtual int SpawnCount() const = 0;
  virtual int DeSpawnCount() const = 0;
  virtual Instance Spawn(const TSource& source) = 0;
  virtual void DeSpawn(const Instance& instance, bool destroy = false) = 0;
  virtual void DeSpawnAll(bool destroy = false) = 0;
};

template <class TSource, class TResult, class TPoolList = ObjectPoolList<TSource, TResult>>
class ObjectPoolOf : public IPool<TSource, TResult, TPoolList> {
 public:
  using Instance = std::shared_ptr<TResult>;

  /// Callbacks that do nothing unless given at construction.
  explicit ObjectPoolOf(ActionOf<const Instance&> onSpawn = {}, ActionOf<const Instance&> onDeSpawn = {})
      : onSpawn_(std::move(onSpawn)), onDeSpawn_(std::move(onDeSpawn)) {}

  const ActionOf<const Instance&>& OnSpawn() const override { return onSpawn_; }
  const ActionOf<const Instance&>& OnDeSpawn() const override { return onDeSpawn_; }
  /// The lists in the order their sources were first used.
  const std::vector<std::pair<TSource, std::unique_ptr<TPoolList>>>& Cache() const { return cache_; }
  /// Stored counts that only derived pools write; no operation here changes them.
  int Count() const override { return count_; }
  int SpawnCount() const override { return spawnCount_; }
  int DeSpawnCount() const override { return deSpawnCount_; }

  Instance Spawn(const TSource& source) override {
    Instance instance = GetPoolList(source).Spawn(source);
    if (onSpawn_) onSpawn_(instance);
    return instance;
  }
  template <class T>
  std::shared_ptr<T> Spawn(const TSource& source) {
    return std::dynamic_pointer_cast<T>(Spawn(source));
  }
  /// Gives the instance to the list that has it spawned, newest first; an instance found nowhere is ignored.
  void DeSpawn(const Instance& instance, bool destroy = false) override {
    for (auto& [source, list] : cache_) {
      if (list->Holds(instance)) {
        if (onDeSpawn_) onDeSpawn_(instance);
        list->DeSpawn(instance, destroy);
        return;
      }
    }
  }
  /// Every list's DeSpawnAll; OnDeSpawn is not called.
  void DeSpawnAll(bool destroy = false) override {
    for (auto& [source, list] : cache_) list->DeSpawnAll(destroy);
  }

 protected:
  TPoolList& GetPoolList(const TSource& source) {
    for (auto& [key, list] : cache_) {
      if (key == source) return *list;
    }
    cache_.emplace_back(source, std::make_unique<TPoolList>());
    return *cache_.back().second;
  }
  int count_ = 0;
  int spawnCount_ = 0;
  int deSpawnCount_ = 0;

 private:
  ActionOf<const Instance&> onSpawn_;
  ActionOf<const Instance&> onDeSpawn_;
  std::vector<std::pair<TSource, std::unique_ptr<TPoolList>>> cache_;
};

template <class TSource, class TResult>
using ObjectPool = ObjectPoolOf<TSource, TResult>;

}  // namespace Zyn::Pool
