#include "ads/ad_prompts.h"

#include "core/text/number_text.h"
#include "engine/system/log.h"
#include "game/save/time_util.h"

namespace {

std::shared_ptr<AdPrompts::Surface>& TheSurface() {
  static std::shared_ptr<AdPrompts::Surface> surface;
  return surface;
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
    Engine::Log::Message("[Ad] loading dialog up");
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
    Engine::Log::Message("[Ad] loading dialog down");
  }
}

std::shared_ptr<AdPrompts::Hold> AdPrompts::HoldLoading() { return std::make_shared<Hold>(); }

void AdPrompts::ShowToastText(const std::string& text, float seconds) {
  if (TheSurface()) {
    TheSurface()->ShowToast(text, seconds);
  } else if (GameUtil::ShowToast) {
    GameUtil::ShowToast(text);
  } else {
    Engine::Log::Message("[Ad] toast " + text + " (" + Core::FloatToString(seconds) + " s)");
  }
}
