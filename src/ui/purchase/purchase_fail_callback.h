#pragma once

// The failure message of a purchase: from its first start it owns the purchase-failure action, which plays the tween
// player of its object forward.

#include <string>

#include "engine/scene/component.h"

class PurchaseFailCallback : public Engine::Component {
 public:
  void IAPFail(const std::string& key, const std::string& reason);
  void ShowMessage();
  void OnStart() override;
  REFLECT(PurchaseFailCallback);
};
