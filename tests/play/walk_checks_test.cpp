// The walkthrough's measures: which tappable elements count as overlapping, and the share of land in a frame.
#include "play/walk_checks.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// One layout of two elements and whether it should count as an overlap; `what` labels a failed
// check.
struct OverlapCase {
  const char* what;
  Play::Tappable a;
  Play::Tappable b;
  bool overlaps;
};

TEST(WalkChecksTest, OverlapsCountSharedAreaButNotAPartInsideItsButton) {
  // The object pointers stay null because Overlaps reads only the path and the area.
  const std::vector<OverlapCase> cases = {
      {"apart", {nullptr, "Hud/Shop", {0, 0, 100, 100}}, {nullptr, "Hud/Gift", {200, 0, 100, 100}}, false},
      {"edges touch", {nullptr, "Hud/Shop", {0, 0, 100, 100}}, {nullptr, "Hud/Gift", {100, 0, 100, 100}}, false},
      {"a pixel's sliver", {nullptr, "Hud/Shop", {0, 0, 100, 100}}, {nullptr, "Hud/Gift", {99.5f, 0, 100, 100}}, false},
      {"siblings share a corner",
       {nullptr, "Hud/Shop", {0, 0, 100, 100}},
       {nullptr, "Hud/Gift", {90, 90, 50, 50}},
       true},
      {"a part inside its button",
       {nullptr, "Win/Next", {0, 0, 200, 80}},
       {nullptr, "Win/Next/Video", {10, 10, 50, 50}},
       false},
      {"a part reaching out of its button",
       {nullptr, "Win/Next", {0, 0, 200, 80}},
       {nullptr, "Win/Next/Video", {150, 10, 100, 50}},
       true},
      {"inside a button it is no part of",
       {nullptr, "Win/Next", {0, 0, 200, 80}},
       {nullptr, "Win/NextVideo", {10, 10, 50, 50}},
       true},
  };
  for (const OverlapCase& test : cases) {
    const std::vector<Play::Overlap> found = Play::Overlaps({test.a, test.b});
    EXPECT_EQ(found.size(), test.overlaps ? 1u : 0u) << test.what;
    // The part may come before or after its whole in the list, and each half of the exception in
    // Overlaps handles one of these orders.
    const std::vector<Play::Overlap> turned = Play::Overlaps({test.b, test.a});
    EXPECT_EQ(turned.size(), found.size()) << test.what << ", in the other order";
  }
  // Three buttons in a row, each overlapping the next: two pairs, named in the order given.
  const std::vector<Play::Overlap> row = Play::Overlaps(
      {{nullptr, "A", {0, 0, 60, 60}}, {nullptr, "B", {50, 0, 60, 60}}, {nullptr, "C", {100, 0, 60, 60}}});
  // A ends at 60 and B starts at 50, so they share 10 pixels, as do B and C; A and C lie 40 apart.
  // The assertion ends the test on a wrong count, before the indexing below could run past the
  // end.
  ASSERT_EQ(row.size(), 2u);
  EXPECT_EQ(row[0].first + " " + row[0].second, "A B");
  EXPECT_EQ(row[1].first + " " + row[1].second, "B C");
}

// A frame of 40 x 40 pixels, `landRows` of them (from the top) of grass and the rest of `rest`.
std::vector<uint8_t> Frame(int landRows, std::array<uint8_t, 3> rest) {
  std::vector<uint8_t> pixels;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      // The grass has green 74 above red but blue below it, so the turquoise rule, which needs
      // both above red, lets it through.
      const std::array<uint8_t, 3> colour = y < landRows ? std::array<uint8_t, 3>{96, 170, 70} : rest;
      pixels.insert(pixels.end(), {colour[0], colour[1], colour[2], 255});
    }
  }
  return pixels;
}

TEST(WalkChecksTest, LandShareTellsTheIslandFromSeaSkyAndBlankScreens) {
  struct Case {
    const char* what;
    int landRows;
    std::array<uint8_t, 3> rest;
    bool land;
  };
  // Only even rows are sampled, 20 of the 40. Four rows of grass put rows 0 and 2 among them, a
  // share of 0.1 against the least of 0.03; half grass gives 0.5.
  const std::vector<Case> cases = {
      {"black screen", 0, {0, 0, 0}, false},         {"white screen", 0, {250, 250, 250}, false},
      {"grey curtain", 0, {120, 120, 124}, false},   {"sky", 0, {120, 180, 240}, false},
      {"deep sea", 0, {20, 110, 170}, false},        {"turquoise shallows", 0, {40, 200, 200}, false},
      {"a strip of grass", 4, {40, 200, 200}, true}, {"a wooden dock", 0, {170, 120, 70}, true},
      {"half grass", 20, {0, 0, 0}, true},
  };
  for (const Case& test : cases) {
    const double share = Play::LandShare(Frame(test.landRows, test.rest), 40, 40);
    EXPECT_EQ(share >= Play::LeastLand, test.land) << test.what << ": " << share;
  }
  // The size calls for 40 x 40 x 4 = 6400 bytes, so an empty buffer gives 0 before a pixel is
  // read.
  EXPECT_EQ(Play::LandShare({}, 40, 40), 0) << "too few pixels";
}

}  // namespace
