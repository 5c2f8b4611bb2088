#pragma once

// The product button of an offer: a tap makes its OnSuccess the purchase-success action (marking the purchase window
// as reached from a time-limited offer when the product is such a package); it starts no payment. OnSuccess for its
// product hides mHideTrans once the product can no longer be bought. The restore button does nothing on a tap.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

class PellovantIAPButtom : public Engine::Component {
 public:
  std::string IAPID;
  std::vector<Core::Ref<Engine::Transform>> mHideTrans;

  void OnClick();
  void OnSuccess(const std::string& key);
  void OnStart() override;

  REFLECT(PellovantIAPButtom);
};

class PellovantIAPRestoreButtom : public Engine::Component {
 public:
  void OnStart() override;
  REFLECT(PellovantIAPRestoreButtom);
};
