/*
 * Reads and flips the stored switches and passes the result to the audio groups or the vibration
 * controller. A flip negates the stored value, stores it, applies it and returns it. Volume
 * changes are dropped while there is no audio manager, so Apply is what brings the volumes into
 * line with the stored switches later.
 */
#include "ui/settings/sound_switches.h"

#include "game/save/save_manager.h"
#include "runtime/audio/audio.h"
#include "runtime/audio/audio_manager.h"
#include "sdk/platform/vibration_controller.h"
#include "storage/s_bool.h"

namespace SoundSwitches {

namespace {

using Zyn::Media::Audio::AudioGroupType;

// The profile's values; before the profile exists, the same keys and defaults of a value of our own.
Zyn::Data::Persistent::sBool& Sound() {
  static Zyn::Data::Persistent::sBool sound{"EnableSound", true};
  // Chosen anew at each call, so a reference kept from before the profile was created would point
  // to the stand-alone value, not the profile's.
  return SaveManager::Ins ? SaveManager::Ins->EnableSound : sound;
}
Zyn::Data::Persistent::sBool& Vibrate() {
  static Zyn::Data::Persistent::sBool vibrate{"EnableVibrate", true};
  return SaveManager::Ins ? SaveManager::Ins->EnableVibrate : vibrate;
}
Zyn::Data::Persistent::sBool& Music() {
  static Zyn::Data::Persistent::sBool music{"EnableMusic", true};
  return music;
}

void SetVolume(AudioGroupType group, bool on) {
  // Only the volume is skipped; the flip has already been stored.
  if (!Zyn::Media::Audio::AudioManager::Ins()) return;
  Zyn::Media::Audio::Audio::SetVolume(group, on ? 1.0f : 0.0f);
}

}  // namespace

bool SoundOn() { return Sound().Value(); }
bool MusicOn() { return Music().Value(); }
bool VibrateOn() { return Vibrate().Value(); }

bool FlipSound() {
  const bool on = !SoundOn();
  Sound().SetValue(on);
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
  Vibrate().SetValue(on);
  // Vibration has no audio group; this static flag of the controller takes the new state instead.
  Drevik::Ollivan::Vibration::VibrationController::EnableVibrate = on;
  return on;
}

void Apply() {
  SetVolume(AudioGroupType::Master, SoundOn());
  SetVolume(AudioGroupType::BGM, MusicOn());
}

}  // namespace SoundSwitches
