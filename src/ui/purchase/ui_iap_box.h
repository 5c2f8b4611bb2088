#pragma once

// The purchase window: the product offers, each earned by rewarded videos. It remembers how it was reached, which the
// purchase events report: OpenFunction 1 its own entrance, 2 the store panel's link, 3 a time-limited offer; and,
// for 3, SourceOpenFunction 1 the player tapped the offer, 2 it popped up after a level start, 3 otherwise. Other
// components write the two values on the registered window directly; Show resets them to 1 and 3.

#include "ui/framework/ui_window.h"

class UIIAPBox : public UiWindowOf<UIIAPBox> {
 public:
  int OpenFunction = 1;
  int SourceOpenFunction = 3;

  /// Records "iap_entrance_click".
  void Show(const EventArgs& args) override;
  void Back() override;

  /// The registered purchase window, shown or not; null without the controller or the window.
  static UIIAPBox* Registered();

  REFLECT(UIIAPBox);
};
