/*
 * Offers one set of overloaded names that differ in what they bind: a getter and setter, a named
 * or described member, or a whole object. The value forms are templates and are defined here, all
 * ending in the single Bind that takes a context, a direction and both delegates. The member
 * shorthands are stamped out by a macro and forward to the Bind functions declared above it.
 * Whichever path a call takes, a binder is made first, then bound, then returned.
 */
#pragma once

// The binding's entry point for code: each call makes a binder, binds it and returns it. Keep the result and call
// UnBind on it before dropping it. Forms without a context use "Default".
//
//   getter and setter pairs   BindSource<T>, BindTarget<T>, BindBoth<T>, Bind<T>: a polled RuntimeValueBinder<T>
//   one member by name        BindSource, BindTarget, BindBoth, Bind with a member name or descriptor
//   a whole object            BindSource, BindTarget, Bind with only a target: a RuntimeTypeBinder, which pulls its
//                             members' values as it binds
//
// Targets are Anys holding a handle (`Ref<T>`) or a shared pointer. Only type binders pull on binding: a value or
// member source goes out at its first poll, a destination waits for a broadcast.

#include <memory>
#include <string>
#include <utility>

#include "binding/runtime_property_binder.h"
#include "binding/runtime_type_binder.h"
#include "binding/runtime_value_binder.h"

