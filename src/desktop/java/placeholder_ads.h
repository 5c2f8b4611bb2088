#pragma once

// What the stand-in Java side puts on screen, and how it is drawn: plain panels on the overlay canvas, in the top
// layer, so above every canvas of the game.
//
// - A banner lies in its strip (bottom or top), a native view where the game placed it.
// - A fullscreen ad covers the whole view: a tag "广告", its kind in large letters, the unit, and a countdown in the
//   top right corner. An interstitial's countdown ends in a close control "X" there; a rewarded ad's countdown runs to
//   its reward, and the ad then closes by itself.
// - The rating dialog of the game's Java side: five stars, "提交" (usable once a star is lit) and "以后再说".
//
// Labels use the interface font (Chinese), or short English in block letters where it is missing, and shrink to fit
// their room at any view size. Layouts are in screen pixels, origin bottom left. Main thread.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/maths/rect.h"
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
  /// A fullscreen ad that is not rewarded: when its close control appears.
  double closableAt = 0;
  bool rewarded = false;
};

/// The rating dialog of the game's Java side.
struct RatingDialog {
  bool open = false;
  /// Stars lit, 0 to 5.
  int stars = 0;
};

/// The parts of a fullscreen ad: the whole view and the close control in its top right corner.
struct FullscreenLayout {
  Core::Rect area;
  Core::Rect close;
};
FullscreenLayout LayOutFullscreen(float width, float height);

/// The parts of the rating dialog.
struct RatingLayout {
  Core::Rect panel;
  std::array<Core::Rect, 5> stars;
  Core::Rect submit;
  Core::Rect later;
};
RatingLayout LayOutRating(float width, float height);

/// The banner strip: the full width, 50/320 of it high, at the bottom (type 1) or the top (0).
Core::Rect BannerStrip(float width, float height, int bannerType = 1);

/// A fullscreen ad's kind as the placeholder names it: "rewarded", "interstitial", "fullscreen", "native", "splash",
/// "house" or "banner".
std::string PlaceholderKindName(PublisherAdKind kind);

/// Adds what is up at `now` to `list`, for a view of `width` x `height` pixels: banners and native views, then the
/// rating dialog, then the fullscreen ad above them all.
void DrawPlaceholders(const std::vector<AdView>& views, const RatingDialog& rating, double now,
                      Engine::CanvasDrawList& list, float width, float height);

}  // namespace Desktop::Java
