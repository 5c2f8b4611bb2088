#pragma once

// An object as the reflective helpers see it: its exact run-time type and its address.

#include <memory>
#include <type_traits>

#include "core/any.h"

namespace Zyn::Extension {

/// Made from an Any (which stands for what it holds) or from any value by reference. A shared pointer or a handle
/// stands for its target, as the target's run-time class when that class is described; a missing target, an empty
/// Any or an empty optional text give a target without type, which `IsMissing` tells. The target does not own what it
/// points at: it lives no longer than the value it was made from.
class ObjectTarget {
 public:
  ObjectTarget() = default;
  ObjectTarget(const Core::Any& value);  // NOLINT: every helper takes an Any as its object
  template <class T>
    requires(!std::is_same_v<std::remove_cv_t<T>, Core::Any> && !std::is_same_v<std::remove_cv_t<T>, ObjectTarget>)
  ObjectTarget(T& value) {  // NOLINT
    if constexpr (std::is_polymorphic_v<T>) {
      if (const Core::Type* runtime = Core::Type::Find(typeid(value))) {
        Resolve(*runtime, dynamic_cast<void*>(const_cast<std::remove_cv_t<T>*>(&value)));
        return;
      }
    }
    Resolve(Core::Type::Of<std::remove_cv_t<T>>(), const_cast<std::remove_cv_t<T>*>(&value));
  }

  bool IsMissing() const { return type_ == nullptr; }
  /// The exact type; NullReferenceError for a missing object.
  const Core::Type& Type() const;
  /// The object as an instance of `declaring`, one of its types' bases or interfaces; NullReferenceError for a
  /// missing object, null when `declaring` is unrelated.
  void* As(const Core::Type& declaring) const;
  void* Address() const { return address_; }

 private:
  void Resolve(const Core::Type& type, void* address);

  const Core::Type* type_ = nullptr;
  void* address_ = nullptr;
};

}  // namespace Zyn::Extension
