#pragma once

// Binds every property and field of an object at once: at its first Bind it makes one member binder per property
// and then per field of the target's run-time class (instance and static, public and non-public), each under the key
// "<short type name>.<member>.<Key>" with this binder's context and direction. Every Bind then binds each member
// binder and pulls its value; UnBind unbinds them. The type binder itself joins no context and is not polled. The
// member binders keep the first target: a later change of Target is not seen. An absent target binds nothing.

#include <memory>
#include <string>
#include <vector>

#include "binding/runtime_property_binder.h"

namespace Zyn::DataBinding {

class RuntimeTypeBinder : public DataBinderOf<Core::Any, Core::Any> {
 public:
  RuntimeTypeBinder() = default;
  RuntimeTypeBinder(std::string context, std::string key, DataDirection direction, Core::Any target);

  /// A plain stored value that binding does not use.
  Core::Any StoredValue;

  const Core::Type& TargetType() const override;
  void Bind() override;
  void UnBind() override;
  Core::Any Value() const override { return StoredValue; }
  void SetValue(const Core::Any& value) override { StoredValue = value; }

  /// The member binders, made at the first Bind.
  const std::vector<std::shared_ptr<RuntimePropertyBinder>>& BinderCaches() const { return binderCaches_; }

 private:
  bool made_ = false;
  std::vector<std::shared_ptr<RuntimePropertyBinder>> binderCaches_;
};

}  // namespace Zyn::DataBinding