namespace Zyn::DataBinding::Varnel {

// The value form that the other value forms end in. Callers passing lambdas must name T, as in
// Bind<float>(...), because T cannot be deduced from a lambda through Core::Delegate or
// Core::ActionOf. The delegates are moved into the binder, so whatever they capture by reference
// must live as long as they can still be called.
template <class T>
std::shared_ptr<RuntimeValueBinder<T>> Bind(const std::string& context, const std::string& key, DataDirection direction,
                                            Core::Delegate<T()> getter, Core::ActionOf<T> setter) {
  auto binder = std::make_shared<RuntimeValueBinder<T>>(context, key, direction, std::move(getter), std::move(setter));
  binder->Bind();
  return binder;
}
// Shares its count of four arguments with the pair form further down; the second argument tells
// them apart, a direction here and a key there.
template <class T>
std::shared_ptr<RuntimeValueBinder<T>> Bind(const std::string& key, DataDirection direction, Core::Delegate<T()> getter,
                                            Core::ActionOf<T> setter) {
  return Bind<T>(DataContext::Default, key, direction, std::move(getter), std::move(setter));
}
// A source has its value read through the getter, so the setter is passed as an empty delegate. T
// is named again in the inner call, since the empty braces give nothing to deduce it from.
template <class T>
std::shared_ptr<RuntimeValueBinder<T>> BindSource(const std::string& context, const std::string& key,
                                                  Core::Delegate<T()> getter) {
  return Bind<T>(context, key, DataDirection::Source, std::move(getter), {});
}
// Two arguments mean the default context; with three strings-and-getter arguments the first one is
// the context, not the key.
template <class T>
std::shared_ptr<RuntimeValueBinder<T>> BindSource(const std::string& key, Core::Delegate<T()> getter) {
  return BindSource<T>(DataContext::Default, key, std::move(getter));
}
// The mirror of BindSource: the getter is the empty one, and the setter receives the values that
// arrive under the key.
template <class T>
std::shared_ptr<RuntimeValueBinder<T>> BindTarget(const std::string& context, const std::string& key,
                                                  Core::ActionOf<T> setter) {
  return Bind<T>(context, key, DataDirection::Target, {}, std::move(setter));
}
// Nothing calls the setter merely because the binder was made; code that needs a starting value
// must set it itself.
template <class T>
std::shared_ptr<RuntimeValueBinder<T>> BindTarget(const std::string& key, Core::ActionOf<T> setter) {
  return BindTarget<T>(DataContext::Default, key, std::move(setter));
}
// One binder carries both directions, so a single UnBind ends both. The getter and the setter
// should concern the same value, since this one binder uses them for one key.
template <class T>
std::shared_ptr<RuntimeValueBinder<T>> BindBoth(const std::string& context, const std::string& key,
                                                Core::Delegate<T()> getter, Core::ActionOf<T> setter) {
  return Bind<T>(context, key, DataDirection::Both, std::move(getter), std::move(setter));
}
template <class T>
std::shared_ptr<RuntimeValueBinder<T>> BindBoth(const std::string& key, Core::Delegate<T()> getter,
                                                Core::ActionOf<T> setter) {
  return BindBoth<T>(DataContext::Default, key, std::move(getter), std::move(setter));
}
/// A source with the getter and a destination with the setter, bound in that order.
template <class T>
std::pair<std::shared_ptr<RuntimeValueBinder<T>>, std::shared_ptr<RuntimeValueBinder<T>>> Bind(
    const std::string& context, const std::string& key, Core::Delegate<T()> sourceGetter,
    Core::ActionOf<T> targetSetter) {
  // The two binders share the context and key but are separate objects, and each needs its own
  // UnBind. Binding the source first means that it is already in place when the destination joins.
  auto source = BindSource<T>(context, key, std::move(sourceGetter));
  auto target = BindTarget<T>(context, key, std::move(targetSetter));
  return {source, target};
}
// The result has the source as first and the destination as second, as in the form with a context.
template <class T>
std::pair<std::shared_ptr<RuntimeValueBinder<T>>, std::shared_ptr<RuntimeValueBinder<T>>> Bind(
    const std::string& key, Core::Delegate<T()> sourceGetter, Core::ActionOf<T> targetSetter) {
  return Bind<T>(DataContext::Default, key, std::move(sourceGetter), std::move(targetSetter));
}

// Whole objects.
std::shared_ptr<RuntimeTypeBinder> Bind(const std::string& context, const std::string& key, DataDirection direction,
                                        Core::Any target);
std::shared_ptr<RuntimeTypeBinder> Bind(const std::string& key, DataDirection direction, Core::Any target);
// With three arguments this form is close to the member form that uses the default context. The
// place of the target separates them: third here, after context and key, but second there, between
// key and member name.
std::shared_ptr<RuntimeTypeBinder> BindSource(const std::string& context, const std::string& key, Core::Any target);
std::shared_ptr<RuntimeTypeBinder> BindSource(const std::string& key, Core::Any target);
// There is no whole-object BindBoth; a caller who wants both directions passes DataDirection::Both
// to Bind.
std::shared_ptr<RuntimeTypeBinder> BindTarget(const std::string& context, const std::string& key, Core::Any target);
std::shared_ptr<RuntimeTypeBinder> BindTarget(const std::string& key, Core::Any target);

// One member by descriptor; either may be null.
std::shared_ptr<RuntimePropertyBinder> Bind(const std::string& context, const std::string& key, DataDirection direction,
                                            Core::Any target, const Core::PropertyInfo* propertyInfo,
                                            const Core::FieldInfo* fieldInfo);
// Takes five arguments, as does the form by name with a context. Here the direction is second and
// the list ends in two descriptors; there the direction is third and the list ends in a string.
std::shared_ptr<RuntimePropertyBinder> Bind(const std::string& key, DataDirection direction, Core::Any target,
                                            const Core::PropertyInfo* propertyInfo, const Core::FieldInfo* fieldInfo);

// One member by name, looked up as property and as field on the target's run-time class.
std::shared_ptr<RuntimePropertyBinder> Bind(const std::string& context, const std::string& key, DataDirection direction,
                                            Core::Any target, const std::string& propertyName);
// The look-up happens once, during this call, against the class the target has at that moment. A
// name without a match does not fail the call: the binder is returned all the same.
std::shared_ptr<RuntimePropertyBinder> Bind(const std::string& key, DataDirection direction, Core::Any target,
                                            const std::string& propertyName);

// Each use defines six inline overloads of Name: a member name, a property descriptor or a field
// descriptor, each with and without a context. A descriptor form passes null for the other kind. A
// bare nullptr as the member is ambiguous, as it fits both pointer types equally well; pass a
// typed pointer instead. The functions are inline because the header may be included in several
// source files.
#define SWEEP_VARNEL_MEMBER_FORMS(Name, direction)                                                               \
  inline std::shared_ptr<RuntimePropertyBinder> Name(const std::string& context, const std::string& key,         \
                                                     Core::Any target, const std::string& propertyName) {        \
    return Bind(context, key, direction, std::move(target), propertyName);                                       \
  }                                                                                                              \
  inline std::shared_ptr<RuntimePropertyBinder> Name(const std::string& key, Core::Any target,                   \
                                                     const std::string& propertyName) {                          \
    return Bind(key, direction, std::move(target), propertyName);                                                \
  }                                                                                                              \
  inline std::shared_ptr<RuntimePropertyBinder> Name(const std::string& context, const std::string& key,         \
                                                     Core::Any target, const Core::PropertyInfo* propertyInfo) { \
    return Bind(context, key, direction, std::move(target), propertyInfo, nullptr);                              \
  }                                                                                                              \
  inline std::shared_ptr<RuntimePropertyBinder> Name(const std::string& key, Core::Any target,                   \
                                                     const Core::PropertyInfo* propertyInfo) {                   \
    return Bind(key, direction, std::move(target), propertyInfo, nullptr);                                       \
  }                                                                                                              \
  inline std::shared_ptr<RuntimePropertyBinder> Name(const std::string& context, const std::string& key,         \
                                                     Core::Any target, const Core::FieldInfo* fieldInfo) {       \
    return Bind(context, key, direction, std::move(target), nullptr, fieldInfo);                                 \
  }                                                                                                              \
  inline std::shared_ptr<RuntimePropertyBinder> Name(const std::string& key, Core::Any target,                   \
                                                     const Core::FieldInfo* fieldInfo) {                         \
    return Bind(key, direction, std::move(target), nullptr, fieldInfo);                                          \
  }

// Three uses give 18 functions. They must come after the Bind declarations that the bodies call,
// and the macro is undefined right after them so that it does not leak into files that include
// this header.
SWEEP_VARNEL_MEMBER_FORMS(BindSource, DataDirection::Source)
SWEEP_VARNEL_MEMBER_FORMS(BindTarget, DataDirection::Target)
SWEEP_VARNEL_MEMBER_FORMS(BindBoth, DataDirection::Both)
#undef SWEEP_VARNEL_MEMBER_FORMS

}  // namespace Zyn::DataBinding::Varnel
