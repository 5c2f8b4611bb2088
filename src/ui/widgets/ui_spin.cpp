/*
 * Adds up an angle that is wrapped to less than one turn, and shows it as it is or snapped to a
 * step.
 */
#include "ui/widgets/ui_spin.h"

#include <cmath>

#include "engine/scene/time.h"
#include "engine/scene/transform.h"

void UISpin::OnFrame() {
  angle_ = std::fmod(angle_ + DegreesPerSecond * Engine::Time::UnscaledDeltaTime(), 360.f);
  float shown = angle_;
  if (Steps > 0) {
    const float step = 360.f / float(Steps);
    // With 8 steps a step is 45 degrees; floor takes -100 down to -135, so negative angles snap
    // the same way as positive ones.
    shown = std::floor(angle_ / step) * step;
  }
  GetTransform().SetLocalEulerAngles({0, 0, shown});
}

void Describe(Core::TypeBuilder<UISpin>& type) {
  type.Name("UISpin")
      .Module("Game")
      .Base<Engine::Component>()
      .Field("DegreesPerSecond", &UISpin::DegreesPerSecond)
      .Field("Steps", &UISpin::Steps);
}
