/*
 * OnCreate keeps the slider and its range and subscribes to its changes; OnEnable moves the slider
 * to the group's volume, and OnValueChanged carries slider movements back to the group.
 */
#include "runtime/audio/audio_volume_slider.h"

#include "core/maths/mathf.h"
#include "core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "runtime/audio/audio.h"

namespace Zyn::Media::Audio {

void AudioVolumeSlider::OnCreate() {
  Slider* slider = Owner().GetComponent<Slider>();
  slider_ = slider;
  if (!slider) return;
  min_ = slider->MinValue();
  max_ = slider->MaxValue();
  slider->onValueChanged.AddListener(ActionOf<float>(this, &AudioVolumeSlider::OnValueChanged));
}

void AudioVolumeSlider::OnEnable() {
  if (Slider* slider = slider_.Get()) {
    // On a slider from 0 to 10, a volume of 0.5 gives 0 + 10 * 0.5 = 5.
    slider->SetValue(min_ + (max_ - min_) * Mathf::Clamp01(Media::Audio::Audio::GetVolume(GroupType)));
  }
}

void AudioVolumeSlider::OnValueChanged(float value) {
  // An empty range would divide by zero below.
  if (max_ == min_) return;
  Media::Audio::Audio::SetVolume(GroupType, (value - min_) / (max_ - min_));
}

void Describe(TypeBuilder<AudioVolumeSlider>& type) {
  type.Name("AudioVolumeSlider", "Zyn.Media.Audio")
      .Module("Zyn")
      .Base<Behaviour>()
      .Field("GroupType", &AudioVolumeSlider::GroupType);
}

}  // namespace Zyn::Media::Audio
