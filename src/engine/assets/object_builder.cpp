/*
 * Turns a checked ObjectTree into live objects in three passes. Make creates the objects depth
 * first with their placement and components, Fill sets the component members, and last the
 * inactive objects are switched off. A reference met while filling comes back through Resolve,
 * which takes the target bound during description and finds the object made for it. The passes are
 * linked by order_ and objects_, which Make completes before anything is filled.
 */
#include "engine/assets/object_builder.h"

#include <unordered_map>

#include "engine/assets/content_loader.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {

namespace {

class Builder : public ReferenceResolver {
 public:
  Builder(const ObjectTree& tree, Scene& scene, ContentFaults& faults) : tree_(tree), scene_(scene), faults_(faults) {}

  std::vector<SceneObject*> Build() {
    std::vector<SceneObject*> roots;
    if (tree_.scene) {
      // The root of a scene's tree only holds the top objects and stands for no object itself, so
      // building starts at its children.
      for (const auto& child : tree_.root->children) roots.push_back(Make(*child, nullptr));
    } else {
      roots.push_back(Make(*tree_.root, nullptr));
    }
    ValueReader values(faults_, this, true);
    for (const Made& made : order_) {
      Fill(values, made.desc->transform, made.object->GetTransform());
      for (size_t i = 0; i < made.components.size(); ++i) {
        if (made.components[i]) Fill(values, made.desc->components[i], *made.components[i]);
      }
    }
    // Switching off waits until every member of every object is set, so it never meets half-filled
    // components.
    for (const Made& made : order_) {
      if (!made.desc->active) made.object->SetActive(false);
    }
    return roots;
  }

  bool Resolve(const ContentNode& at, std::string_view path, const Type* component, ObjectId& id,
               std::vector<const Type*>& methodTypes) override {
    // The node alone is not enough as a key: a template included twice gives two objects for the
    // same node, told apart by scope.
    auto bound = tree_.bindings.find({scope_, &at});
    auto made = bound == tree_.bindings.end() ? objects_.end() : objects_.find(bound->second);
    if (made == objects_.end()) {
      faults_.Add(at, "the reference '" + std::string(path) + "' was not checked before building");
      return false;
    }
    SceneObject& object = *made->second;
    methodTypes.clear();
    if (component) {
      // Looked up again although the description was checked, because adding the component may
      // have failed in Make.
      Component* found = object.GetComponent(*component);
      if (!found) {
        faults_.Add(at, "the object '" + std::string(path) + "' has no " + component->Name());
        return false;
      }
      id = found->Id();
      methodTypes.push_back(&found->GetType());
    } else {
      id = object.Id();
      for (const auto& c : object.Components()) methodTypes.push_back(&c->GetType());
    }
    return true;
  }

 private:
  struct Made {
    const ObjectDesc* desc;
    SceneObject* object;
    std::vector<Component*> components;  // as the description lists them; null where one could not be added
  };

  SceneObject* Make(const ObjectDesc& desc, Transform* parent) {
    // A plain Transform needs no maker. A derived one must be there from the object's creation,
    // which its registered maker sees to.
    const Detail::TransformMaker maker =
        desc.transform.type == &Type::Of<Transform>() ? nullptr : Detail::FindTransformMaker(*desc.transform.type);
    SceneObject& object = maker ? maker(desc.name, &scene_) : SceneObject::Create(desc.name, &scene_);
    if (parent) object.GetTransform().SetParent(parent, false);
    object.tag = desc.tag;
    object.SetLayer(desc.layer);
    Transform& transform = object.GetTransform();
    // Only the placement that the content gives is set; the rest keeps what the new transform has.
    if (desc.position) transform.SetLocalPosition(*desc.position);
    if (desc.rotation) transform.SetLocalRotation(*desc.rotation);
    if (desc.scale) transform.SetLocalScale(*desc.scale);
    Made made{&desc, &object, {}};
    for (const ComponentDesc& component : desc.components) {
      try {
        made.components.push_back(&object.AddComponent(*component.type));
      } catch (const std::exception& error) {
        faults_.Add(*component.at, error.what());
        // The null keeps the slot, because Build pairs components with descriptions by index: if
        // the second of three fails, the third is still at index 2.
        made.components.push_back(nullptr);
      }
    }
    objects_[&desc] = &object;
    // Entered before the children, so that parents come before their children in the filling
    // order.
    order_.push_back(std::move(made));
    for (const auto& child : desc.children) Make(*child, &transform);
    return &object;
  }

  void Fill(ValueReader& values, const ComponentDesc& desc, Component& component) {
    const Type& type = component.GetType();
    void* self = dynamic_cast<void*>(&component);
    for (const MemberDesc& member : desc.members) {
      const Type& declaring =
          member.member.field ? member.member.field->DeclaringType() : member.member.property->DeclaringType();
      // The address must be that of the declaring base, not of the whole component. Null means the
      // component made does not derive from that class.
      void* owner = type.Upcast(self, declaring);
      if (!owner) {
        faults_.Add(*member.value, "the " + type.Name() + " has no member " + member.name);
        continue;
      }
      // Resolve uses this as half of its key, so it must be set before each member is read.
      scope_ = member.scope;
      try {
        values.ReadMember(member.member.field, member.member.property, owner, *member.value);
      } catch (const std::exception& error) {
        faults_.Add(*member.value, error.what());
      }
    }
  }

  const ObjectTree& tree_;
  Scene& scene_;
  ContentFaults& faults_;
  std::unordered_map<const ObjectDesc*, SceneObject*> objects_;
  std::vector<Made> order_;
  const ObjectDesc* scope_ = nullptr;
};

}  // namespace

std::vector<SceneObject*> BuildObjects(const ObjectTree& tree, Scene& scene, ContentFaults& faults) {
  return Builder(tree, scene, faults).Build();
}

}  // namespace Engine
