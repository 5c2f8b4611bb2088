/*
 * Opens and closes a window or scene element as the user's player enters and leaves a station,
 * switches the camera with it, and runs the unlock show of locked stations. Init picks the locked
 * or open look and may call ScheduleUnlockShow, which waits for the gaming phase and goes on to
 * UnlockShow. Contact leads to Show and leaving to Hide, except that the bonus-level gate loads a
 * level when it is open. The saved flags behind Unlocked keep the show from being scheduled again.
 */
#include "gameplay/items/item_show_ui.h"

#include "engine/scene/time.h"
#include "extensions/schedule_extension.h"
#include "game/flow/camera_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_phase_handlers.h"
#include "game/flow/level_manager.h"
#include "game/save/game_save_data.h"
#include "game/save/save_manager.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_state.h"
#include "tween/api/movra_transforms.h"
#include "ui/framework/ui_controller.h"

namespace Movra = Zyn::Movrakit::Movra;
namespace Schedule = Zyn::Extension::ScheduleExtension;

namespace {

Engine::Transform* PlayerTransform() {
  Player* main = Player::Main();
  return main ? &main->GetTransform() : nullptr;
}

void SwitchCamera(const std::string& key, Engine::Transform* follow) {
  if (!key.empty() && CameraManager::Ins) CameraManager::Ins->Switch(key, follow);
}

bool Playing() { return GameManager::Ins && GameManager::Ins->GamePhase == GamePhaseType::Gaming; }

}  // namespace

void ItemShowUI::OnTargetEffect(Player* player) {
  if (!player || !player->State->IsPlayer) return;
  const float now = Engine::Time::RealtimeSinceStartup();
  // After an exit at 103 s, a contact at 104 is ignored and one at 105 shows, since 2 < 2 is
  // false.
  if (now - _lastShowTime < _showInterval) return;
  _lastShowTime = now;
  Show();
}

void ItemShowUI::OnTargetExit(Player* player) {
  if (!player || !player->State->IsPlayer) return;
  _lastShowTime = Engine::Time::RealtimeSinceStartup();
  if (AutoHideAfterExit) Hide();
}

void ItemShowUI::Show() {
  // It is the game player that is moved, within half a second; Hide does not move it back.
  if (PlayerPos) {
    if (Player* main = Player::Main()) {
      Movra::Position(main->GetTransform(), PlayerPos->Position(), 0.5f);
      Movra::EulerAngles(main->GetTransform(), PlayerPos->EulerAngles(), 0.5f);
    }
  }
  // Done before the UI test, so the camera switches even when there is no UIController.
  SwitchCamera(ShowCamera, PlayerTransform());
  UIController* ui = UIController::Ins.Get();
  if (!ui) return;
  GameEntity::EventArgs args;
  for (const std::string& arg : Args) args.emplace_back(arg);
  if (UIMode == ItemShowUIMode::SceneItem) {
    if (SceneItemTemplate) UISceneItemInstance = ui->ShowSceneItem(*SceneItemTemplate, SceneItemTarget.Get(), args);
  } else if (const Core::Type* window = WindowType.Type()) {
    ui->ShowWindow(*window, args);
  }
}

void ItemShowUI::Hide() {
  SwitchCamera(HideCamera, PlayerTransform());
  UIController* ui = UIController::Ins.Get();
  if (!ui) return;
  if (UIMode == ItemShowUIMode::SceneItem) {
    if (UISceneItemInstance) ui->HideSceneItem(UISceneItemInstance.Get());
  } else if (const Core::Type* window = WindowType.Type()) {
    ui->HideWindow(*window);
  }
}

bool ItemLockedBox::IsUnLock() const {
  SaveManager* save = SaveManager::Ins.Get();
  return save && save->LevelIndex.Value() >= UnlockLevel;
}

void ItemLockedBox::Init() {
  ItemShowUI::Init();
  const bool open = IsUnLock();
  if (OpenLook) OpenLook->SetActive(open);
  if (LockedLook) LockedLook->SetActive(!open);
  if (UnlockFx) UnlockFx->SetActive(false);
  SaveManager* save = SaveManager::Ins.Get();
  const int level = save ? save->LevelIndex.Value() : 1;
  // With UnlockLevel 3, level 2 keeps the locked look, level 3 runs the show once, and level 4 or
  // higher without the flag only sets it, without a show. The looks chosen above are turned back
  // to locked here so that the show has something to open.
  if (level == UnlockLevel && !Unlocked()) {
    if (LockedLook) LockedLook->SetActive(true);
    if (OpenLook) OpenLook->SetActive(false);
    ScheduleUnlockShow();
  }
  if (!Unlocked() && UnlockLevel < level) SetUnlocked();
}

void ItemLockedBox::ScheduleUnlockShow() {
  const Core::Ref<ItemLockedBox> box(this);
  // Init may run before the gaming phase, so the show waits for it; the box is tested again when
  // the show starts.
  Schedule::ExecuteWhen(
      this, [box] { UnlockShow(box); }, [] { return Playing(); });
}

void ItemLockedBox::UnlockShow(Core::Ref<ItemLockedBox> box) {
  if (!box) return;
  SwitchCamera(box->UnlockCamera(), &box->GetTransform());
  // The camera goes to the box at once, the box opens after 1 s, and the camera returns to the
  // player after 2 s. The store and daily flags are set at the opening, so a show cut off before
  // that can run again after a later Init on the same level.
  Schedule::ExecuteDelay(
      box.Get(),
      [box] {
        if (!box) return;
        SwitchCamera(box->UnlockCamera(), &box->GetTransform());
        if (box->UnlockFx) box->UnlockFx->SetActive(true);
        if (box->LockedLook) box->LockedLook->SetActive(false);
        if (box->OpenLook) box->OpenLook->SetActive(true);
        Zyn::Movrakit::TweenPlayerExtension::Play(box->UnlockAnimation.Get(), true);
        // The bonus-level gate sets its flag when it schedules the show.
        if (!dynamic_cast<ItemBonusLevel*>(box.Get())) box->SetUnlocked();
        Schedule::ExecuteDelay(
            box.Get(), [] { SwitchCamera("UpgradeArea", PlayerTransform()); }, 1);
      },
      1);
}

