/*
 * Creates named pools on demand and keeps each in a map for lookup and in a vector for ordered
 * ticking. A second map holds the pools' parent transforms, so that Clear can destroy them after
 * the pools.
 */
#include "runtime/pool/pool_manager.h"

#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace Zyn::Pool {

EntityPool& PoolManager::Item(std::string_view poolName) {
  const auto found = poolDic_.find(poolName);
  if (found != poolDic_.end()) return *found->second;
  return CreatePool(poolName);
}

EntityPool& PoolManager::CreatePool(std::string_view poolName, int maxTemplates, bool autoDestory,
                                    float autoDestoryIntervial) {
  // Checked before the holder is created, so a duplicate name throws with nothing changed.
  if (poolDic_.contains(poolName)) {
    throw InvalidOperationError("a pool named " + std::string(poolName) + " exists already");
  }
  SceneObject& holder = SceneObject::Create(std::string(poolName), &Owner().GetScene());
  holder.GetTransform().SetParent(&GetTransform(), true);
  Transform& parent = holder.GetTransform();
  transDic_[std::string(poolName)] = Ref<Transform>(&parent);
  auto pool = std::make_shared<EntityPool>(&parent, maxTemplates, autoDestory, autoDestoryIntervial);
  poolDic_[std::string(poolName)] = pool;
  poolList_.push_back(pool);
  return *pool;
}

void PoolManager::Clear(bool destroy) {
  for (const auto& pool : poolList_) pool->Clear(destroy);
  poolDic_.clear();
  poolList_.clear();
  if (destroy) {
    for (const auto& [name, parent] : transDic_) {
      if (Transform* transform = parent.Get()) Destroy(transform->Owner());
    }
  }
  // Without `destroy` the parent objects stay in the scene but are forgotten; a later pool of the
  // same name gets a new one.
  transDic_.clear();
}

void PoolManager::OnFrame() {
  const float delta = Engine::Time::DeltaTime();
  // By index: a pool made during the tick is ticked from the next frame on.
  for (size_t i = 0, count = poolList_.size(); i < count && i < poolList_.size(); ++i) {
    // The copy keeps the pool alive if its own tick calls Clear; the loop's size check then ends
    // the walk.
    std::shared_ptr<EntityPool> pool = poolList_[i];
    pool->Update(delta);
  }
}

void Describe(TypeBuilder<PoolManager>& type) {
  type.Name("PoolManager", "Zyn.Pool").Module("Zyn").Base<Singleton::MonoSingleton>();
}

}  // namespace Zyn::Pool
