/*
 * Resets the entrance values on each opening, records the entrance event and gives other
 * components access to the registered window.
 */
#include "ui/purchase/ui_iap_box.h"

#include "ads/sdk_util.h"
#include "core/type_builder.h"
#include "ui/framework/ui_controller.h"

void UIIAPBox::Show(const EventArgs& args) {
  UiWindowOf<UIIAPBox>::Show(args);
  // Values written before Show are lost here, e.g. an OpenFunction of 2 becomes 1, so another
  // entrance has to write its own after Show.
  OpenFunction = 1;
  SourceOpenFunction = 3;
  SDKUtil::Event("iap_entrance_click");
  Refresh();
}

void UIIAPBox::Back() { UiWindowOf<UIIAPBox>::Back(); }

UIIAPBox* UIIAPBox::Registered() {
  UIController* controller = UIController::Ins.Get();
  return controller ? controller->GetWindow<UIIAPBox>() : nullptr;
}

void Describe(Core::TypeBuilder<UIIAPBox>& type) {
  type.Name("UIIAPBox")
      .Module("Game")
      .Base<UIWindow>()
      .Field("OpenFunction", &UIIAPBox::OpenFunction)
      .Field("SourceOpenFunction", &UIIAPBox::SourceOpenFunction)
      .Method("Back", &UIIAPBox::Back);
}
