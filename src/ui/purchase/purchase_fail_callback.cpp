/*
 * Plays the object's tween when a purchase fails. OnStart assigns the shared SDKUtil::OnIAPFail,
 * replacing an earlier handler; IAPFail then ignores key and reason and calls ShowMessage, so
 * every failure looks the same. Without a tween player on the object nothing happens.
 */
#include "ui/purchase/purchase_fail_callback.h"

#include "ads/sdk_util.h"
#include "core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "tween/engine/movra_player.h"

void PurchaseFailCallback::OnStart() {
  const Core::Ref<PurchaseFailCallback> self(this);
  SDKUtil::OnIAPFail = [self](std::string key, std::string reason) {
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
