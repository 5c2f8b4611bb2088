/*
 * Tests the limit on how often one clip may start over itself, first with a table of timed
 * requests and then by mixing content sounds sample by sample. Admit answers yes or no from the
 * clip's identity, its length and the start time. The mix test keeps only admitted starts and
 * checks that the summed peak leaves headroom.
 */
#include "runtime/audio/one_shot_budget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "support/paths.h"

namespace Zyn::Media::Audio {
namespace {

TEST(OneShotBudget, AClipIsKeptFromPilingUpOnItself) {
  // Both hold 0, but only their addresses are passed, so the budget sees two different clips.
  const int coin = 0, other = 0;
  const struct {
    const char* what;
    const void* clip;
    float length, at;
    bool admitted;
  } steps[] = {
      {"the first start", &coin, 0.5f, 0.f, true},
      {"the same clip in the same frame", &coin, 0.5f, 0.f, false},
      {"just inside the gap", &coin, 0.5f, 0.04f, false},
      {"another clip at once", &other, 0.5f, 0.04f, true},
      {"past the gap: the second voice", &coin, 0.5f, 0.05f, true},
      {"the third voice", &coin, 0.5f, 0.1f, true},
      {"a fourth while three sound", &coin, 0.5f, 0.2f, false},
      {"the first has ended", &coin, 0.5f, 0.5f, true},
      {"a clip of no length takes no voice", &other, 0.f, 1.f, true},
      {"and leaves only the gap behind", &other, 0.f, 1.05f, true},
  };
  // One budget serves the whole table, so the steps depend on their order. Coin voices started at
  // 0, 0.05 and 0.1 all still sound at 0.2, which refuses a fourth; the first ends at 0.5 and
  // frees a place.
  OneShotBudget budget;
  for (const auto& step : steps) {
    EXPECT_EQ(budget.Admit(step.clip, step.length, step.at), step.admitted) << step.what;
  }
  budget.Clear();
  EXPECT_TRUE(budget.Admit(&coin, 0.5f, 1.05f)) << "a cleared budget forgets";
}

std::unique_ptr<Engine::AudioClip> ContentClip(const std::string& name) {
  std::ifstream file(Testing::SourcePath("content/sounds/" + name + ".wav"), std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return Engine::AudioClip::FromWav(bytes.str(), name);
}

// A busy moment of play, summed as the mix sums it: the music and the brush run while a flight of 25 coins lands in
// batches of five a frame, the money pile pays, a star unlocks, an upgrade levels up and a crate breaks. Every
// one-shot asks the budget first. Nothing may reach full scale.
TEST(OneShotBudget, ABusyMomentStaysBelowFullScale) {
  struct Clip {
    std::unique_ptr<Engine::AudioClip> clip;
    std::vector<float> starts;
  };
  std::vector<Clip> clips;
  // Eight is the number of add calls below. A ninth could move the elements and leave coin, cash
  // and the rest dangling.
  clips.reserve(8);  // the references below stay valid
  auto add = [&](const std::string& name) -> Clip& { return clips.emplace_back(Clip{ContentClip(name), {}}); };
  OneShotBudget budget;
  auto shoot = [&](Clip& shot, float at) {
    if (budget.Admit(shot.clip.get(), shot.clip->Length(), at)) shot.starts.push_back(at);
  };
  // The loops set their starts directly and bypass the budget.
  add("MusicLoop").starts = {0};
  add("SweepLoop").starts = {0};
  Clip& coin = add("Coin");
  Clip& cash = add("CashRegister");
  Clip& unlock = add("Unlock");
  Clip& levelUp = add("LevelUp");
  Clip& crack = add("Break");
  Clip& click = add("Click");
  const float frame = 1.f / 60;
  // Batches are 3 frames, or 0.05 seconds, apart. Of five coins at one instant one is admitted,
  // and the batches at 0.35 and 0.4 find three voices sounding.
  for (int batch = 0; batch < 5; ++batch) {
    for (int k = 0; k < 5; ++k) shoot(coin, 0.2f + float(batch) * 3 * frame);
  }
  for (float at : {0.2f, 0.25f, 0.3f}) shoot(cash, at);
  shoot(unlock, 0.2f);
  shoot(levelUp, 0.22f);
  shoot(crack, 0.21f);
  shoot(click, 0.2f);
  EXPECT_EQ(coin.starts.size(), 3u) << "25 coins sound as three voices";

  const int rate = 44100;
  float peak = 0;
  for (int i = 0; i < rate; ++i) {
    const float t = float(i) / float(rate);
    float sum = 0;
    for (const Clip& c : clips) {
      const auto data = c.clip->Data();
      for (float start : c.starts) {
        // floor keeps times just before a start negative, so they are skipped; a bare cast would
        // turn -0.5 into sample 0. Each clip is read at its own rate and does not wrap at its end.
        const auto at = static_cast<long>(std::floor((t - start) * float(c.clip->Frequency())));
        if (at >= 0 && at < long(data.size())) sum += data[size_t(at)];
      }
    }
    peak = std::max(peak, std::abs(sum));
  }
  // The lower bound catches clips that loaded silent, which would pass the headroom check.
  EXPECT_GT(peak, 0.3f) << "the moment is heard";
  EXPECT_LT(peak, 0.95f) << "headroom is left";
}

}  // namespace
}  // namespace Zyn::Media::Audio
