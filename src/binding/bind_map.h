#pragma once

// The marked members of a class, scanned once per class and kept for the process, and the binding of every marked
// member of an object. Properties come first, then fields, each in the registry's order, instance and static, public
// and non-public.
//
// Bind makes one member binder per value mark and one whole-object binder per type mark (over the member's value at
// that moment; an absent value binds nothing), and records them under the object's identity; UnBind unbinds every one
// of them, so binding again after UnBind does not pile binders up. Targets are Anys holding a handle or a shared
// pointer; the identity is the object's address unless one is given. Main thread only.

#include <memory>
#include <utility>
#include <vector>

#include "binding/bind_attributes.h"
#include "core/any.h"

namespace Zyn::DataBinding {

class DataBinder;

class BindMap {
 public:
  const Core::Type* Type = nullptr;
  std::vector<std::pair<const Core::PropertyInfo*, BindAttribute>> PropertyInfos;
  std::vector<std::pair<const Core::FieldInfo*, BindAttribute>> FieldInfos;

  /// The scan of the target's run-time class (an empty one for a missing target), or of the given class.
  static const BindMap& GetBindMap(const Core::Any& target);
  static const BindMap& GetBindMap(const Core::Type& type);
  /// The binding mark of a member, or null.
  static const BindAttribute* FindAttribute(const Core::MemberInfo& member);

  static void Bind(const Core::Any& target, const void* identity = nullptr);
  static void UnBind(const Core::Any& target);
  static void UnBind(const void* identity);
  /// The binders made for an identity and not unbound yet.
  static const std::vector<std::shared_ptr<DataBinder>>* BindersOf(const void* identity);
};

}  // namespace Zyn::DataBinding
