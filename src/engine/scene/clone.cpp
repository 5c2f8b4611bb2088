// Cloning a template or a live subtree through the reflection registry.
//
// Copied: each object's name, tag, layer and active flag; each component's class and described fields, and its
// properties that can be read and written; the transform's local pose. Handles that point into the copied subtree
// are remapped to the copies, also inside lists and nested records (authored event bindings are such records);
// handles to anything else, and assets, are shared. Listeners added in code are not described, so they stay behind.
// Hooks of the copies run after the whole copy is made: creation and enabling, depth first.

#include <unordered_map>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace Engine {

class Cloner {
 public:
  SceneObject& Clone(const SceneObject& source, Transform* parent, const Vector3* position = nullptr,
                     const Quaternion* rotation = nullptr) {
    Scene& scene = parent ? parent->Owner().GetScene() : Scene::Active();
    const bool wasBuilding = scene.building_;
    scene.building_ = true;  // no hooks until the whole copy is made
    SceneObject* root = nullptr;
    try {
      root = &CopyObject(source, parent ? parent : scene.root_.get(), scene);
      for (auto& [from, to] : components_) CopyMembers(*from, *to);
    } catch (...) {
      scene.building_ = wasBuilding;
      if (root) World::DestroyObject(*root);
      throw;
    }
    scene.building_ = wasBuilding;
    root->name = source.name + "(Clone)";
    if (position) root->GetTransform().SetPositionAndRotation(*position, *rotation);
    root->Refresh();  // wakes the copies unless the scene is still being built
    return *root;
  }

 private:
  SceneObject& CopyObject(const SceneObject& source, Transform* parent, Scene& scene) {
    std::unique_ptr<SceneObject> made(new SceneObject(source.name, scene));
    SceneObject& copy = *made;
    copy.tag = source.tag;
    copy.layer_ = source.layer_;
    copy.activeSelf_ = source.activeSelf_;
    const Transform& from = source.GetTransform();
    const ComponentClass* transformClass = ComponentClasses::Find(from.GetType());
    if (!transformClass || !transformClass->create) {
      throw ArgumentError("the transform class " + from.GetType().FullName() + " is not registered");
    }
    std::unique_ptr<Component> transform = transformClass->create();
    copy.AttachTransform(std::unique_ptr<Transform>(static_cast<Transform*>(transform.release())));
    scene.Adopt(std::move(made));
    Transform& to = copy.GetTransform();
    to.localPosition_ = from.localPosition_;
    to.localRotation_ = from.localRotation_;
    to.localScale_ = from.localScale_;
    to.Link(parent, nullptr);
    // Inactive until the whole subtree is linked; Refresh sets the real state.
    copy.activeInHierarchy_ = false;
    ids_[source.Id().index] = {source.Id(), copy.Id()};
    ids_[from.Id().index] = {from.Id(), to.Id()};
    components_.emplace_back(&from, &to);
    for (const auto& component : source.components_) {
      if (component.get() == &from || component->IsDestroyed()) continue;
      const ComponentClass* info = ComponentClasses::Find(component->GetType());
      if (!info || !info->create) {
        throw ArgumentError("the component class " + component->GetType().FullName() + " is not registered");
      }
      Component& added = copy.Attach(info->create(), *info);
      ids_[component->Id().index] = {component->Id(), added.Id()};
      components_.emplace_back(component.get(), &added);
    }
    for (const Transform* child = from.firstChild_; child; child = child->next_) {
      CopyObject(child->Owner(), &to, scene);
    }
    return copy;
  }

  void CopyMembers(const Component& from, Component& to) {
    to.enabled_ = from.enabled_;
    const Type& type = from.GetType();
    const void* source = dynamic_cast<const void*>(&from);
    void* target = dynamic_cast<void*>(&to);
    for (const FieldInfo* field : type.Fields(MemberFlags::All)) {
      const void* s = type.Upcast(const_cast<void*>(source), field->DeclaringType());
      void* t = type.Upcast(target, field->DeclaringType());
      if (!s || !t) continue;
      CopyValue(field->FieldType(), field->Address(t), field->Address(s));
    }
    if (dynamic_cast<const Transform*>(&from)) return;  // its pose is copied above; its properties only compute it
    for (const PropertyInfo* property : type.Properties(MemberFlags::All)) {
      if (!property->CanRead() || !property->CanWrite()) continue;
      const Type& declaring = property->DeclaringType();
      if (&declaring == &Type::Of<Component>()) continue;  // `enabled` is copied above, without hooks
      const void* s = type.Upcast(const_cast<void*>(source), declaring);
      void* t = type.Upcast(target, declaring);
      if (!s || !t) continue;
      Any value = property->GetValue(s);
      if (value.GetType() && value.GetType()->Kind() == TypeKind::Handle) Remap(*value.GetType(), value.Data());
      property->SetValue(t, value);
    }
  }

  void Remap(const Type& type, void* holder) {
    const ObjectId id = type.Container().id(holder);
    auto found = ids_.find(id.index);
    if (found != ids_.end() && found->second.first == id) type.Container().assign(holder, found->second.second);
  }

  void CopyValue(const Type& type, void* to, const void* from) {
    switch (type.Kind()) {
      case TypeKind::Handle:
        Assign(type, to, from);
        Remap(type, to);
        return;
      case TypeKind::List: {
        const ContainerOps& ops = type.Container();
        const Type* element = type.ElementType();
        if (!ops.append || !ops.at || !NeedsRemap(*element)) break;
        ops.clear(to);
        const size_t size = ops.size(from);
        for (size_t i = 0; i < size; ++i) {
          void* added = ops.append(to);
          CopyValue(*element, added, ops.at(const_cast<void*>(from), i));
        }
        return;
      }
      case TypeKind::Struct:
        if (!type.DeclaredFields().empty() && NeedsRemap(type)) {
          for (const FieldInfo* field : type.Fields(MemberFlags::All)) {
            CopyValue(field->FieldType(), field->Address(to), field->Address(from));
          }
          return;
        }
        break;
      default: break;
    }
    Assign(type, to, from);
  }

  static void Assign(const Type& type, void* to, const void* from) {
    const ValueOps& ops = type.Ops();
    if (!ops.copy || to == from) return;
    ops.destroy(to);
    ops.copy(to, from);
  }

  // Whether a value of this type can hold a handle, so that it must be copied member by member.
  static bool NeedsRemap(const Type& type, int depth = 0) {
    if (depth > 8) return false;
    switch (type.Kind()) {
      case TypeKind::Handle: return true;
      case TypeKind::List:
      case TypeKind::Array: return NeedsRemap(*type.ElementType(), depth + 1);
      case TypeKind::Struct:
        for (const FieldInfo* field : type.Fields(MemberFlags::All)) {
          if (NeedsRemap(field->FieldType(), depth + 1)) return true;
        }
        return false;
      default: return false;
    }
  }

  std::unordered_map<uint32_t, std::pair<ObjectId, ObjectId>> ids_;
  std::vector<std::pair<const Component*, Component*>> components_;
};

SceneObject& Instantiate(const SceneObject& source, Transform* parent) { return Cloner().Clone(source, parent); }

SceneObject& Instantiate(const SceneObject& source, const Vector3& position, const Quaternion& rotation,
                         Transform* parent) {
  return Cloner().Clone(source, parent, &position, &rotation);
}

}  // namespace Engine
