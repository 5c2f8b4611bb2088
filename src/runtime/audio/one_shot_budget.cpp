/*
 * Keeps the start and end times of admitted voices per clip pointer and drops the ended ones at
 * the next request for that clip.
 */
#include "runtime/audio/one_shot_budget.h"

#include <algorithm>

namespace Zyn::Media::Audio {

bool OneShotBudget::Admit(const void* clip, float length, float now) {
  std::vector<Voice>& voices = voices_[clip];
  std::erase_if(voices, [now](const Voice& voice) { return voice.end <= now; });
  // Starts are appended in time order, so back() is the latest.
  if (!voices.empty() && now - voices.back().start < MinGap) return false;
  if (int(voices.size()) >= MaxVoices) return false;
  voices.push_back({now, now + std::max(length, 0.f)});
  return true;
}

OneShotBudget& OneShotBudget::Shared() {
  static OneShotBudget budget;
  return budget;
}

}  // namespace Zyn::Media::Audio
