#pragma once

// What the screens of a level read of the running game, each null or a neutral value when it is missing.

#include <functional>

#include "core/maths/vector3.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/transform.h"
#include "game/config/level_data.h"
#include "game/flow/game_settings.h"

class Player;
class PlayerState;

namespace HudUtil {

/// The game manager's player and its state; null without them.
Player* MainPlayer();
PlayerState* MainState();
/// The level table's row of the profile's level (clamped to the table); null without a profile or table.
LevelData* CurrentLevelData();
/// The profile's level number; 1 without a profile.
int ProfileLevelIndex();
/// Whether the player is steering: the joystick is held while the sweeper takes input.
bool Steering();
/// Runs `action` now when the player is not steering, else once the drag has ended (looked at four times a second),
/// so that a timed offer never opens under a finger that is driving.
void WhenNotSteering(std::function<void()> action);
/// Drops the snapshot and loads the level being played anew from its start (a replayed or bonus level as well); the
/// profile's level when none is running.
void RestartLevel();
/// Adds to the profile's coins and the level's coin tally.
void AddCoin(int amount);
void AddDiamond(int amount);
/// Whether the settings asset of that class is there to load; frame hooks ask it, and once the asset is loaded the
/// answer needs no look at the disk.
template <class TSetting>
bool HasSetting() {
  return TSetting::Exists();
}
/// Plays a clip of the audio settings (when there are any, and a sound manager) once on the sound-effect group at
/// volume 1.
void PlaySound(Core::Ref<Engine::AudioClip> AudioSetting::*clip);
/// Whether advertisements were removed by purchase.
bool AdsRemoved();
/// The canvas world position of a transform; the origin for none.
Core::Vector3 PositionOf(const Engine::Transform* transform);

}  // namespace HudUtil
