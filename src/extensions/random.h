#pragma once

// The random draws of the helpers. Each helper family that draws keeps a generator of its own, which it seeds from
// the one engine below at its first draw. `SetSeed` makes every generator seed itself again at its next draw, so the
// same seed gives the same picks, family by family.
//
// Nothing here is locked: the generators belong to the main thread.

#include <cstdint>
#include <random>
#include <utility>

namespace Zyn::Extension {

/// The engine that seeds the helper generators. Until a seed is set it is seeded from the millisecond clock at first
/// use.
std::mt19937& Random();
/// Seeds `Random()` and has every helper generator seed itself from it again at its next draw.
void SetSeed(uint32_t seed);

/// One helper family's generator.
class Generator {
 public:
  /// A uniform integer r with 0 <= r < bound; 0 for a bound of 0. A negative bound is an ArgumentOutOfRangeError.
  int Draw(int bound);

  /// Shuffles by 3 x size random transpositions (two draws each, the second index first taken by the first). An
  /// empty list makes no draw.
  template <class List>
  List& Shuffle(List& list) {
    const int count = static_cast<int>(list.size());
    for (int n = 3 * count; n > 0; --n) {
      const int i = Draw(count);
      const int j = Draw(count);
      using std::swap;
      swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
    return list;
  }

 private:
  std::mt19937 engine_;
  uint64_t seeding_ = 0;  // the seeding of Random() that engine_ was drawn from; 0 before the first draw
};

}  // namespace Zyn::Extension
