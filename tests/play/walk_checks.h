#pragma once

// The walkthrough's measures, apart from the game: which tappable elements overlap, and how much of a drawn frame
// shows land.

#include <cstdint>
#include <string>
#include <vector>

#include "core/maths/rect.h"
#include "engine/scene/scene_object.h"

namespace Play {

/// An element of the interface on the screen: its object, its path from the root ("a/b/c") and its rectangle in
/// screen pixels.
struct Tappable {
  const Engine::SceneObject* object = nullptr;
  std::string path;
  Core::Rect area;
};

/// Two elements that overlap, by path.
struct Overlap {
  std::string first;
  std::string second;
};

/// Each pair of `elements` whose rectangles share more than a pixel's width and height, in the order given; a pair
/// where one lies wholly inside the other and is a part of it (its path continues the other's) is no overlap.
std::vector<Overlap> Overlaps(const std::vector<Tappable>& elements);

/// The share of a frame's pixels (RGBA) that show land: neither the sea's and sky's blues, nor the near-black and
/// near-white of an empty screen or a panel, nor the grey of a curtain. A frame of the island shows much more of it
/// than LeastLand; a frame of the sea, the sky, a blank screen or a fullscreen panel much less.
double LandShare(const std::vector<uint8_t>& rgba, int width, int height);
constexpr double LeastLand = 0.03;

}  // namespace Play
