#include "ui/purchase/purchase_fail_callback.h"

#include "core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "tween/engine/movra_player.h"
#include "ui/purchase/iap_callbacks.h"

void PurchaseFailCallback::OnStart() {
  const Core::Ref<PurchaseFailCallback> self(this);
  IAPCallbacks::OnIAPFail = [self](const std::string& key, const std::string& reason) {
    if (self) self->IAPFail(key, reason);
  };
}

void PurchaseFailCallback::IAPFail(const std::string& key, const std::string& reason) {
  (void)key;
  (void)reason;
  ShowMessage();
}

void PurchaseFailCallback::ShowMessage() {
  if (auto* player = Owner().GetComponent<Zyn::Movrakit::MovraPlayer>()) {
    Zyn::Movrakit::TweenPlayerExtension::Play(player);
  }
}

void Describe(Core::TypeBuilder<PurchaseFailCallback>& type) {
  type.Name("PurchaseFailCallback")
      .Module("Game")
      .Base<Engine::Component>()
      .Method("ShowMessage", &PurchaseFailCallback::ShowMessage);
}
