#pragma once

// A button that opens the purchase box window (UIIAPBox) through the window controller. KWRadioButton only holds a
// list of transforms for the scene.

#include <vector>

#include "core/type_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/ui/selectable.h"

class KWButton : public Engine::Component {
 public:
  /// The button on the same object when not set.
  Core::Ref<Engine::Button> mButton;

  /// Opens the purchase box with no arguments; nothing without the controller or the window. When the box is open
  /// already, its panel shakes a little instead.
  void OnClick();

  void OnStart() override;

  REFLECT(KWButton);
};

class KWRadioButton : public Engine::Component {
 public:
  std::vector<Core::Ref<Engine::Transform>> mList;
  REFLECT(KWRadioButton);
};