bool ItemBonusLevel::IsUnLock() const { return LevelManager::Ins && LevelManager::Ins->CanEnterBonusLevel(); }

void ItemBonusLevel::Init() {
  // This goes past ItemLockedBox::Init, whose UnlockLevel rule does not apply here: the gate opens
  // by IsUnLock alone.
  ItemShowUI::Init();
  const bool open = IsUnLock();
  if (OpenLook) OpenLook->SetActive(open);
  if (LockedLook) LockedLook->SetActive(!open);
  if (UnlockFx) UnlockFx->SetActive(false);
  if (open && !Unlocked()) {
    // Set before the show runs, so a later Init does not schedule it again even if this one never
    // plays. The flag does not open the gate; IsUnLock decides that each time, so the gate can be
    // locked again.
    SetUnlocked();
    if (LockedLook) LockedLook->SetActive(true);
    if (OpenLook) OpenLook->SetActive(false);
    ScheduleUnlockShow();
  }
}

void ItemBonusLevel::OnTargetEffect(Player* player) {
  (void)player;
  // Asked afresh at each contact, so the look set in Init does not decide what happens.
  if (!IsUnLock()) {
    Show();
    return;
  }
  // The level load is handed over as a callback, so the routine starts it rather than this contact
  // directly.
  StartRoutine(GameWin::FinishGameCo([] {
    // The bonus level replaces the level in progress, whose snapshot would otherwise bring it back.
    GameSaveData::Clear();
    if (LevelManager* levels = LevelManager::Ins.Get(); levels && SaveManager::Ins)
      levels->LevelStartLoading(SaveManager::Ins->BonusLevelIndex.Value(), true);
  }));
}

// Without a SaveManager the flag reads as not seen and SetUnlocked does nothing; the store and
// daily pairs below work the same way.
bool ItemBonusLevel::Unlocked() const { return SaveManager::Ins && SaveManager::Ins->UnlockBonusLevel.Value(); }
void ItemBonusLevel::SetUnlocked() {
  if (SaveManager::Ins) SaveManager::Ins->UnlockBonusLevel.SetValue(true);
}

bool ItemStoreBox::Unlocked() const { return SaveManager::Ins && SaveManager::Ins->UnlockStore.Value(); }
void ItemStoreBox::SetUnlocked() {
  if (SaveManager::Ins) SaveManager::Ins->UnlockStore.SetValue(true);
}
bool ItemDaily::Unlocked() const { return SaveManager::Ins && SaveManager::Ins->UnlockDaily.Value(); }
void ItemDaily::SetUnlocked() {
  if (SaveManager::Ins) SaveManager::Ins->UnlockDaily.SetValue(true);
}

void Describe(Core::TypeBuilder<ItemShowUI>& type) {
  type.Name("ItemShowUI")
      .Module("Game")
      .Base<ItemBase>()
      .Field("UIMode", &ItemShowUI::UIMode)
      .Field("WindowType", &ItemShowUI::WindowType)
      .Field("AutoHideAfterExit", &ItemShowUI::AutoHideAfterExit)
      .Field("Args", &ItemShowUI::Args)
      .Field("PlayerPos", &ItemShowUI::PlayerPos)
      .Field("SceneItemTemplate", &ItemShowUI::SceneItemTemplate)
      .Field("SceneItemTarget", &ItemShowUI::SceneItemTarget)
      .Field("ShowCamera", &ItemShowUI::ShowCamera)
      .Field("HideCamera", &ItemShowUI::HideCamera);
}
void Describe(Core::TypeBuilder<ItemUpgrade>& type) { type.Name("ItemUpgrade").Module("Game").Base<ItemShowUI>(); }
// OpenLook and LockedLook are not registered here; each derived box registers them under its own
// names, such as Store and StoreLocked.
void Describe(Core::TypeBuilder<ItemLockedBox>& type) {
  type.Name("ItemLockedBox")
      .Module("Game")
      .Base<ItemShowUI>()
      .Field("UnlockLevel", &ItemLockedBox::UnlockLevel)
      .Field("UnlockFx", &ItemLockedBox::UnlockFx)
      .Field("UnlockAnimation", &ItemLockedBox::UnlockAnimation);
}
void Describe(Core::TypeBuilder<ItemStoreBox>& type) {
  type.Name("ItemStoreBox")
      .Module("Game")
      .Base<ItemLockedBox>()
      .Field("Store", &ItemStoreBox::OpenLook)
      .Field("StoreLocked", &ItemStoreBox::LockedLook);
}
void Describe(Core::TypeBuilder<ItemDaily>& type) {
  type.Name("ItemDaily")
      .Module("Game")
      .Base<ItemLockedBox>()
      .Field("Daily", &ItemDaily::OpenLook)
      .Field("DailyLocked", &ItemDaily::LockedLook);
}
void Describe(Core::TypeBuilder<ItemBonusLevel>& type) {
  type.Name("ItemBonusLevel")
      .Module("Game")
      .Base<ItemLockedBox>()
      .Field("BonusLevel", &ItemBonusLevel::OpenLook)
      .Field("BonusLevelLocked", &ItemBonusLevel::LockedLook);
}
