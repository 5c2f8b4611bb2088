/*
 * Switches components on and off and keeps the registry that says how to make each class.
 * `SetEnabled` turns a flag change into hooks through `World`. The registry is shared under one
 * mutex and is filled by `Add` and read by `Find`. Hook errors end in `ReportHookError`, which
 * adds where they came from.
 */
#include "engine/scene/component.h"

#include <mutex>
#include <unordered_map>

#include "engine/scene/hook_call.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/system/log.h"

namespace Engine {

Component::Component() = default;
Component::~Component() = default;

Transform& Component::GetTransform() const { return owner_->GetTransform(); }
const std::string& Component::Name() const { return owner_->name; }

bool Component::IsActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_ && owner_->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is kept even when no hook may run yet, for example on an inactive object.
  if (!owner_ || destroyed_ || !owner_->ActiveInHierarchy() || !owner_->GetScene().IsAwake()) return;
  if (enabled) {
    if (!created_) {
      // Set before the call, so a hook that toggles `enabled` cannot run OnCreate twice.
      created_ = true;
      CallHook(*this, &Component::OnCreate);
    }
    // OnCreate may have disabled this component or deactivated its object, so both are checked
    // again.
    if (enabled_ && owner_->ActiveInHierarchy()) World::Enable(*this);
  } else {
    World::Disable(*this);
  }
}

void Describe(TypeBuilder<Component>& type) {
  type.Name("Component", "Engine").Module("Engine").Property("enabled", &Component::Enabled, &Component::SetEnabled);
}

namespace {

struct Classes {
  std::mutex mutex;
  std::unordered_map<const Type*, ComponentClass> byType;
};

Classes& TheClasses() {
  // Never deleted, so lookups still work while other statics are destroyed.
  static Classes* classes = new Classes;
  return *classes;
}

}  // namespace

const ComponentClass& ComponentClasses::Add(const ComponentClass& info) {
  Classes& classes = TheClasses();
  std::lock_guard lock(classes.mutex);
  // The first registration of a type wins. Map elements keep their address as the map grows, so
  // callers may hold the reference.
  return classes.byType.try_emplace(info.type, info).first->second;
}

const ComponentClass* ComponentClasses::Find(const Type& type) {
  Classes& classes = TheClasses();
  std::lock_guard lock(classes.mutex);
  auto found = classes.byType.find(&type);
  return found == classes.byType.end() ? nullptr : &found->second;
}

void ReportHookError(const std::exception& error, const Component* source) {
  LogEntry entry{LogKind::Exception, ToString(error), StackTrace::Capture(1)};
  if (source && source->IsAttached()) {
    const Type* type = Type::Find(typeid(*source));
    entry.message += " (in " + source->Name() + (type ? ", " + type->Name() : std::string()) + ")";
  }
  Log::Write(std::move(entry));
}

}  // namespace Engine
