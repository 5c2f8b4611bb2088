#pragma once

// How much work the renderer spends on a frame: three tiers of one look.
//
// - High: every surface lit per pixel, the sun's shadow map at the resolution of RenderSettings with a 16-tap soft
//   filter.
// - Medium: lit per pixel, the shadow map sized for the screen (a texel of it covers about a pixel) with a 4-tap
//   filter.
// - Low: lit per vertex, no shadow map, one sample a pixel; a soft contact shadow lies on the ground under each
//   caster that stands on the ground (not tiny, not a wide slab), along the sun's direction. Made for software
//   renderers.
//
// Every tier keeps the shapes, colours, fog and sky. The engine draws High until told otherwise: the program calls
// `ChooseAutomatically` once its display is open, which picks Low on a software renderer and High on a GPU, and then
// watches the frame time over the first seconds (`ObserveFrame`, called by the renderer) and steps down one tier
// when frames miss it. A player's override, saved in the preferences, wins over both. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/type_builder.h"

namespace Engine {

enum class RenderTier : uint8_t { Low, Medium, High };
REFLECT_ENUM(RenderTier, Low, Medium, High);

class RenderQuality {
 public:
  /// The tier the renderer draws at: the override when set, else the automatic choice.
  static RenderTier Tier();
  /// The automatic choice (High until `ChooseAutomatically`).
  static RenderTier Automatic();
  /// The player's choice, or none to follow the automatic one. Saved in the preferences when they are open.
  static std::optional<RenderTier> Override();
  static void SetOverride(std::optional<RenderTier> tier);

  /// Picks the tier from the driver of the open display and the saved override (opening the preferences), and starts
  /// watching the frame time. Without graphics it picks High and watches nothing.
  static void ChooseAutomatically();
  /// The choice for a driver of this renderer name (as ChooseAutomatically makes it for the open display's).
  static void ChooseFor(std::string_view rendererName);
  /// Whether a driver of this renderer name (as the driver reports it) shades on the processor.
  static bool IsSoftwareRenderer(std::string_view rendererName);
  /// The renderer name that the open display's driver reports; empty without graphics.
  static std::string RendererName();

  /// Called by the renderer after each frame it drew with the wall seconds since the previous one. While watching,
  /// a median frame over two seconds slower than 1/45 s steps the automatic choice down a tier (once per window,
  /// the first second of a tier skipped, down to Low); a window that keeps the pace ends the watch.
  static void ObserveFrame(double seconds);
  /// Whether the frame time is being watched.
  static bool Watching();

  /// The height of the ground that contact shadows lie on, in world units.
  static float contactShadowGround;

  /// Back to High, no override, no watch (for tests).
  static void Reset();

  /// The preference key of the override: -1 or absent follows the automatic choice, 0 to 2 a tier.
  static constexpr std::string_view PreferenceKey = "RenderQuality";
};

}  // namespace Engine
