/*
 * Enters the tutorial widgets in the component class registry once per run; a static flag, set
 * before the registrations, turns later calls away.
 */
#include "ui/guide/guide_types.h"

#include "engine/scene/component.h"
#include "ui/guide/ui_guide_box.h"
#include "ui/guide/ui_hand_tip.h"
#include "ui/guide/ui_normal_guide.h"
#include "ui/guide/ui_tutorial_mask.h"

void RegisterGuideTypes() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  Engine::ComponentClasses::Register<UIGuideBox>();
  Engine::ComponentClasses::Register<UIHandTip>();
  Engine::ComponentClasses::Register<UITutorialMask>();
  Engine::ComponentClasses::Register<UINormalGuide>();
}
