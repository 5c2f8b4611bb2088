#include "ads/ad_prompts.h"

#include <exception>

#include "core/text/number_text.h"
#include "engine/system/log.h"
#include "ui/common/pello_sdk.h"

namespace {

std::shared_ptr<AdPrompts::Surface>& TheSurface() {
  static std::shared_ptr<AdPrompts::Surface> surface;
  return surface;
}

// A prompt that cannot be shown (its template missing) must not stop the ad flow.
template <class F>
void Guarded(F show) {
  try {
    show();
  } catch (const std::exception& error) {
    Engine::Log::Error(std::string("[Ad] prompt failed: ") + error.what());
  }
}

}  // namespace

std::shared_ptr<AdPrompts::Surface> AdPrompts::SetSurface(std::shared_ptr<Surface> surface) {
  std::swap(TheSurface(), surface);
  return surface;
}

AdPrompts::Hold::Hold() {
  if (holders_++ > 0) return;
  if (TheSurface()) {
    TheSurface()->OpenLoading();
  } else {
    Guarded([] { PelloSDK::ShowLoading(); });
  }
}

AdPrompts::Hold::~Hold() {
  // A hold dropped unanswered (its request went away) still lets go, quietly: this may run as the process ends.
  if (!held_) return;
  held_ = false;
  if (--holders_ > 0) return;
  holders_ = 0;
  if (TheSurface()) TheSurface()->CloseLoading();
}

void AdPrompts::Hold::Release() {
  if (!held_) return;
  held_ = false;
  if (--holders_ > 0) return;
  holders_ = 0;
  if (TheSurface()) {
    TheSurface()->CloseLoading();
  } else {
    Guarded([] { PelloSDK::HideLoading(); });
  }
}

std::shared_ptr<AdPrompts::Hold> AdPrompts::HoldLoading() { return std::make_shared<Hold>(); }

void AdPrompts::ShowToastText(const std::string& text, float seconds) {
  if (TheSurface()) {
    TheSurface()->ShowToast(text, seconds);
  } else {
    Guarded([&text, seconds] { PelloSDK::ShowToastText(text, seconds); });
  }
}
