#pragma once

// The base of the component binders: a component put next to a widget in a scene to bind one of its members to a
// data key. At its first activation it makes its runtime binder (CreateDataBinder) from its settings and keeps it;
// each activation then binds it, broadcasts the widget's value when the binder is a source and it changed, and pulls
// the key's current value when it is a destination; each deactivation, also on destruction, unbinds it. Settings
// changed after the first activation do not reach the runtime binder. A binder whose Target is not set takes the
// first TComponent on its own object or below, as the editor would when the component is added.

#include <memory>
#include <string>

#include "binding/data_binder.h"
#include "core/type_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Zyn::DataBinding {

template <class TComponent, class TData, class TDataBinder>
class ComponentBinder : public Engine::Component {
 public:
  std::string Context = DataContext::Default;
  std::string Key;
  DataDirection Direction = DataDirection::Target;
  DataBinding::UpdateType UpdateType = DataBinding::UpdateType::Frame;
  Core::Ref<TComponent> Target;
  /// The runtime binder, made at the first activation.
  std::shared_ptr<TDataBinder> DataBinder;

  /// Whether the runtime binder is polled.
  virtual bool NeedUpdate() const { return needUpdate_; }
  virtual void SetNeedUpdate(bool value) { needUpdate_ = value; }
  /// The runtime binder's context, or null.
  DataContext* BoundContext() const { return DataBinder ? DataBinder->BoundContext() : nullptr; }
  bool IsSource() const { return DataBinding::IsSource(Direction); }
  bool IsDestination() const { return DataBinding::IsDestination(Direction); }

  /// A new runtime binder on Target with this component's settings.
  virtual std::shared_ptr<TDataBinder> CreateDataBinder() {
    auto binder = std::make_shared<TDataBinder>();
    binder->Target = Target;
    binder->SetTargetType(Core::Type::Of<TComponent>());
    binder->Context = Context;
    binder->Direction = Direction;
    binder->UpdateType = UpdateType;
    binder->Key = Key;
    return binder;
  }

  /// What the editor does when the component is added: Target becomes the first TComponent here or below.
  virtual void Reset() { Target = FirstOwn(); }

  void OnEnable() override {
    if (!DataBinder) {
      if (!Target.IsSet()) Reset();
      DataBinder = CreateDataBinder();
    }
    DataBinder->Bind();
    DataBinder->UpdateSource();
    DataBinder->UpdateTarget();
  }
  void OnDisable() override {
    if (DataBinder) DataBinder->UnBind();
  }

 protected:
  Core::Ref<TComponent> FirstOwn() const {
    if (auto* own = Owner().template GetComponent<TComponent>()) return Core::Ref<TComponent>(own);
    return Core::Ref<TComponent>(Owner().template GetComponentInChildren<TComponent>(true));
  }

 private:
  bool needUpdate_ = false;
};

/// The authored members every component binder shares.
template <class T>
Core::TypeBuilder<T>& DescribeComponentBinder(Core::TypeBuilder<T>& type) {
  return type.Field("Context", &T::Context)
      .Field("Key", &T::Key)
      .Field("Direction", &T::Direction)
      .Field("UpdateType", &T::UpdateType)
      .Field("Target", &T::Target);
}

}  // namespace Zyn::DataBinding
