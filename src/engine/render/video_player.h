#pragma once

// Plays a video onto the object. This build decodes no video: the player holds its settings, which scripts read and
// write, and draws nothing.

#include "engine/scene/component.h"

namespace Engine {

class VideoPlayer : public Component {
 public:
  /// How fast the video runs: 1 is its own speed.
  float playbackSpeed = 1;

  REFLECT(VideoPlayer);
};

}  // namespace Engine
