/*
 * Translates a label once when its component starts, then updates the layout that depends on its
 * size.
 */
#include "ui/common/localization.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/common/language_manager.h"

void Localization::OnStart() {
  const LanguageManager& language = LanguageManager::Instance();
  if (!text) text = Core::Ref<Engine::TextMeshLabel>(Owner().GetComponent<Engine::TextMeshLabel>());
  if (Engine::TextMeshLabel* label = text.Get()) {
    // The text shown is itself the key and is overwritten by the result, so the key is gone from
    // the label after this step.
    label->SetText(language.GetString(label->GetText()));
  } else if (auto* plain = Owner().GetComponent<Engine::Text>()) {
    plain->SetText(language.GetString(plain->GetText()));
  }
  if (Engine::LayoutGroup* group = layout.Get()) {
    // The rebuild needs a RectTransform; a group on any other transform is left as it is. It comes
    // after the text change so that it measures the new text.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&group->GetTransform())) {
      Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
  }
}

void Describe(Core::TypeBuilder<Localization>& type) {
  type.Name("Localization")
      .Module("Game")
      .Base<Engine::Component>()
      .Field("layout", &Localization::layout)
      .Field("text", &Localization::text);
}
