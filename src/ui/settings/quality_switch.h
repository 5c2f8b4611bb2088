#pragma once

// The settings dialog's drawing quality row: each click of its button steps the choice on, automatic (the tier that
// the program picked for this machine), smooth, balanced, fine, and round to automatic, and shows it on the label.
// The choice is saved and applies from the next frame drawn. Main thread only.

#include <string>

#include "engine/render/render_quality.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text_mesh_label.h"

class QualitySwitch : public Engine::Behaviour {
 public:
  Core::Ref<Engine::Button> button;
  Core::Ref<Engine::TextMeshLabel> valueText;

  /// The text for the choice in effect, e.g. "自动（流畅）".
  static std::string Label();
  /// The next choice after the one in effect.
  static void Step();

  void OnStart() override;

  REFLECT(QualitySwitch);

 private:
  void OnClick();
  void Show();
};
