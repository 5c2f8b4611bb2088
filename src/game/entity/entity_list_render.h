#pragma once

// Shows a variable number of pooled instances of one template below RenderTrans and lays them out again after every
// spawn and give-back. The layout is GetTransInfo; by default every instance stands at RenderTrans's world position,
// unturned and at unit scale. Instances come from and go back to the "Game" pool. Main thread only.

#include <functional>
#include <vector>

#include "game/entity/game_entity.h"

/// Where one instance of an entity list stands: world position, world Euler angles in degrees, local scale.
struct EntityTransInfo {
  Core::Vector3 Position;
  Core::Vector3 EulerAngles;
  Core::Vector3 Scale{1, 1, 1};
};

template <class T>
class EntityListRender : public GameEntity {
 public:
  using SpawnedAction = std::function<void(T&)>;

  Core::Ref<T> Template;
  Core::Ref<Engine::Transform> RenderTrans;
  std::vector<Core::Ref<T>> InsList;

  virtual void Init() { DeSpawnAll(); }

  virtual T* Spawn(const SpawnedAction& onSpawned = {}) {
    Zyn::Pool::EntityPool* pool = GamePool();
    if (!pool || !Template) return nullptr;
    T* instance = pool->Spawn<T>(*Template, RenderTrans.Get(), {});
    if (!instance) return nullptr;
    InsList.emplace_back(instance);
    Refresh();
    if (onSpawned) onSpawned(*instance);
    return instance;
  }

  virtual std::vector<T*> Spawn(int count, const SpawnedAction& onSpawned = {}) {
    std::vector<T*> spawned;
    for (int i = 0; i < count; ++i) {
      if (T* instance = Spawn(onSpawned)) spawned.push_back(instance);
    }
    return spawned;
  }

  virtual void DeSpawn() {
    if (InsList.empty()) return;
    T* last = InsList.back().Get();
    InsList.pop_back();
    if (Zyn::Pool::EntityPool* pool = GamePool(); pool && last) pool->DeSpawn(&last->Owner());
    Refresh();
  }

  virtual void DeSpawn(int count) {
    for (int i = 0; i < count; ++i) DeSpawn();
  }

  virtual void DeSpawnAll() { DeSpawn(int(InsList.size())); }

  virtual void Refresh() {
    for (size_t i = 0; i < InsList.size(); ++i) {
      T* instance = InsList[i].Get();
      if (!instance) continue;
      const EntityTransInfo info = GetTransInfo(int(i));
      Engine::Transform& trans = instance->GetTransform();
      trans.SetPosition(info.Position);
      trans.SetEulerAngles(info.EulerAngles);
      trans.SetLocalScale(info.Scale);
    }
  }

  virtual EntityTransInfo GetTransInfo(int index) {
    (void)index;
    return {RenderTrans ? RenderTrans->Position() : Core::Vector3{}, {}, {1, 1, 1}};
  }
};
