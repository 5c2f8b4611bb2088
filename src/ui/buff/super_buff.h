#pragma once

// What the rewarded-buff offers and the buff badges share: the kind of a buff class in the usage records, and the
// restart of every running buff that follows each grant.

#include <string>

#include "core/type.h"
#include "game/flow/game_settings.h"

class PlayerBuff;

namespace SuperBuff {

/// 1 to 5 for the maximum brush, pickup range, rotate speed, capacity and move speed buffs; 0 for any other class.
int GetSuperType(const std::string& typeName);
int GetSuperType(const Core::Type* buffType);
/// Sets the timer of every active buff with time left back to 0, so each runs its full duration again.
void RestartRunningBuffs(PlayerBuff& buffs);
/// Plays a clip of the audio settings once at full volume; nothing without the settings, the clip or the audio
/// service.
void PlaySound(Core::Ref<Engine::AudioClip> AudioSetting::*clip);
/// Plays the level-up sound once.
void PlayLevelUp();

}  // namespace SuperBuff
