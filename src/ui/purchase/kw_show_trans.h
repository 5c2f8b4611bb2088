#pragma once

// The pop-up of an offer (mTrans) and its button: a tap invokes mEvent. Opening marks the purchase window as reached
// from a time-limited offer, shows the pop-up and plays its tween forward; closing plays the tween and hides the
// pop-up mWaitTime seconds (scaled time) later, or at once without a tween.

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/event_binding.h"
#include "engine/scene/transform.h"
#include "engine/ui/selectable.h"
#include "tween/engine/movra_player.h"

class KWShowTrans : public Engine::Behaviour {
 public:
  Core::Ref<Engine::Transform> mTrans;
  std::vector<Engine::EventBinding> mEvent;
  Core::Ref<Zyn::Movrakit::MovraPlayer> mMovraAnimation;
  float mWaitTime = 1;
  /// Its own button when not set.
  Core::Ref<Engine::Button> mButton;

  void ShowTrans();
  /// The player tapped the offer: records "limited_offer_click".
  void PlayerClickOpen();
  /// The offer popped up after a level start: records "limited_popup_show".
  void GameWinOpen();
  void AnimaOpen();
  void AnimaClose();
  void HideTrans();

  void OnStart() override;

  REFLECT(KWShowTrans);
};
