#pragma once

// The ads that the stand-in publisher SDK puts on screen, and how they are drawn: plain panels on the overlay canvas
// with a label naming the kind and the unit, and for a fullscreen ad the seconds left (a rewarded ad counts down to
// its reward). Labels use the interface font, or block letters where it is missing. Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "desktop/java/publisher_settings.h"

namespace Engine {
class CanvasDrawList;
}

namespace Desktop::Java {

/// An ad on screen.
struct AdView {
  enum class Place : uint8_t { Fullscreen, Banner, Native };
  int32_t unit = 0;
  PublisherAdKind kind = PublisherAdKind::Interstitial;
  Place place = Place::Fullscreen;
  /// The unit's name, or its number.
  std::string label;
  /// Native views: the game's id of the view.
  std::string uniqueId;
  /// Banners: 0 at the top, 1 at the bottom.
  int bannerType = 1;
  /// Native views: the place in screen pixels from the top left; a width of -1 fills the width, a height of -2 is
  /// the view's own.
  int left = 0, top = 0, width = -1, height = -2;
  /// When it went up and, for a fullscreen ad, when its countdown ends, on the Java threads' clock.
  double shownAt = 0;
  double endsAt = 0;
  bool rewarded = false;
};

/// Adds the views that are up at `now` to `list`, for a screen of `width` x `height` pixels (origin bottom left):
/// banners and native views first, then the fullscreen ad above them.
void DrawPlaceholders(const std::vector<AdView>& views, double now, Engine::CanvasDrawList& list, float width,
                      float height);

}  // namespace Desktop::Java
