#pragma once

// A scene object: a name, a tag, a layer, its own active flag, a transform with ordered children, and ordered
// components. Its scene owns it; everyone else holds a `Ref<SceneObject>`.
//
// Searches go depth first, self first, and find components by base class too. They skip inactive objects unless
// `includeInactive` is given, and include disabled components.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/any.h"
#include "core/object.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace Engine {

class SceneObject final : public Object {
 public:
  /// A new active object at the root of `scene` (the active scene when null), with a transform.
  static SceneObject& Create(std::string name = "SceneObject", Scene* scene = nullptr);
  /// The same with a transform of class T (a rect transform for UI).
  template <class T>
  static SceneObject& CreateWith(std::string name = "SceneObject", Scene* scene = nullptr);

  ~SceneObject() override;

  std::string name;
  std::string tag = "Untagged";
  int Layer() const { return layer_; }
  /// Layers are 0 to 31; others raise ArgumentOutOfRangeError.
  void SetLayer(int layer);
  bool CompareTag(std::string_view other) const { return tag == other; }

  Transform& GetTransform() const { return *transform_; }
  /// The scene that owns the object. Templates live in a scene without a name.
  Scene& GetScene() const { return *scene_; }

  /// Counts deactivations in the hierarchy; a routine started on this object ends when it changes.
  uint32_t DeactivationCount() const { return deactivations_; }
  bool ActiveSelf() const { return activeSelf_; }
  /// Active itself and all its ancestors.
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  /// Runs the enable or disable hooks of the affected components, down the hierarchy, before returning.
  void SetActive(bool active);

  /// Components in order (the transform first).
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  /// Adds a component of a registered class; raises ArgumentError for a class that cannot be made.
  Component& AddComponent(const Type& type);
  template <class T>
  T& AddComponent();

  Component* GetComponent(const Type& type) const;
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  Component* GetComponentInChildren(const Type& type, bool includeInactive = false) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  /// Self first, then each ancestor.
  Component* GetComponentInParent(const Type& type, bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  /// Visits this object's components and then its descendants' in depth-first order; stops when `visit` is false.
  void VisitComponentsInChildren(bool includeInactive, const std::function<bool(Component&)>& visit) const;

  /// Calls the method `method` on every component that has one, with the given arguments (none, or one). Returns
  /// whether any component had it. Raises nothing for a missing method.
  bool SendMessage(std::string_view method, std::span<Any> arguments = {});
  /// The same on this object and all its descendants (active ones only).
  void BroadcastMessage(std::string_view method, std::span<Any> arguments = {});

  /// The first active object with this name, or at this path ("a/b/c": an object "a" at a root, with the child path
  /// "b/c" below it), in every loaded scene; null when there is none.
  static SceneObject* Find(std::string_view path);
  static SceneObject* FindWithTag(std::string_view tag);
  static std::vector<SceneObject*> FindAllWithTag(std::string_view tag);

  REFLECT(SceneObject);

 private:
  friend class Scene;
  friend class Transform;
  friend class World;
  friend class Cloner;
  SceneObject(std::string name, Scene& scene);
  void AttachTransform(std::unique_ptr<Transform> transform);
  Component& Attach(std::unique_ptr<Component> component, const ComponentClass& info);
  void UpdateActiveInHierarchy(std::vector<Ref<Component>>& toEnable, std::vector<Ref<Component>>& toDisable);
  /// Brings this subtree's active state up to date and runs the hooks that the change causes.
  void Refresh();
  /// Creates and enables, in the given order, the components that should now be live; and the reverse.
  static void Wake(const std::vector<Ref<Component>>& components);
  static void Sleep(const std::vector<Ref<Component>>& components);
  friend bool IsDestroyed(const Object&);

  Scene* scene_;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyed_ = false;
  uint32_t sceneSlot_ = 0;
  uint32_t deactivations_ = 0;
};

// Lifetime of objects and components.

/// Destroys a scene object (with its children) or a component at the end of the frame, or after `delay` seconds of
/// scaled time. The transform cannot be destroyed on its own (ArgumentError).
void Destroy(Object& target, float delay = 0);
void Destroy(Ref<Object> target, float delay = 0);
/// Destroys now: disable and destroy hooks run inside the call.
void DestroyImmediate(Object& target);
/// Whether the object's destruction has begun: its hooks are running or done. A queued `Destroy` does not count.
bool IsDestroyed(const Object& target);

/// Copies a template or a live subtree (see "engine/scene/clone.h" for what is copied). The clone is appended last
/// under `parent` (or at the root of the active scene), keeps its local pose, and is named "<name>(Clone)".
SceneObject& Instantiate(const SceneObject& source, Transform* parent = nullptr);
/// The same, placed at a world position and rotation.
SceneObject& Instantiate(const SceneObject& source, const Vector3& position, const Quaternion& rotation,
                         Transform* parent = nullptr);
/// Moves a root object (and its children) into the scene that outlives scene changes.
void KeepAcrossScenes(SceneObject& object);

/// The first component of class T (or derived) in every loaded scene, depth first over roots in order.
Component* FindObjectOfType(const Type& type, bool includeInactive = false);
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return static_cast<T*>(FindObjectOfType(Type::Of<T>(), includeInactive));
}
std::vector<Component*> FindObjectsOfType(const Type& type, bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> found;
  for (Component* component : FindObjectsOfType(Type::Of<T>(), includeInactive))
    found.push_back(static_cast<T*>(component));
  return found;
}

// Templates.

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

template <class T>
SceneObject& SceneObject::CreateWith(std::string name, Scene* scene) {
  SceneObject& object = Create(std::move(name), scene);
  if constexpr (!std::is_same_v<T, Transform>) {
    ComponentClasses::Register<T>();
    object.AttachTransform(std::make_unique<T>());
  }
  return object;
}

template <class T>
T& SceneObject::AddComponent() {
  return static_cast<T&>(Attach(std::make_unique<T>(), ComponentClasses::Register<T>()));
}

template <class T>
T* SceneObject::GetComponent() const {
  for (const auto& component : components_) {
    if (auto* found = dynamic_cast<T*>(component.get()); found && !component->IsDestroyed()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& component : components_) {
    if (auto* match = dynamic_cast<T*>(component.get()); match && !component->IsDestroyed()) found.push_back(match);
  }
  return found;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  VisitComponentsInChildren(includeInactive, [&](Component& component) {
    found = dynamic_cast<T*>(&component);
    return found == nullptr;
  });
  return found;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  VisitComponentsInChildren(includeInactive, [&](Component& component) {
    if (auto* match = dynamic_cast<T*>(&component)) found.push_back(match);
    return true;
  });
  return found;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
  return dynamic_cast<T*>(GetComponentInParent(Type::Of<T>(), includeInactive));
}

}  // namespace Engine
