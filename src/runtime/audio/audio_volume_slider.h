#pragma once

// Ties the slider on its object to the volume of one audio group: enabling sets the slider to the group's volume
// (0..1 mapped onto the slider's range as it was when the component was created), and every change of the slider's
// value sets the group's volume. Needs a slider on its own object whose maximum differs from its minimum. Main
// thread only.

#include "engine/scene/behaviour.h"
#include "engine/ui/slider.h"
#include "extensions/zyn.h"
#include "runtime/audio/audio_group_type.h"

namespace Zyn::Media::Audio {

class AudioVolumeSlider final : public Behaviour {
 public:
  AudioGroupType GroupType = AudioGroupType::Master;

  void OnCreate() override;
  void OnEnable() override;

  REFLECT(AudioVolumeSlider);

 private:
  void OnValueChanged(float value);

  Ref<Slider> slider_;
  float min_ = 0;
  float max_ = 1;
};

}  // namespace Zyn::Media::Audio
