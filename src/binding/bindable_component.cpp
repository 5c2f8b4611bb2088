/*
 * Ties the binding of an object's marked members to component activation, with the component's own
 * address as the identity for both binding and unbinding.
 */
#include "binding/bindable_component.h"

#include "core/type_builder.h"

namespace Zyn::DataBinding {

void Describe(Core::TypeBuilder<BindableComponent>& type) {
  type.Name("BindableComponent", "Zyn.DataBinding").Module("Zyn").Base<Engine::Component>();
}

const DataBinding::BindMap& BindableComponent::BindMap() const {
  // GetType gives the run-time class, so a subclass gets its own scan.
  if (!bindMap_) bindMap_ = &DataBinding::BindMap::GetBindMap(GetType());
  return *bindMap_;
}

void BindableComponent::OnEnable() { DataBinding::BindMap::Bind(Core::Any(Core::Ref<Engine::Component>(this)), this); }

void BindableComponent::OnDisable() { DataBinding::BindMap::UnBind(static_cast<const void*>(this)); }

}  // namespace Zyn::DataBinding
