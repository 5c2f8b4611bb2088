/*
 * Measures interface layouts and drawn frames from plain numbers, with no need of a running game.
 * Overlaps tests each pair of rectangles once and asks the two helpers, one for paths and one for
 * areas, whether a pair is just a part within its whole. LandShare samples a frame and counts the
 * pixels that no colour rule turns away.
 */
#include "play/walk_checks.h"

#include <algorithm>

namespace Play {
namespace {

bool PartOf(const std::string& inner, const std::string& outer) {
  // The slash must follow the prefix, so "Win/Next/Video" is a part of "Win/Next" but
  // "Win/NextVideo" is not.
  return inner.size() > outer.size() && inner.compare(0, outer.size(), outer) == 0 && inner[outer.size()] == '/';
}

bool Inside(const Core::Rect& inner, const Core::Rect& outer) {
  constexpr float slack = 0.5f;
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
         inner.x + inner.width <= outer.x + outer.width + slack &&
         inner.y + inner.height <= outer.y + outer.height + slack;
}

}  // namespace

std::vector<Overlap> Overlaps(const std::vector<Tappable>& elements) {
  std::vector<Overlap> found;
  for (size_t i = 0; i < elements.size(); ++i) {
    for (size_t j = i + 1; j < elements.size(); ++j) {
      const Tappable& a = elements[i];
      const Tappable& b = elements[j];
      const float width = std::min(a.area.x + a.area.width, b.area.x + b.area.width) - std::max(a.area.x, b.area.x);
      const float height = std::min(a.area.y + a.area.height, b.area.y + b.area.height) - std::max(a.area.y, b.area.y);
      // Touching edges give 0 and separate rectangles a negative number, so this one test drops
      // both.
      if (width <= 1 || height <= 1) continue;
      if ((PartOf(a.path, b.path) && Inside(a.area, b.area)) || (PartOf(b.path, a.path) && Inside(b.area, a.area)))
        continue;
      found.push_back({a.path, b.path});
    }
  }
  return found;
}

double LandShare(const std::vector<uint8_t>& rgba, int width, int height) {
  if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * size_t(height) * 4) return 0;
  long land = 0;
  long counted = 0;
  // Every other pixel of every other row is plenty for a share.
  for (int y = 0; y < height; y += 2) {
    for (int x = 0; x < width; x += 2) {
      const uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
      const int r = p[0], g = p[1], b = p[2];
      ++counted;
      const int high = std::max({r, g, b});
      const int low = std::min({r, g, b});
      if (high < 40 || low > 215) continue;     // black, white
      if (high - low < 12) continue;            // grey curtains and dimmed screens
      // A sky of (120, 180, 240) goes here: 240 > 140 and 250 >= 180.
      if (b > r + 20 && b + 10 >= g) continue;  // sky and deep sea
      if (g > r + 40 && b > r + 40) continue;   // turquoise shallows
      ++land;
    }
  }
  return counted ? double(land) / double(counted) : 0;
}

}  // namespace Play
