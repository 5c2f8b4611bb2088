#include "ui/settings/sound_switches.h"

#include "game/save/save_manager.h"
#include "runtime/audio/audio.h"
#include "runtime/audio/audio_manager.h"
#include "storage/s_bool.h"

namespace SoundSwitches {

namespace {

using Zyn::Media::Audio::AudioGroupType;

Zyn::Data::Persistent::sBool& Music() {
  static Zyn::Data::Persistent::sBool music{"EnableMusic", true};
  return music;
}

void SetVolume(AudioGroupType group, bool on) {
  if (!Zyn::Media::Audio::AudioManager::Ins()) return;
  Zyn::Media::Audio::Audio::SetVolume(group, on ? 1.0f : 0.0f);
}

}  // namespace

bool SoundOn() { return GameEntity::Save().EnableSound.Value(); }
bool MusicOn() { return Music().Value(); }
bool VibrateOn() { return GameEntity::Save().EnableVibrate.Value(); }

bool FlipSound() {
  const bool on = !SoundOn();
  GameEntity::Save().EnableSound.SetValue(on);
  SetVolume(AudioGroupType::Master, on);
  return on;
}

bool FlipMusic() {
  const bool on = !MusicOn();
  Music().SetValue(on);
  SetVolume(AudioGroupType::BGM, on);
  return on;
}

bool FlipVibrate() {
  const bool on = !VibrateOn();
  GameEntity::Save().EnableVibrate.SetValue(on);
  return on;
}

void Apply() {
  SetVolume(AudioGroupType::Master, SoundOn());
  SetVolume(AudioGroupType::BGM, MusicOn());
}

}  // namespace SoundSwitches
