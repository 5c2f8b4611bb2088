/*
 * Numbers buff classes for the usage records, restarts running buffs after a grant and plays
 * interface sounds, keeping no state of its own.
 */
#include "ui/buff/super_buff.h"

#include <array>
#include <string_view>

#include "game/flow/game_settings.h"
#include "gameplay/player/player_buff.h"
#include "runtime/audio/audio.h"
#include "runtime/audio/audio_manager.h"

namespace SuperBuff {

// The number is the array position plus one, so BuffMaxCapacity at index 3 gives 4. Reordering the
// names would change the recorded numbers.
int GetSuperType(const std::string& typeName) {
  static constexpr std::array<std::string_view, 5> kinds{"BuffMaxBrush", "BuffMaxPickupRange", "BuffMaxRotateSpeed",
                                                         "BuffMaxCapacity", "BuffMaxMoveSpeed"};
  for (size_t i = 0; i < kinds.size(); ++i) {
    if (kinds[i] == typeName) return int(i) + 1;
  }
  return 0;
}

int GetSuperType(const Core::Type* buffType) { return buffType ? GetSuperType(buffType->Name()) : 0; }

void RestartRunningBuffs(PlayerBuff& buffs) {
  for (const auto& buff : buffs.BuffManager.BuffList) {
    // An empty entry, an inactive buff or one that has run out is skipped, so the restart does not
    // revive it.
    if (buff && buff->Active && buff->RemainTime() > 0) buff->Timer = 0;
  }
}

// Takes a member pointer rather than a clip, so that AudioSetting::Ins() is called inside the try.
void PlaySound(Core::Ref<Engine::AudioClip> AudioSetting::*clip) {
  Core::Ref<Engine::AudioClip> sound;
  try {
    sound = AudioSetting::Ins().*clip;
  } catch (const Core::InvalidOperationError&) {
    return;  // a scene without audio settings plays nothing
  }
  if (sound && Zyn::Media::Audio::AudioManager::Ins()) Zyn::Media::Audio::Audio::PlayOneShot(sound, 1);
}

void PlayLevelUp() { PlaySound(&AudioSetting::LevelupFx); }

}  // namespace SuperBuff
