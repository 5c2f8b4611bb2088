/*
 * Ties the stored profile to the running scene: it listens to the wallet, applies the sound and
 * vibration switches and words the notice about a damaged store. OnCreate attaches the two wallet
 * handlers and OnDestroy detaches them. OnEnable postpones its work by a frame through a guarded
 * reference to the manager. The wallet handlers compare each new value with the last one seen and
 * pass the difference to Report.
 */
#include "game/save/save_manager.h"

#include <string>

#include "core/time/date_time.h"
#include "core/type_builder.h"
#include "engine/system/preferences.h"
#include "extensions/schedule_extension.h"
#include "game/config/upgrade_data.h"
#include "runtime/audio/audio.h"
#include "runtime/audio/audio_manager.h"
#include "sdk/platform/vibration_controller.h"
#include "sdk/telemetry/t_log.h"
#include "ui/common/pello_sdk.h"

namespace {

// Kept outside the manager, so a manager created again in the same run does not repeat the notice.
bool recoveryTold = false;

// Spending 50 sends "add_if" 0 and "number" -50. The callers filter out a difference of zero.
void Report(const char* eventName, int32_t diff) {
  TLog::Add("path_asset", eventName,
            {Core::Any(std::string("add_if")), Core::Any(std::string(diff >= 1 ? "1" : "0")),
             Core::Any(std::string("number")), Core::Any(std::to_string(diff))});
}

}  // namespace

SaveManager::SaveManager() : RegisterTime("RegisterTime", Core::DateTime::Now()) {}

void SaveManager::OnCreate() {
  GameEntityOf<SaveManager>::OnCreate();
  ++LaunchTime;
  coinHandler_ = Core::ActionOf<int32_t>(this, &SaveManager::OnCoinValueChange);
  diamondHandler_ = Core::ActionOf<int32_t>(this, &SaveManager::OnDiamondValueChange);
  // The handlers are kept as members so that OnDestroy can remove the same delegates it finds
  // here.
  Coin.SetOnChangeValue(Coin.OnChangeValue() += coinHandler_);
  Diamond.SetOnChangeValue(Diamond.OnChangeValue() += diamondHandler_);
  Drevik::Ollivan::Vibration::VibrationController::EnableVibrate = EnableVibrate.Value();
}

void SaveManager::OnDestroy() {
  Coin.SetOnChangeValue(Coin.OnChangeValue() -= coinHandler_);
  Diamond.SetOnChangeValue(Diamond.OnChangeValue() -= diamondHandler_);
  GameEntityOf<SaveManager>::OnDestroy();
}

void SaveManager::OnEnable() {
  GameEntityOf<SaveManager>::OnEnable();
  // A frame later, so that the audio manager of the same scene is up whatever the order of creation.
  Core::Ref<SaveManager> self(this);
  Zyn::Extension::ScheduleExtension::ExecuteNextFrame(this, [self] {
    if (!self) return;
    // A frame later too, so that the scene the toast goes to is whole.
    if (const std::optional<std::string> notice = self->TakeRecoveryNotice()) {
      Log(*notice);
      PelloSDK::ShowToastText(*notice, 5);
    }
    // Comes after the notice, so a scene without an audio manager still shows the toast.
    if (!Zyn::Media::Audio::AudioManager::Ins()) return;
    Zyn::Media::Audio::Audio::SetVolume(Zyn::Media::Audio::AudioGroupType::Master,
                                        self->EnableSound.Value() ? 1.0f : 0.0f);
  });
}

std::optional<std::string> SaveManager::TakeRecoveryNotice() {
  // A store that is not open yet leaves the flag unset, so a later enable can still give the
  // notice.
  if (recoveryTold || !Engine::Preferences::IsOpen()) return std::nullopt;
  const Engine::PreferenceStore::Start start = Engine::Preferences::Store().HowStarted();
  if (start == Engine::PreferenceStore::Start::Intact) return std::nullopt;
  recoveryTold = true;
  if (start == Engine::PreferenceStore::Start::Emptied) return std::string("存档已损坏，无法恢复，进度从头开始");
  return "存档已损坏，已恢复最近的备份：第" + std::to_string(LevelIndex.Value()) + "关，金币" +
         std::to_string(Coin.Value());
}

void SaveManager::OnCoinValueChange(int32_t value) {
  Log("SaveManager OnCoinValueChange: " + std::to_string(value));
  const int32_t diff = value - mLastCoinValue;
  // The first change merely sets the baseline: 100 as the first value reports nothing, and 130
  // after it reports 30.
  if (mLastCoinValue != -1 && diff != 0) Report("get_coin", diff);
  mLastCoinValue = value;
}

void SaveManager::OnDiamondValueChange(int32_t value) {
  Log("SaveManager OnDiamondValueChange: " + std::to_string(value));
  const int32_t diff = value - mLastDiamondValue;
  if (mLastDiamondValue != -1 && diff != 0) Report("get_diamond", diff);
  mLastDiamondValue = value;
}

void Describe(Core::TypeBuilder<SaveManager>& type) {
  type.Name("SaveManager")
      .Module("Game")
      .Base<GameEntity>()
      .Field("mLastDiamondValue", &SaveManager::mLastDiamondValue)
      .Field("mLastCoinValue", &SaveManager::mLastCoinValue);
}
void Describe(Core::TypeBuilder<SaveSlotData>& type) { type.Name("SaveSlotData").Module("Game"); }
