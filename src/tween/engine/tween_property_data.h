#pragma once

#include <string>

#include "core/any.h"
#include "core/object.h"
#include "core/type.h"
#include "tween/fwd.h"

namespace Zyn::Movrakit {

/// The member of a target named by text, found through reflection on the target's class (properties and fields,
/// public or not, the class's own and its bases' public ones). The lookup runs again only when the target or the
/// name changes. A name that matches nothing reads the type's default and drops writes; a member of another type
/// than asked for, or a read-only property, raises an error in the read or write.
class TweenPropertyData {
 public:
  virtual ~TweenPropertyData() = default;

  std::string Property;
  Ref<Object> CacheTarget;
  std::string CacheProperty;
  const Core::PropertyInfo* PropertyInfo = nullptr;
  const Core::FieldInfo* FieldInfo = nullptr;

  /// Instance and static, public and non-public: the filter of the lookup.
  static constexpr MemberFlags Flags() { return MemberFlags::All; }

  void CacheTargetInfo(Object* target);
  /// The property's value, else the field's, else T's default; T's default without a target.
  template <class T>
  T GetValue(Object* target) {
    if (!target) return T{};
    CacheTargetInfo(target);
    void* whole = dynamic_cast<void*>(target);
    if (PropertyInfo) return PropertyInfo->GetValue(Upcast(whole, PropertyInfo->DeclaringType())).Get<T>();
    if (FieldInfo) return FieldInfo->GetValue(Upcast(whole, FieldInfo->DeclaringType())).Get<T>();
    return T{};
  }
  /// Writes the property and the field of that name where they exist; nothing without a target.
  template <class T>
  void SetValue(Object* target, const T& value) {
    if (!target) return;
    CacheTargetInfo(target);
    void* whole = dynamic_cast<void*>(target);
    const Any boxed(value);
    if (PropertyInfo) PropertyInfo->SetValue(Upcast(whole, PropertyInfo->DeclaringType()), boxed);
    if (FieldInfo) FieldInfo->SetValue(Upcast(whole, FieldInfo->DeclaringType()), boxed);
  }
  /// The name becomes empty; the cache is refreshed at the next lookup.
  virtual void Reset() { Property.clear(); }

  REFLECT(TweenPropertyData);

 private:
  void* Upcast(void* whole, const Type& declaring) const;
  const Type* cacheType_ = nullptr;
};

}  // namespace Zyn::Movrakit
