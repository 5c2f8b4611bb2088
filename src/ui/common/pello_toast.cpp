/*
 * Fills in a toast's text and schedules its removal, which happens even if no label is set; Close
 * removes it early.
 */
#include "ui/common/pello_toast.h"

#include "engine/scene/scene_object.h"

void PelloToast::Show(const std::string& text, float seconds) {
  if (Engine::TextMeshLabel* label = textLab.Get()) label->SetText(text);
  Engine::Destroy(Owner(), seconds);
}

void PelloToast::Close() { Engine::Destroy(Owner()); }

void Describe(Core::TypeBuilder<PelloToast>& type) {
  type.Name("PelloToast")
      .Module("Game")
      .Base<Engine::Behaviour>()
      .Field("textLab", &PelloToast::textLab)
      .Method("Close", &PelloToast::Close);
}
