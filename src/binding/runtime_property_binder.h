#pragma once

// A binder over one field or property of an object, found by name through the reflection registry and polled.
// The target is an Any holding a handle (`Ref<T>`) or a shared pointer: a handle whose object is gone, or a missing
// member, reads absent and writes nothing. Reads prefer the field; writes set the field and then the property. A
// value of the member's own type, or any value for a member of the universal type, is assigned as it is; others are
// converted by the one scalar conversion in the invariant format, whose failure raises to the caller (and so ends
// the broadcast that wrote it). Absent writes the member's default.
//
//   RuntimePropertyBinderOf<TTarget>   looks members up on the stored TargetType
//   RuntimePropertyBinder              looks them up on the run-time class of its target

#include <string>

#include "binding/data_binder.h"
#include "binding/type_caches.h"

namespace Zyn::DataBinding {

namespace Detail {
/// The member's value on the object that `target` stands for; absent when either is missing.
Core::Any ReadMember(const Core::Any& target, const Core::FieldInfo* field, const Core::PropertyInfo* property);
void WriteMember(const Core::Any& target, const Core::FieldInfo* field, const Core::PropertyInfo* property,
                 const Core::Any& value);
/// The object that `target` stands for, as its run-time class: a handle's live object, a shared pointer's target,
/// else the value itself. Both null when there is none.
struct ResolvedTarget {
  const Core::Type* type = nullptr;
  void* address = nullptr;
  /// The object as an instance of `declaring`, or null.
  void* As(const Core::Type& declaring) const { return type ? type->Upcast(address, declaring) : nullptr; }
};
ResolvedTarget Resolve(const Core::Any& target);
/// The exact type of the object that `target` stands for, or null.
inline const Core::Type* TargetTypeOf(const Core::Any& target) { return Resolve(target).type; }
template <class T>
Core::Any AsTarget(const T& target) {
  if constexpr (std::is_same_v<T, Core::Any>) {
    return target;
  } else {
    return Core::Any(target);
  }
}
}  // namespace Detail

template <class TTarget>
class RuntimePropertyBinderOf : public DataBinderOf<TTarget, Core::Any> {
 public:
  /// The name of the bound member.
  std::string Property;

  bool NeedUpdate() const override { return true; }

  /// The kept member when its name is still `Property`; else looked up again on TargetType.
  const Core::FieldInfo* FiledInfo() const {
    if (field_ && field_->Name() == Property) return field_;
    const Core::Type* type = LookupType();
    field_ = type ? TypeCaches::GetTypeFieldByName(*type, Property) : nullptr;
    return field_;
  }
  void SetFiledInfo(const Core::FieldInfo* field) { field_ = field; }
  const Core::PropertyInfo* PropertyInfo() const {
    if (property_ && property_->Name() == Property) return property_;
    const Core::Type* type = LookupType();
    property_ = type ? TypeCaches::GetTypePropertyByName(*type, Property) : nullptr;
    return property_;
  }
  void SetPropertyInfo(const Core::PropertyInfo* property) { property_ = property; }

  Core::Any Value() const override {
    const Core::FieldInfo* field = FiledInfo();
    return Detail::ReadMember(Detail::AsTarget(this->Target), field, field ? nullptr : PropertyInfo());
  }
  void SetValue(const Core::Any& value) override {
    Detail::WriteMember(Detail::AsTarget(this->Target), FiledInfo(), PropertyInfo(), value);
  }

 protected:
  virtual const Core::Type* LookupType() const { return &this->TargetType(); }

 private:
  mutable const Core::FieldInfo* field_ = nullptr;
  mutable const Core::PropertyInfo* property_ = nullptr;
};

class RuntimePropertyBinder : public RuntimePropertyBinderOf<Core::Any> {
 public:
  RuntimePropertyBinder() = default;
  /// `Property` becomes the property's name and then, when a field is given, the field's.
  RuntimePropertyBinder(std::string context, std::string key, DataDirection direction, Core::Any target,
                        const Core::PropertyInfo* propertyInfo, const Core::FieldInfo* fieldInfo);

  /// The run-time class of the target; the universal type while there is none.
  const Core::Type& TargetType() const override;

 protected:
  const Core::Type* LookupType() const override { return Detail::TargetTypeOf(Target); }
};

}  // namespace Zyn::DataBinding
