#pragma once

// A plain object whose marked members (see "binding/bind_attributes.h") bind themselves for its whole life. A class
// binds from its constructor by calling `BindMembers(this)` last, once its members hold their first values (a base
// cannot do it: the derived class does not exist yet while the base is built); the destructor unbinds every binder
// made for it. The binders do not own the object. Its class must be described.

#include <type_traits>

#include "binding/bind_map.h"

namespace Zyn::DataBinding {

class BindableObject {
 public:
  BindableObject() = default;
  BindableObject(const BindableObject&) = delete;
  BindableObject& operator=(const BindableObject&) = delete;
  virtual ~BindableObject();

  /// The scan of this object's class.
  const DataBinding::BindMap& BindMap() const;

  REFLECT(BindableObject);

 protected:
  template <class Self>
  void BindMembers(Self* self) {
    static_assert(std::is_base_of_v<BindableObject, Self>);
    Core::Type::Of<Self>();  // described before its objects are looked up by their run-time class
    BindMembers(static_cast<BindableObject*>(self));
  }
  void BindMembers(BindableObject* self);

 private:
  mutable const DataBinding::BindMap* bindMap_ = nullptr;
};

}  // namespace Zyn::DataBinding
