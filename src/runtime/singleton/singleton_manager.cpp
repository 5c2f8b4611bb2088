/*
 * One process-wide registry maps types to plain singletons and to components. The singleton base
 * classes enter themselves here as they are created, and the manager's templates look here before
 * making anything. Plain entries do not own their objects; those that GetSingleton makes are owned
 * by a separate list.
 */
#include "runtime/singleton/singleton_manager.h"

#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/scene/application.h"
#include "runtime/singleton/mono_singleton.h"
#include "runtime/singleton/singleton.h"

namespace Zyn::Singleton {
namespace {

struct Registry {
  // Guards `singletons` and `kept`; `components` is used without it, on the main thread only.
  std::mutex lock;
  std::unordered_map<const Core::Type*, Singleton*> singletons;
  // A shared_ptr<void> keeps the deleter of the type it was made from, so unrelated classes can
  // share one list. Nothing is taken out of it.
  std::vector<std::shared_ptr<void>> kept;
  std::unordered_map<const Core::Type*, Ref<MonoSingleton>> components;
};

// Since the registry is never deleted, singletons destroyed while the process exits can still
// deregister.
Registry& TheRegistry() {
  static Registry* registry = new Registry;  // lives for the process, like what it holds
  return *registry;
}

}  // namespace

bool SingletonManager::IsPlaying() { return !Engine::Application::HasQuit(); }

void SingletonManager::RegisterSingleton(Singleton& singleton) {
  Registry& registry = TheRegistry();
  std::lock_guard hold(registry.lock);
  // `Type` is the key, so it must be set before this call, as SingletonOf's constructor does.
  registry.singletons[singleton.Type] = &singleton;
}

void SingletonManager::DeRegisterSingleton(const Singleton& singleton) {
  Registry& registry = TheRegistry();
  std::lock_guard hold(registry.lock);
  registry.singletons.erase(singleton.Type);
}

Singleton* SingletonManager::FindSingleton(const Core::Type& type) {
  Registry& registry = TheRegistry();
  std::lock_guard hold(registry.lock);
  const auto found = registry.singletons.find(&type);
  return found == registry.singletons.end() ? nullptr : found->second;
}

void SingletonManager::Keep(std::shared_ptr<void> object) {
  Registry& registry = TheRegistry();
  std::lock_guard hold(registry.lock);
  registry.kept.push_back(std::move(object));
}

void SingletonManager::ThrowNoConstructor(const Core::Type& type) {
  throw MissingMemberError("Non-Public Constructor() not found! in " + type.FullName());
}

void SingletonManager::RegisterMonoSingleton(MonoSingleton& component) {
  if (IsPlaying()) TheRegistry().components[component.Type] = Ref<MonoSingleton>(&component);
}

void SingletonManager::DeRegisterMonoSingleton(const MonoSingleton& component) {
  if (!IsPlaying()) return;
  auto& components = TheRegistry().components;
  const auto found = components.find(component.Type);
  // An entry with an empty reference goes too. If a duplicate has taken the entry, removing the
  // first component leaves it alone.
  if (found != components.end() && (found->second.Get() == &component || !found->second)) components.erase(found);
}

// Registering overwrites, so it is enough to push out the duplicate's entry.
void SingletonManager::RestoreMonoSingleton(MonoSingleton& component) { RegisterMonoSingleton(component); }

MonoSingleton* SingletonManager::FindMonoSingleton(const Core::Type& type) {
  auto& components = TheRegistry().components;
  const auto found = components.find(&type);
  if (found == components.end()) return nullptr;
  MonoSingleton* component = found->second.Get();
  // A destroyed component counts as missing, which makes GetMonoSingleton search the scenes or
  // create a new one.
  return component && !Engine::IsDestroyed(*component) ? component : nullptr;
}

void Describe(TypeBuilder<MonoSingleton>& type) {
  type.Name("MonoSingleton", "Zyn.Singleton").Module("Zyn").Base<Behaviour>();
}

}  // namespace Zyn::Singleton
