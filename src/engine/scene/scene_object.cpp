/*
 * Implements the life of scene objects: creation, activation down the hierarchy, component lookup,
 * messages, searches over scenes and the entry points for destruction. An activation change goes
 * from `SetActive` through `Refresh`, which first updates the flags of the whole subtree and then
 * hands the affected components to `Sleep` and `Wake`, where `World` is called. Since hooks and
 * messages can change the hierarchy, the code that calls them works from lists of `Ref` handles
 * gathered beforehand and checks each handle at its turn.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <memory>

#include "engine/scene/hook_call.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace Engine {

SceneObject::SceneObject(std::string objectName, Scene& scene) : name(std::move(objectName)), scene_(&scene) {}

SceneObject::~SceneObject() {
  // Components go in reverse order, the transform last, so that no component outlives its transform.
  while (!components_.empty()) components_.pop_back();
}

// The object needs its transform before it can be linked, and linking puts it among the scene's
// roots. `object` stays valid across `Adopt`, because only the owning pointer moves.
SceneObject& SceneObject::Create(std::string objectName, Scene* scene) {
  Scene& owner = scene ? *scene : Scene::Active();
  std::unique_ptr<SceneObject> made(new SceneObject(std::move(objectName), owner));
  SceneObject& object = *made;
  object.AttachTransform(std::make_unique<Transform>());
  owner.Adopt(std::move(made));
  object.GetTransform().Link(owner.root_.get(), nullptr);
  // Set directly instead of through `Refresh`: a new root is active by default and has no
  // component besides its transform, so nothing is woken here.
  object.activeInHierarchy_ = true;
  return object;
}

// Gives a new object its transform, or swaps the existing one for another class. Either way the
// transform ends up at index 0 of `components_`, which the replacement below and the destructor's
// reverse order rely on.
void SceneObject::AttachTransform(std::unique_ptr<Transform> transform) {
  static const ComponentClass& info = ComponentClasses::Register<Transform>();
  Transform* old = transform_;
  transform->owner_ = this;
  transform->hooks_ = info.hooks;
  if (old) {
    // A rect transform replacing the plain one takes over its place and pose.
    transform->localPosition_ = old->localPosition_;
    transform->localRotation_ = old->localRotation_;
    transform->localScale_ = old->localScale_;
    // Remembered before `Unlink` so that the new transform can take the same place among its
    // siblings: replacing X in A, X, B links the new one before B.
    Transform* parent = old->parent_;
    Transform* next = old->next_;
    old->Unlink();
    // Each `Unlink` brings the next child to the front, so the loop ends when none is left, and
    // the children are handed over in their order.
    while (Transform* child = old->firstChild_) {
      child->Unlink();
      child->Link(transform.get(), nullptr);
    }
    transform_ = transform.get();
    // This assignment deletes the old transform, so it comes after the pose, the children and
    // `transform_` have been taken over.
    components_[0] = std::move(transform);
    if (parent) transform_->Link(parent, next);
  } else {
    transform_ = transform.get();
    components_.insert(components_.begin(), std::move(transform));
  }
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) throw ArgumentOutOfRangeError("a layer is 0 to 31", "layer");
  layer_ = layer;
}

// Conditions are tested at each component's turn and not when the list was made, because an
// earlier hook may have destroyed it or switched its object off.
void SceneObject::Wake(const std::vector<Ref<Component>>& components) {
  for (const Ref<Component>& handle : components) {
    Component* component = handle.Get();
    if (!component || component->IsDestroyed() || !component->Owner().ActiveInHierarchy()) continue;
    // Objects of a scene under construction are left to `Scene::Awaken`; those of the template
    // scene stay asleep.
    if (!component->Owner().GetScene().IsAwake()) continue;
    World::Create(*component);
    // Tested again because the create hook may have disabled the component or deactivated its
    // object.
    if (component->Enabled() && component->Owner().ActiveInHierarchy()) World::Enable(*component);
  }
}

void SceneObject::Sleep(const std::vector<Ref<Component>>& components) {
  for (const Ref<Component>& handle : components) {
    if (Component* component = handle.Get()) World::Disable(*component);
  }
}

// Only updates flags and fills the two lists; no hook runs here. An object is settled before its
// children, since each child reads its parent's fresh flag.
void SceneObject::UpdateActiveInHierarchy(std::vector<Ref<Component>>& toEnable,
                                          std::vector<Ref<Component>>& toDisable) {
  Transform* parent = transform_->parent_;
  // A scene root counts as active and has no owner to ask, so it is tested before `Owner()` is
  // called.
  const bool parentActive = !parent || parent->isSceneRoot_ || parent->Owner().activeInHierarchy_;
  const bool active = activeSelf_ && parentActive && !destroyed_;
  // Only a real change is listed: when a parent goes inactive, a child that was already off by its
  // own flag adds nothing to `toDisable`.
  if (active != activeInHierarchy_) {
    activeInHierarchy_ = active;
    if (!active) ++deactivations_;
    for (const auto& component : components_) (active ? toEnable : toDisable).emplace_back(component.get());
  }
  for (Transform* child = transform_->firstChild_; child; child = child->next_) {
    child->Owner().UpdateActiveInHierarchy(toEnable, toDisable);
  }
}

namespace {

// Lists of components to wake or put to sleep, reused so that a steady activation allocates nothing. Hooks may
// activate other objects meanwhile, so each activation takes lists of its own and gives them back after.
class SpareLists {
 public:
  using List = std::vector<Ref<Component>>;
  std::unique_ptr<List> Take() {
    if (spare_.empty()) return std::make_unique<List>();
    std::unique_ptr<List> list = std::move(spare_.back());
    spare_.pop_back();
    return list;
  }
  // Clearing drops the handles but keeps the capacity, which is what saves the next activation an
  // allocation.
  void Give(std::unique_ptr<List> list) {
    list->clear();
    spare_.push_back(std::move(list));
  }

 private:
  std::vector<std::unique_ptr<List>> spare_;
};

}  // namespace

void SceneObject::Refresh() {
  static thread_local SpareLists spare;
  // Returns the lists in its destructor, so they go back to the spares even when a hook throws out
  // of `Refresh`.
  struct Taken {
    std::unique_ptr<SpareLists::List> list = spare.Take();
    ~Taken() { spare.Give(std::move(list)); }
  } toEnable, toDisable;
  UpdateActiveInHierarchy(*toEnable.list, *toDisable.list);
  // By now the whole subtree has its final flags, so hooks see a consistent hierarchy. Disabling
  // comes before enabling.
  Sleep(*toDisable.list);
  Wake(*toEnable.list);
}

// Under an inactive parent this only records the flag: `Refresh` finds no change, and the
// components wake once the parent becomes active.
void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Refresh();
}

Component& SceneObject::AddComponent(const Type& type) {
  const ComponentClass* info = ComponentClasses::Find(type);
  if (!info || !info->create) throw ArgumentError("the component class " + type.FullName() + " cannot be made", "type");
  // Catches classes derived from the transform as well; those are put in place through
  // `AttachTransform`.
  if (info->type->Inherits(Type::Of<Transform>())) {
    throw ArgumentError("an object has exactly one transform", "type");
  }
  return Attach(info->create(), *info);
}

// Owner, hooks and order are set before the component can wake, since its hooks may run inside
// this call. On an inactive object it waits for a later activation.
Component& SceneObject::Attach(std::unique_ptr<Component> component, const ComponentClass& info) {
  if (destroyed_) throw InvalidOperationError("the object " + name + " is destroyed");
  Component& added = *component;
  added.owner_ = this;
  added.hooks_ = info.hooks;
  added.order_ = info.order;
  components_.push_back(std::move(component));
  if (activeInHierarchy_) Wake({Ref<Component>(&added)});
  return added;
}

Component* SceneObject::GetComponent(const Type& type) const {
  for (const auto& component : components_) {
    if (!component->IsDestroyed() && component->GetType().Inherits(type)) return component.get();
  }
  return nullptr;
}

// Walks the live component lists and raw transform links, so `visit` must not add, remove or
// relink anything. Callers that run hooks or messages collect first and act after the walk.
void SceneObject::VisitComponentsInChildren(bool includeInactive, const std::function<bool(Component&)>& visit) const {
  // Depth first, self first, without recursion so that deep hierarchies cannot exhaust the stack.
  std::vector<const Transform*> stack{transform_};
  while (!stack.empty()) {
    const Transform* node = stack.back();
    stack.pop_back();
    const SceneObject& object = node->Owner();
    // Drops the whole subtree, because nothing below an inactive object is active in the
    // hierarchy.
    if (!includeInactive && !object.activeInHierarchy_) continue;
    for (const auto& component : object.components_) {
      // A false result ends the entire walk, not just this object.
      if (!component->IsDestroyed() && !visit(*component)) return;
    }
    const size_t at = stack.size();
    for (const Transform* child = node->firstChild_; child; child = child->next_) stack.push_back(child);
    // Puts the first child on top of the stack: A, B, C are pushed in order, turned into C, B, A,
    // and A is popped first.
    std::reverse(stack.begin() + at, stack.end());
  }
}

Component* SceneObject::GetComponentInChildren(const Type& type, bool includeInactive) const {
  Component* found = nullptr;
  VisitComponentsInChildren(includeInactive, [&](Component& component) {
    if (component.GetType().Inherits(type)) found = &component;
    return found == nullptr;
  });
  return found;
}

Component* SceneObject::GetComponentInParent(const Type& type, bool includeInactive) const {
  for (const Transform* node = transform_; node && !node->isSceneRoot_; node = node->parent_) {
    const SceneObject& object = node->Owner();
    // Goes on upwards instead of stopping, since an inactive object can still have active
    // ancestors.
    if (!includeInactive && !object.activeInHierarchy_) continue;
    if (Component* found = object.GetComponent(type)) return found;
  }
  return nullptr;
}

bool SceneObject::SendMessage(std::string_view method, std::span<Any> arguments) {
  std::vector<Ref<Component>> receivers;
  for (const auto& component : components_) receivers.emplace_back(component.get());
  bool any = false;
  for (const Ref<Component>& handle : receivers) {
    Component* component = handle.Get();
    if (!component || component->IsDestroyed()) continue;
    const Type& type = component->GetType();
    const MethodInfo* found = type.FindMethod(method);
    // A method with another number of parameters is treated as missing, so it does not make the
    // result true.
    if (!found || found->Parameters().size() != arguments.size()) continue;
    // Set before the call, so a method that throws still counts as found. The error is reported
    // and the remaining components get their turn.
    any = true;
    try {
      // `dynamic_cast<void*>` yields the address of the complete object, the starting point for
      // the upcast from its actual type to the class that declares the method.
      found->Invoke(type.Upcast(dynamic_cast<void*>(component), found->DeclaringType()), arguments);
    } catch (const std::exception& error) {
      ReportHookError(error, component);
    }
  }
  return any;
}

void SceneObject::BroadcastMessage(std::string_view method, std::span<Any> arguments) {
  std::vector<Ref<SceneObject>> objects;
  VisitComponentsInChildren(false, [&](Component& component) {
    // Each object has exactly one transform, so picking out transforms lists each object once.
    if (&component == component.Owner().transform_) objects.emplace_back(&component.Owner());
    return true;
  });
  for (const Ref<SceneObject>& object : objects) {
    // An earlier receiver may have destroyed or deactivated this object since the list was made.
    if (SceneObject* target = object.Get(); target && target->activeInHierarchy_)
      target->SendMessage(method, arguments);
  }
}

namespace {

// Every loaded scene and the kept one, in load order.
std::vector<Scene*> SearchedScenes() {
  std::vector<Scene*> scenes = Scene::Loaded();
  scenes.push_back(&Scene::Kept());
  return scenes;
}

template <class Visit>
void VisitObjects(bool includeInactive, Visit visit) {
  for (Scene* scene : SearchedScenes()) {
    for (SceneObject* root : scene->RootObjects()) {
      bool go = true;
      root->VisitComponentsInChildren(includeInactive, [&](Component& component) {
        // Uses the transform to stand for its object, so `visit` runs once per object and `go`
        // keeps its answer for the other components.
        if (&component == &component.Owner().GetTransform()) go = visit(component.Owner());
        return go;
      });
      // The false answer ended only this root's walk; the remaining roots and scenes must be
      // skipped here.
      if (!go) return;
    }
  }
}

}  // namespace

SceneObject* SceneObject::Find(std::string_view path) {
  SceneObject* found = nullptr;
  const size_t slash = path.find('/');
  // Without a slash the name is looked for at any depth. With one, the first part must name a
  // root: "a/b/c" gives the root "a" and the child path "b/c".
  if (slash == std::string_view::npos) {
    VisitObjects(false, [&](SceneObject& object) {
      if (object.name == path) found = &object;
      return found == nullptr;
    });
    return found;
  }
  const std::string_view first = path.substr(0, slash);
  for (Scene* scene : SearchedScenes()) {
    for (SceneObject* root : scene->RootObjects()) {
      if (root->name != first || !root->activeInHierarchy_) continue;
      // When this root has no active match below it, the search moves on to other roots of the
      // same name.
      if (Transform* below = root->GetTransform().Find(path.substr(slash + 1));
          below && below->Owner().activeInHierarchy_) {
        return &below->Owner();
      }
    }
  }
  return nullptr;
}

SceneObject* SceneObject::FindWithTag(std::string_view wanted) {
  SceneObject* found = nullptr;
  VisitObjects(false, [&](SceneObject& object) {
    if (object.tag == wanted) found = &object;
    return found == nullptr;
  });
  return found;
}

std::vector<SceneObject*> SceneObject::FindAllWithTag(std::string_view wanted) {
  std::vector<SceneObject*> found;
  VisitObjects(false, [&](SceneObject& object) {
    if (object.tag == wanted) found.push_back(&object);
    return true;
  });
  return found;
}

Component* FindObjectOfType(const Type& type, bool includeInactive) {
  Component* found = nullptr;
  for (Scene* scene : SearchedScenes()) {
    for (SceneObject* root : scene->RootObjects()) {
      if ((found = root->GetComponentInChildren(type, includeInactive))) return found;
    }
  }
  return nullptr;
}

std::vector<Component*> FindObjectsOfType(const Type& type, bool includeInactive) {
  std::vector<Component*> found;
  for (Scene* scene : SearchedScenes()) {
    for (SceneObject* root : scene->RootObjects()) {
      root->VisitComponentsInChildren(includeInactive, [&](Component& component) {
        if (component.GetType().Inherits(type)) found.push_back(&component);
        return true;
      });
    }
  }
  return found;
}

// Destruction.

void Destroy(Object& target, float delay) {
  // The transform is recognised by address, so one of a derived class is refused too.
  if (auto* component = dynamic_cast<Component*>(&target); component && component == &component->GetTransform()) {
    throw ArgumentError("a transform goes with its object; destroy the object instead", "target");
  }
  if (IsDestroyed(target)) return;
  World::QueueDestroy(target, delay);
}

void Destroy(Ref<Object> target, float delay) {
  // An empty handle, or one whose object is gone, makes the call do nothing.
  if (Object* object = target.Get()) Destroy(*object, delay);
}

bool IsDestroyed(const Object& target) {
  if (const auto* object = dynamic_cast<const SceneObject*>(&target)) return object->destroyed_;
  if (const auto* component = dynamic_cast<const Component*>(&target)) return component->IsDestroyed();
  return false;
}

void DestroyImmediate(Object& target) {
  if (auto* object = dynamic_cast<SceneObject*>(&target)) {
    World::DestroyObject(*object);
  } else if (auto* component = dynamic_cast<Component*>(&target)) {
    if (component == &component->GetTransform()) {
      throw ArgumentError("a transform goes with its object; destroy the object instead", "target");
    }
    World::DestroyComponent(*component);
  } else {
    throw ArgumentError("only scene objects and components are destroyed this way", "target");
  }
}

void KeepAcrossScenes(SceneObject& object) {
  Transform& transform = object.GetTransform();
  // The parent of a root object is the scene's hidden root, not null; an object with no parent
  // link is refused as well.
  if (!transform.parent_ || !transform.parent_->isSceneRoot_) {
    throw InvalidOperationError("only a root object is kept across scenes: " + object.name);
  }
  if (&object.GetScene() == &Scene::Kept()) return;
  World::MoveToScene(object, Scene::Kept());
}

void Describe(TypeBuilder<SceneObject>& type) {
  // `layer` and `active` go through their setters, so a write by reflection still checks the range
  // or runs the hooks; `name` and `tag` are plain fields.
  type.Name("SceneObject", "Engine")
      .Module("Engine")
      .Field("name", &SceneObject::name)
      .Field("tag", &SceneObject::tag)
      .Property("layer", &SceneObject::Layer, &SceneObject::SetLayer)
      .Property("active", &SceneObject::ActiveSelf, &SceneObject::SetActive);
}

}  // namespace Engine
