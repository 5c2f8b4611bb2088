/*
 * Steps the drawing-quality override round its choices and writes the result on a label. The
 * choice lives in RenderQuality, not here: Step changes it and Label reads it back, so a click has
 * to run Step before Show.
 */
#include "ui/settings/quality_switch.h"

#include "core/delegate.h"

namespace {

const char* NameOf(Engine::RenderTier tier) {
  switch (tier) {
    case Engine::RenderTier::Low: return "流畅";
    case Engine::RenderTier::Medium: return "均衡";
    // Leaves the switch so that the last return serves High and also any value outside the enum.
    case Engine::RenderTier::High: break;
  }
  return "精美";
}

}  // namespace

std::string QualitySwitch::Label() {
  const std::optional<Engine::RenderTier> chosen = Engine::RenderQuality::Override();
  if (chosen) return NameOf(*chosen);
  return std::string("自动（") + NameOf(Engine::RenderQuality::Automatic()) + "）";
}

void QualitySwitch::Step() {
  const std::optional<Engine::RenderTier> chosen = Engine::RenderQuality::Override();
  // No override means automatic, which is followed by the lowest tier.
  if (!chosen) {
    Engine::RenderQuality::SetOverride(Engine::RenderTier::Low);
  } else if (*chosen == Engine::RenderTier::High) {
    Engine::RenderQuality::SetOverride(std::nullopt);
  } else {
    // Relies on Low, Medium and High being consecutive in that order; High was handled above, so
    // the sum stays within the enum.
    Engine::RenderQuality::SetOverride(Engine::RenderTier(int(*chosen) + 1));
  }
}

void QualitySwitch::OnStart() {
  if (button) button->onClick.AddListener(Core::Action(this, &QualitySwitch::OnClick));
  Show();
}

void QualitySwitch::OnClick() {
  Step();
  Show();
}

void QualitySwitch::Show() {
  if (valueText) valueText->SetText(Label());
}

void Describe(Core::TypeBuilder<QualitySwitch>& type) {
  type.Name("QualitySwitch")
      .Module("Game")
      .Base<Engine::Behaviour>()
      .Field("button", &QualitySwitch::button)
      .Field("valueText", &QualitySwitch::valueText);
}
