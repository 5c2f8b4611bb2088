#pragma once

// An entity built of typed parts on the same scene object. The fields marked SubComponentAttribute (handles to part
// classes, declared on T, in declaration order) are filled on creation with the component of their declared class on
// the object itself, and kept in ComponentDic by that class. When every part derives from T and the fields are
// declared on T, each part reaches all the others directly:
//
//   class PlayerBase : public ComponentBase<PlayerBase> {
//    public:
//     Ref<PlayerState> State;  // described with .Mark(SubComponentAttribute{})
//   };
//
// A marked field whose class has no component on the object holds null, and its entry is null. Two marked fields of
// one class raise InvalidOperationError. Describe a derived class with `.Base<GameEntity>()`.

#include <unordered_map>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/type.h"
#include "engine/scene/scene_object.h"
#include "game/entity/game_entity.h"
#include "game/entity/sub_component_attribute.h"

template <class T>
class ComponentBase : public GameEntity {
 public:
  /// The parts by their declared class, in the order of the marked fields.
  std::vector<std::pair<const Core::Type*, Core::Ref<T>>> ComponentDic;

  bool SupportSubPoolInstance() const override { return true; }

  /// The part filed under TComponent, as one; null when there is none.
  template <class TComponent>
  TComponent* Get() const {
    for (const auto& [type, part] : ComponentDic) {
      if (type == &Core::Type::Of<TComponent>()) return dynamic_cast<TComponent*>(part.Get());
    }
    return nullptr;
  }

  /// InitComponent of every part in order, then InitAnimator of this entity.
  virtual void InitAllComponent() {
    for (const auto& [type, part] : ComponentDic) {
      if (T* live = part.Get()) live->InitComponent();
    }
    InitAnimator();
  }
  /// Each part's own set-up; nothing here.
  virtual void InitComponent() {}

 protected:
  void CacheComponent() override {
    GameEntity::CacheComponent();
    ComponentDic.clear();
    void* self = dynamic_cast<void*>(static_cast<Core::Object*>(this));
    for (const Core::FieldInfo* field : MarkedFields(GetType())) {
      const Core::Type& fieldType = field->FieldType();
      const Core::Type* partType = fieldType.ElementType();
      if (fieldType.Kind() != Core::TypeKind::Handle || !partType) continue;
      for (const auto& entry : ComponentDic) {
        if (entry.first == partType) throw Core::InvalidOperationError("two parts of class " + partType->Name());
      }
      Engine::Component* part = Owner().GetComponent(*partType);
      void* address = field->Address(GetType().Upcast(self, field->DeclaringType()));
      if (part) {
        fieldType.Container().assign(address, part->Id());
      } else {
        fieldType.Container().reset(address);
      }
      ComponentDic.emplace_back(partType, Core::Ref<T>(dynamic_cast<T*>(part)));
    }
  }

 private:
  // Per concrete class, computed once.
  static const std::vector<const Core::FieldInfo*>& MarkedFields(const Core::Type& type) {
    static std::unordered_map<const Core::Type*, std::vector<const Core::FieldInfo*>> cache;
    auto found = cache.find(&type);
    if (found != cache.end()) return found->second;
    std::vector<const Core::FieldInfo*> marked;
    for (const Core::FieldInfo* field : type.Fields()) {
      if (field->HasMark<SubComponentAttribute>()) marked.push_back(field);
    }
    return cache.emplace(&type, std::move(marked)).first->second;
  }
};
