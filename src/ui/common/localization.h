#pragma once

// A label that looks its text up as a key once, at its first frame: the label on the same object (a TextMeshLabel,
// else a Text) gets LanguageManager::GetString of its own text, and the optional layout is rebuilt at once. The game
// registers no language table, so a key without a row stays as it stands: authored labels hold the text to show.

#include "core/type_builder.h"
#include "engine/scene/component.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text_mesh_label.h"

class Localization : public Engine::Component {
 public:
  Core::Ref<Engine::LayoutGroup> layout;
  /// The label on the same object when not set.
  Core::Ref<Engine::TextMeshLabel> text;

  void OnStart() override;

  REFLECT(Localization);
};
