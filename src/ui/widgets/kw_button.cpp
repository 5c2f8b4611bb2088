#include "ui/widgets/kw_button.h"

#include "core/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "tween/api/movra_transforms.h"
#include "ui/framework/ui_controller.h"
#include "ui/framework/ui_window.h"

void KWButton::OnStart() {
  if (!mButton) mButton = Core::Ref<Engine::Button>(Owner().GetComponent<Engine::Button>());
  Engine::Button* button = mButton.Get();
  if (!button) return;
  const Core::Ref<KWButton> self(this);
  button->onClick.AddListener(Core::Action([self] {
    if (self) self->OnClick();
  }));
}

void KWButton::OnClick() {
  UIController* controller = UIController::Ins.Get();
  // The purchase box is found by its class name, so that this widget does not depend on the purchase screens.
  const Core::Type* box = Core::Type::Find("UIIAPBox");
  if (!controller || !box) return;
  // Open already: its panel gives a small shake, so that the tap is seen to arrive where the offers are.
  if (UIWindow* open = controller->Current(); open && open->GetType().Inherits(*box)) {
    Engine::Transform* panel = open->GetTransform().Find("Panel");
    Zyn::Movrakit::Movra::ShakeScale(panel ? *panel : open->GetTransform(), 0.06f, 6, 0.4f)
        .SetTimeMode(Zyn::Movrakit::TimeMode::UnScaled);
    return;
  }
  controller->ShowWindow(*box);
}

void Describe(Core::TypeBuilder<KWButton>& type) {
  type.Name("KWButton")
      .Module("Game")
      .Base<Engine::Component>()
      .Field("mButton", &KWButton::mButton)
      .Method("OnClick", &KWButton::OnClick);
}

void Describe(Core::TypeBuilder<KWRadioButton>& type) {
  type.Name("KWRadioButton").Module("Game").Base<Engine::Component>().Field("mList", &KWRadioButton::mList);
}
