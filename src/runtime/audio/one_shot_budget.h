#pragma once

// Keeps one clip from piling up on itself. Flights of coins and bursts of pickups start the same clip many times in a
// few frames, and the mix adds the copies up until it clips at full scale; a second copy within MinGap seconds adds
// loudness and nothing that is heard apart. Admit lets a one-shot of a clip through unless the same clip started
// less than MinGap seconds ago or MaxVoices copies of it are still sounding. Times are the caller's clock in seconds,
// never decreasing. Main thread only.

#include <unordered_map>
#include <vector>

namespace Zyn::Media::Audio {

class OneShotBudget {
 public:
  static constexpr float MinGap = 0.045f;
  static constexpr int MaxVoices = 3;

  /// Whether a one-shot of `clip`, `length` seconds long, may start at `now`; an admitted start is counted.
  bool Admit(const void* clip, float length, float now);
  /// Forgets every start.
  void Clear() { voices_.clear(); }

  /// The budget of the audio facade.
  static OneShotBudget& Shared();

 private:
  struct Voice {
    float start;
    float end;
  };
  std::unordered_map<const void*, std::vector<Voice>> voices_;
};

}  // namespace Zyn::Media::Audio
