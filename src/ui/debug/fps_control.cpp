/*
 * Counts frames against unscaled time, so slowing or pausing game time does not distort the rate,
 * and writes the quotient to a label whenever a countdown runs out.
 */
#include "ui/debug/fps_control.h"

#include "core/text/number_text.h"
#include "core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

void FPSControl::OnCreate() {
  if (!fpsText) fpsText = Core::Ref<Engine::TextMeshLabel>(Owner().GetComponent<Engine::TextMeshLabel>());
}

void FPSControl::OnFrame() {
  if (!fpsText || !isShowFPS) return;
  const float delta = Engine::Time::UnscaledDeltaTime();
  leftTime -= delta;
  framesCount += 1;
  accumTime += delta;
  // At a steady 60 frames a second and the default 0.5 s, about 30 frames are counted before the
  // label shows roughly 60.
  if (leftTime > 0) return;
  // A frame of zero length (the first one of a run can be) has no rate yet.
  if (accumTime > 0) fpsText->SetText(Core::FloatToString(static_cast<float>(framesCount) / accumTime));
  framesCount = 0;
  accumTime = 0;
  // The overshoot is not carried over.
  leftTime = updateTimeT;
}

void Describe(Core::TypeBuilder<FPSControl>& type) {
  type.Name("FPSControl")
      .Module("Game")
      .Base<Engine::Behaviour>()
      .Field("fpsText", &FPSControl::fpsText)
      .Field("isShowFPS", &FPSControl::isShowFPS)
      .Field("updateTimeT", &FPSControl::updateTimeT)
      .Field("framesCount", &FPSControl::framesCount)
      .Field("accumTime", &FPSControl::accumTime)
      .Field("leftTime", &FPSControl::leftTime);
}
