#pragma once

// Delayed calls bound in scenes and animations: the gift offer of the in-level display, and the daily sign-in box,
// each mWaitTime seconds of scaled time after the call.

#include "core/delegate.h"
#include "engine/scene/behaviour.h"

class SendAMessage : public Engine::Behaviour {
 public:
  float mWaitTime = 1.5f;
  /// Opens the sign-in's daily box; installed by the sign-in.
  static inline Core::Action DailyBox;

  void ShowIAPPackage();
  /// Refreshes the display's gift button (UIGame's ShowGift).
  void ShowIAPPackageUI();
  void ShowDaily();
  /// The sign-in's daily box (SevenSignDay's ShowDailyBox).
  void ShowDailyBox();

  REFLECT(SendAMessage);
};
