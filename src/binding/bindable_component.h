#pragma once

// A component whose marked members (see "binding/bind_attributes.h") bind themselves while it is active: each
// activation binds them anew and each deactivation, also on destruction, unbinds every binder made for it. A subclass
// that overrides the hooks must call these.

#include "binding/bind_map.h"
#include "engine/scene/component.h"

namespace Zyn::DataBinding {

class BindableComponent : public Engine::Component {
 public:
  /// The scan of this component's class.
  const DataBinding::BindMap& BindMap() const;

  void OnEnable() override;
  void OnDisable() override;

  REFLECT(BindableComponent);

 private:
  mutable const DataBinding::BindMap* bindMap_ = nullptr;
};

}  // namespace Zyn::DataBinding
