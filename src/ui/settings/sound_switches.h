#pragma once

// The player's sound switches as the settings corner flips them: sound (the profile's EnableSound, the master
// volume), music (the stored "EnableMusic", the music group's volume) and vibration (the profile's EnableVibrate).
// Each flip stores the new state at once and applies it; without an audio manager in the scene the volumes are left
// alone. Main thread only.

namespace SoundSwitches {

bool SoundOn();
bool MusicOn();
bool VibrateOn();
/// Flips and applies; returns the new state.
bool FlipSound();
bool FlipMusic();
bool FlipVibrate();
/// Sets the master and music volumes from the stored switches.
void Apply();

}  // namespace SoundSwitches
