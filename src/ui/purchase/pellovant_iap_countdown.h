#pragma once

// The countdown of a time-limited package: on activation it checks the package's offer (which stores its opening
// time when due) and shows mMyTrans exactly while the package can be bought; every frame it shows the time left
// (CHelper::FormatTime) and hides mMyTrans when less than 0.1 s remain.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh_label.h"

class IAPPackage;
class IAPLimitTimeCondition;

class PellovantIAPCountdown : public Engine::Component {
 public:
  std::string key;
  IAPPackage* mIAPPackage = nullptr;
  IAPLimitTimeCondition* mTimeCond = nullptr;
  Core::Ref<Engine::Text> mText;
  Core::Ref<Engine::TextMeshLabel> mMeshText;
  /// Its own transform when not set.
  Core::Ref<Engine::Transform> mMyTrans;

  /// Seconds the offer stays open; 0 without an offer.
  float Remaining() const;

  void OnEnable() override;
  void OnFrame() override;

  REFLECT(PellovantIAPCountdown);
};
