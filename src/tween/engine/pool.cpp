/*
 * Keeps one list per class, where all_ owns each object ever made and free_ holds plain pointers
 * to those at rest. Objects pass between handed out and free without leaving all_, and spawned_
 * tells the two apart.
 */
#include "tween/engine/pool.h"

#include <unordered_map>

namespace Zyn::Movrakit {

Pooled& PoolList::Spawn() {
  Pooled* object;
  if (!free_.empty()) {
    object = free_.back();
    free_.pop_back();
  } else {
    all_.push_back(make_());
    object = all_.back().get();
    object->list_ = this;
    // Room for every object to come back without growing while play goes on.
    free_.reserve(all_.capacity());
  }
  object->spawned_ = true;
  return *object;
}

void PoolList::DeSpawn(Pooled& object) {
  // Without the spawned_ test an object given back twice would sit in free_ twice and be handed to
  // two takers.
  if (object.list_ != this || !object.spawned_) return;
  object.spawned_ = false;
  free_.push_back(&object);
}

namespace Pool {
namespace {

std::unordered_map<std::type_index, std::unique_ptr<PoolList>>& Lists() {
  // Allocated and not deleted, so the lists outlast static destructors that may still give objects
  // back.
  static auto* lists = new std::unordered_map<std::type_index, std::unique_ptr<PoolList>>;
  return *lists;
}

}  // namespace

PoolList& GetPoolList(const std::type_info& type, std::shared_ptr<Pooled> (*make)()) {
  auto& lists = Lists();
  auto found = lists.find(type);
  if (found == lists.end()) found = lists.emplace(type, std::make_unique<PoolList>(type, make)).first;
  return *found->second;
}

PoolList* FindPoolList(const std::type_info& type) {
  auto& lists = Lists();
  const auto found = lists.find(type);
  return found == lists.end() ? nullptr : found->second.get();
}

void DeSpawn(Pooled* object) {
  if (object && object->List()) object->List()->DeSpawn(*object);
}

}  // namespace Pool

}  // namespace Zyn::Movrakit
