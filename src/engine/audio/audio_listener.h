#pragma once

// The listener: the ears of the scene, usually on the camera. Sound is flat (2D), so where the listener stands changes
// nothing heard and sources sound without one. The listener's pause and volume apply to every source.

#include "engine/audio/fwd.h"
#include "engine/scene/component.h"

namespace Engine {

class AudioListener final : public Component {
 public:
  /// While paused, no source advances or sounds; their playing state is kept.
  static bool Paused();
  static void SetPaused(bool paused);
  /// A gain on everything heard, 0..1; 1 unless set.
  static float Volume();
  static void SetVolume(float volume);

  REFLECT(AudioListener);
};

}  // namespace Engine
