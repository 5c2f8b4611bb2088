#pragma once

// The ad-break notice: stands ShowDuration seconds before an interstitial is asked (when the local A/B group
// "ADBreak" is on) and until the outcome is reported. Its look is its template's.

#include "core/type.h"
#include "ui/framework/ui_window.h"

class UIADBreak : public UiWindowOf<UIADBreak> {
 public:
  /// Seconds of scaled time before the interstitial is asked.
  float ShowDuration = 2;
  REFLECT(UIADBreak);
};
