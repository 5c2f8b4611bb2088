#include "binding/bindable_object.h"

#include <memory>

#include "core/type_builder.h"

namespace Zyn::DataBinding {

namespace {
/// A shared pointer that owns nothing, so that the binders see the object by its run-time class without keeping it.
Core::Any Unowned(BindableObject& object) {
  return Core::Any(std::shared_ptr<BindableObject>(std::shared_ptr<void>(), &object));
}
}  // namespace

void Describe(Core::TypeBuilder<BindableObject>& type) { type.Name("BindableObject", "Zyn.DataBinding").Module("Zyn"); }

BindableObject::~BindableObject() { DataBinding::BindMap::UnBind(static_cast<const void*>(this)); }

const DataBinding::BindMap& BindableObject::BindMap() const {
  if (!bindMap_) bindMap_ = &DataBinding::BindMap::GetBindMap(Unowned(const_cast<BindableObject&>(*this)));
  return *bindMap_;
}

void BindableObject::BindMembers(BindableObject* self) { DataBinding::BindMap::Bind(Unowned(*self), self); }

}  // namespace Zyn::DataBinding
