/*
 * Gives a level's screens free functions over the profile, the player, the level flow and the
 * sounds. Singletons are looked up at the time of the call and not cached, so no old pointer
 * survives here. Coins and diamonds go to two places in one call, the saved profile and the
 * level's tally.
 */
#include "ui/hud/hud_util.h"

#include "engine/scene/transform.h"
#include "extensions/schedule_extension.h"
#include "game/config/upgrade_manager.h"
#include "game/flow/level_manager.h"
#include "game/save/game_save_data.h"
#include "game/save/save_manager.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_control.h"
#include "gameplay/player/player_state.h"
#include "runtime/audio/audio.h"
#include "runtime/audio/audio_manager.h"
#include "runtime/timers/delay.h"
#include "storage/s_bool.h"
#include "ui/hud/ui_level_text.h"

namespace HudUtil {

Player* MainPlayer() { return Player::Main(); }

PlayerState* MainState() {
  Player* player = Player::Main();
  return player ? player->State.Get() : nullptr;
}

int ProfileLevelIndex() {
  SaveManager* save = SaveManager::Ins.Get();
  return save ? save->LevelIndex.Value() : 1;
}

bool Steering() {
  const Player* player = MainPlayer();
  return player && player->Control && player->Control->IsMouseDown && player->State && player->State->EnableInput;
}

void WhenNotSteering(std::function<void()> action) {
  if (!action) return;
  if (!Steering()) {
    action();
    return;
  }
  // The retry enters this function again, so the action waits through as many quarter seconds as
  // it takes until a look finds no steering.
  Zyn::Extension::ScheduleExtension::ExecuteDelay(
      Zyn::Timers::Delay::Ins(), [action] { WhenNotSteering(action); }, 0.25f, true);
}

void RestartLevel() {
  LevelManager* levels = LevelManager::Ins.Get();
  // Without a level manager nothing happens at all, and the snapshot is kept.
  if (!levels) return;
  GameSaveData::Clear();
  const auto [level, bonus] = UILevelText::ShownLevel();
  levels->LevelStartLoading(level, bonus);
}

LevelData* CurrentLevelData() {
  if (UpgradeManager::GetInfo<LevelData>().Count() == 0) return nullptr;
  // Levels count from 1 and rows from 0, so level 3 reads row 2.
  return UpgradeManager::GetData<LevelData>(ProfileLevelIndex() - 1);
}

void AddCoin(int amount) {
  // The two parts are independent: without a player the profile still gains, and without a profile
  // the tally does.
  if (SaveManager* save = SaveManager::Ins.Get()) save->Coin.SetValue(save->Coin.Value() + amount);
  if (PlayerState* state = MainState()) state->GainCoin += amount;
}

void AddDiamond(int amount) {
  if (SaveManager* save = SaveManager::Ins.Get()) save->Diamond.SetValue(save->Diamond.Value() + amount);
  if (PlayerState* state = MainState()) state->GainDiamond += amount;
}

void PlaySound(Core::Ref<Engine::AudioClip> AudioSetting::*clip) {
  // Tested first, so that AudioSetting::Ins() is reached only when the asset exists.
  if (!HasSetting<AudioSetting>() || !Zyn::Media::Audio::AudioManager::Ins()) return;
  const Core::Ref<Engine::AudioClip>& sound = AudioSetting::Ins().*clip;
  if (sound) Zyn::Media::Audio::Audio::PlayOneShot(sound, 1);
}

bool AdsRemoved() {
  Zyn::Data::Persistent::sBool removed("RemoveAds", false);
  return removed.Value();
}

Core::Vector3 PositionOf(const Engine::Transform* transform) {
  return transform ? transform->Position() : Core::Vector3::zero;
}

}  // namespace HudUtil
