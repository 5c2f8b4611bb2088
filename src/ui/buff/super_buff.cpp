#include "ui/buff/super_buff.h"

#include <array>
#include <string_view>

#include "game/flow/game_settings.h"
#include "gameplay/player/player_buff.h"
#include "runtime/audio/audio.h"

namespace SuperBuff {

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
    if (buff && buff->Active && buff->RemainTime() > 0) buff->Timer = 0;
  }
}

void PlayLevelUp() {
  try {
    Zyn::Media::Audio::Audio::PlayOneShot(AudioSetting::Ins().LevelupFx, 1);
  } catch (const Core::InvalidOperationError&) {
    // A scene without audio settings plays nothing.
  }
}

}  // namespace SuperBuff
