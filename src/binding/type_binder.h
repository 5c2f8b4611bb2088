#pragma once

// A scene component that shows the members of a data type on chosen components. At its first activation it makes one
// member binder per row of Map, under the key "<type's short name>.<row Property>.<Key>" with this component's
// context and direction, bound to the member named TargetProperty of the row's component. The data type, found by
// module and full name, serves only for its short name; a type that is not found makes no binders, a row without a
// component binds nothing, and a member that does not exist reads absent and writes nothing. Each activation binds
// the same binders and pulls their values; each deactivation, also on destruction, unbinds them. Settings changed
// after the first activation do not reach them.
//
// A data object bound as a whole under the same key (`Varnel::BindSource(key, object)`) publishes exactly these keys.

#include <memory>
#include <string>
#include <vector>

#include "binding/data_context.h"
#include "binding/data_direction.h"
#include "binding/runtime_property_binder.h"
#include "engine/scene/component.h"

namespace Zyn::DataBinding {

struct TypeBindMap {
  /// A member of the data type.
  std::string Property;
  Core::Ref<Engine::Component> Target;
  /// The member of Target that shows or supplies the value.
  std::string TargetProperty;
  REFLECT(TypeBindMap);
};

class TypeBinder final : public Engine::Component {
 public:
  std::string Context = DataContext::Default;
  std::string Key;
  DataDirection Direction = DataDirection::Target;
  /// The module that describes the data type ("Game", "Zyn", ...).
  std::string Assembly;
  /// The data type's full name, dotted.
  std::string Type;
  std::vector<TypeBindMap> Map;

  const std::vector<std::shared_ptr<RuntimePropertyBinder>>& BinderCaches() const { return binderCaches_; }

  void OnEnable() override;
  void OnDisable() override;

  REFLECT(TypeBinder);

 private:
  bool made_ = false;
  std::vector<std::shared_ptr<RuntimePropertyBinder>> binderCaches_;
};

}  // namespace Zyn::DataBinding
