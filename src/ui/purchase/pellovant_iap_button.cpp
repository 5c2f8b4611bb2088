/*
 * Reacts to a successful purchase by hiding the offer's objects. OnStart hooks the tap, OnClick
 * puts a handler into the shared SDKUtil::OnIAPSuccess, and that handler passes the bought key to
 * OnSuccess.
 */
#include "ui/purchase/pellovant_iap_button.h"

#include "ads/sdk_util.h"
#include "core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/selectable.h"
#include "ui/purchase/iap_setting.h"
#include "ui/purchase/ui_iap_box.h"

namespace {

// Reuses the object's Button or adds one, so the caller has a button to listen to in either case.
Engine::Button& ButtonOf(Engine::SceneObject& owner) {
  Engine::Button* button = owner.GetComponent<Engine::Button>();
  return button ? *button : owner.AddComponent<Engine::Button>();
}

}  // namespace

void PellovantIAPButtom::OnStart() {
  const Core::Ref<PellovantIAPButtom> self(this);
  ButtonOf(Owner()).onClick.AddListener(Core::Action([self] {
    if (self) self->OnClick();
  }));
}

void PellovantIAPButtom::OnClick() {
  if (IAPID.empty()) return;
  IAPSetting* products = IAPSetting::Available();
  IAPPackage* package = products ? products->FindPackage(IAPID) : nullptr;
  // A package without a condition gives null here and counts as not time-limited; a single product
  // is not found by FindPackage and does not mark the window either.
  if (package && dynamic_cast<IAPLimitTimeCondition*>(package->Condition.get())) {
    if (UIIAPBox* box = UIIAPBox::Registered()) box->OpenFunction = 3;
  }
  const Core::Ref<PellovantIAPButtom> self(this);
  // Assignment replaces the previous handler, so the button tapped last is the one that reacts.
  SDKUtil::OnIAPSuccess = [self](std::string key) {
    if (self) self->OnSuccess(key);
  };
}

void PellovantIAPButtom::OnSuccess(const std::string& key) {
  if (key != IAPID) return;
  IAPSetting* products = IAPSetting::Available();
  IAPFunction* product = products ? products->Find(IAPID) : nullptr;
  // The purchase must be counted before this runs, or CanBuy would still reflect the state before
  // it.
  if (!product || product->CanBuy()) return;
  for (const auto& trans : mHideTrans) {
    if (trans) trans->Owner().SetActive(false);
  }
}

void PellovantIAPRestoreButtom::OnStart() {
  if (Engine::Button* button = Owner().GetComponent<Engine::Button>()) button->onClick.AddListener(Core::Action([] {}));
}

void Describe(Core::TypeBuilder<PellovantIAPButtom>& type) {
  type.Name("PellovantIAPButtom")
      .Module("Game")
      .Base<Engine::Component>()
      .Field("IAPID", &PellovantIAPButtom::IAPID)
      .Field("mHideTrans", &PellovantIAPButtom::mHideTrans)
      .Method("OnClick", &PellovantIAPButtom::OnClick);
}

void Describe(Core::TypeBuilder<PellovantIAPRestoreButtom>& type) {
  type.Name("PellovantIAPRestoreButtom").Module("Game").Base<Engine::Component>();
}
