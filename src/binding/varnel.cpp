/*
 * Makes the whole-object and single-member binders, binds each one and hands it back. The forms
 * without a context and the BindSource and BindTarget forms just add the missing argument and pass
 * on, so the work is done in three functions: one for a whole object, one for member descriptors
 * and one for a member name.
 */
#include "binding/varnel.h"

namespace Zyn::DataBinding::Varnel {

// The target is taken by value and moved along the chain of overloads into the binder, so the
// caller's own handle is untouched unless it was moved in.
std::shared_ptr<RuntimeTypeBinder> Bind(const std::string& context, const std::string& key, DataDirection direction,
                                        Core::Any target) {
  auto binder = std::make_shared<RuntimeTypeBinder>(context, key, direction, std::move(target));
  binder->Bind();
  return binder;
}
std::shared_ptr<RuntimeTypeBinder> Bind(const std::string& key, DataDirection direction, Core::Any target) {
  return Bind(DataContext::Default, key, direction, std::move(target));
}
std::shared_ptr<RuntimeTypeBinder> BindSource(const std::string& context, const std::string& key, Core::Any target) {
  return Bind(context, key, DataDirection::Source, std::move(target));
}
std::shared_ptr<RuntimeTypeBinder> BindSource(const std::string& key, Core::Any target) {
  return Bind(key, DataDirection::Source, std::move(target));
}
std::shared_ptr<RuntimeTypeBinder> BindTarget(const std::string& context, const std::string& key, Core::Any target) {
  return Bind(context, key, DataDirection::Target, std::move(target));
}
std::shared_ptr<RuntimeTypeBinder> BindTarget(const std::string& key, Core::Any target) {
  return Bind(key, DataDirection::Target, std::move(target));
}

std::shared_ptr<RuntimePropertyBinder> Bind(const std::string& context, const std::string& key, DataDirection direction,
                                            Core::Any target, const Core::PropertyInfo* propertyInfo,
                                            const Core::FieldInfo* fieldInfo) {
  // The descriptors are passed on as given, without a check that they belong to the target's
  // class; that match is up to the caller.
  auto binder =
      std::make_shared<RuntimePropertyBinder>(context, key, direction, std::move(target), propertyInfo, fieldInfo);
  binder->Bind();
  return binder;
}
std::shared_ptr<RuntimePropertyBinder> Bind(const std::string& key, DataDirection direction, Core::Any target,
                                            const Core::PropertyInfo* propertyInfo, const Core::FieldInfo* fieldInfo) {
  return Bind(DataContext::Default, key, direction, std::move(target), propertyInfo, fieldInfo);
}

std::shared_ptr<RuntimePropertyBinder> Bind(const std::string& context, const std::string& key, DataDirection direction,
                                            Core::Any target, const std::string& propertyName) {
  // The type must be read before the target is moved into the binder below. When no type comes
  // back, the look-up is skipped and both descriptors are null, yet a binder is still made.
  const Core::Type* type = Detail::TargetTypeOf(target);
  auto [property, field] = type ? TypeCaches::GetTypePropertyOrFieldByName(*type, propertyName)
                                : std::pair<const Core::PropertyInfo*, const Core::FieldInfo*>{};
  auto binder = std::make_shared<RuntimePropertyBinder>(context, key, direction, std::move(target), property, field);
  // A name that matches nothing still names the member to look for.
  binder->Property = propertyName;
  // Binding comes last, so that the binder already carries its member name when it is bound.
  binder->Bind();
  return binder;
}
std::shared_ptr<RuntimePropertyBinder> Bind(const std::string& key, DataDirection direction, Core::Any target,
                                            const std::string& propertyName) {
  return Bind(DataContext::Default, key, direction, std::move(target), propertyName);
}

}  // namespace Zyn::DataBinding::Varnel
