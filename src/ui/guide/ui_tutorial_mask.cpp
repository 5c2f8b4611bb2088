/*
 * Shows a mask on first enabling and records that in a persistent flag, which OnCreate makes and
 * Refresh reads and sets.
 */
#include "ui/guide/ui_tutorial_mask.h"

#include "core/type_builder.h"
#include "engine/scene/scene_object.h"

void UITutorialMask::OnCreate() {
  GameEntity::OnCreate();
  // Key must be filled in before this runs, as the flag is bound to it here.
  TutorialShown = std::make_unique<Zyn::Data::Persistent::sBool>(Key, false);
}

void UITutorialMask::OnEnable() {
  GameEntity::OnEnable();
  Refresh();
}

void UITutorialMask::Refresh() {
  if (!TutorialShown) return;
  // Read before the flag is set below, or the mask would never show.
  const bool shown = TutorialShown->Value();
  if (Mask) Mask->SetActive(!shown);
  TutorialShown->SetValue(true);
}

void Describe(Core::TypeBuilder<UITutorialMask>& type) {
  type.Name("UITutorialMask")
      .Module("Game")
      .Base<GameEntity>()
      .Field("Key", &UITutorialMask::Key)
      .Field("Mask", &UITutorialMask::Mask)
      .Method("Refresh", &UITutorialMask::Refresh);
}
