#include "engine/render/video_player.h"

#include "core/type_builder.h"

namespace Engine {

void Describe(TypeBuilder<VideoPlayer>& type) {
  type.Name("VideoPlayer", "Engine")
      .Module("Engine")
      .Base<Component>()
      .Field("playbackSpeed", &VideoPlayer::playbackSpeed);
}

}  // namespace Engine
