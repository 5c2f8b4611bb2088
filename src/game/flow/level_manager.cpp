/*
 * Takes the game from one level to the next and answers questions about level records and bonus
 * levels. NextLevelCo drives a load: it settles which level to build, calls LevelStart to build it
 * in one go, registers the jobs that fill it, waits for them over many frames and then enters
 * GameStart. An exception while building or registering goes to LevelFailed, which ends in the
 * world map instead. Level, loading_ and the shared LoadingQueue carry the state between these
 * steps, so their order matters.
 */
#include "game/flow/level_manager.h"

#include <memory>

#include "core/type_builder.h"
#include "engine/assets/content_error.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/routines/waits.h"
#include "engine/scene/scene_object.h"
#include "engine/system/log.h"
#include "game/config/level_data.h"
#include "game/config/upgrade_manager.h"
#include "game/flow/camera_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_phase_handlers.h"
#include "game/flow/game_settings.h"
#include "game/flow/loading_phase.h"
#include "game/level/land_area.h"
#include "game/level/level.h"
#include "game/level/upgrade_area.h"
#include "game/save/game_save_data.h"
#include "game/save/save_manager.h"
#include "runtime/pool/entity_pool.h"
#include "sdk/abtest/ab_test_setting.h"
#include "tween/api/movra_transforms.h"
#include "tween/engine/ease_type.h"
#include "ui/common/pello_sdk.h"
#include "ui/flow/ui_loading.h"
#include "ui/flow/ui_world.h"
#include "ui/framework/ui_controller.h"
#include "util/markup/markup_util.h"

namespace {

namespace Movra = Zyn::Movrakit::Movra;

// Slides the transform from `from` to `to` in world space over one second; the flag turns true when it ends.
std::shared_ptr<bool> Slide(Engine::Transform& transform, Core::Vector3 from, Core::Vector3 to, int ease) {
  // The flag is shared by the tween's callback and the waiting routine, so the callback still has
  // a valid target if the routine is stopped first.
  auto done = std::make_shared<bool>(false);
  // Placing the transform at once avoids showing it at its old position before the tween's first
  // update.
  transform.SetPosition(from);
  Movra::Position(transform, from, to, 1, Zyn::Movrakit::SpaceMode::World).SetEase(ease).SetOnStop(Core::Action([done] {
    *done = true;
  }));
  return done;
}

void LogYellow(const std::string& text) {
  GameEntity::Log(Zyn::UI::Markup::MarkupUtil::Create(text, {Zyn::UI::Markup::MarkupUtil::Yellow}));
}

}  // namespace

void LevelManager::LevelStartLoading(int levelIndex, bool isBonusLevel) {
  StartRoutine(NextLevelCo(Core::Ref<LevelManager>(this), levelIndex, isBonusLevel));
}

void LevelManager::SetWaterSpeed(bool loading) {
  const ::Level* level = Level.Get();
  ::UpgradeArea* area = level ? level->UpgradeArea.Get() : nullptr;
  // Does nothing without a level or an upgrade area, so callers need not check.
  if (area) area->SetWaterSpeed(loading ? area->WaterLoadingSpeed : area->WaterNormalSpeed);
}

void LevelManager::SwitchLoadingCamera() {
  if (CameraManager* cameras = CameraManager::Ins.Get()) cameras->Switch("Loading", Level ? Level->Trans : nullptr);
}

// The routine is static and reaches the manager through its own Ref parameter, which lives in the
// coroutine frame across the yields.
Engine::Routine LevelManager::NextLevelCo(Core::Ref<LevelManager> manager, int levelIndex, bool isBonusLevel) {
  manager->loading_ = true;
  manager->LoadingLevelIndex = levelIndex;
  manager->LoadingBonusLevel = isBonusLevel;
  if (UIController* ui = UIController::Ins.Get()) ui->ShowWindow<UILoading>();
  // On the first load no level is running, so the slide-out and its wait are skipped.
  if (::Level* running = manager->Level.Get()) {
    manager->SetWaterSpeed(true);
    manager->SwitchLoadingCamera();
    if (::LandArea* land = running->LandArea.Get()) {
      std::shared_ptr<bool> out = Slide(*land->Trans, {}, {-SlideDistance, 0, 0}, Zyn::Movrakit::EaseType::OutQuad);
      while (!*out) co_yield nullptr;
    }
  }
  // StartLoading does not remove the jobs it runs, so the queue is emptied before new ones are
  // registered; otherwise the jobs of the previous load would run again.
  LoadingQueue::Shared().Clear();

  std::shared_ptr<GameSaveData> snapshot = GameSaveData::Load();
  // Both conditions are needed. If level 7 is requested while a snapshot of level 4 exists and the
  // flag is on, level 4 is loaded and the numbers kept on the manager change with it.
  const bool fromSnapshot = snapshot && ABTestSetting::Ins().LevelSave();
  if (fromSnapshot) {
    levelIndex = snapshot->LevelIndex;
    isBonusLevel = snapshot->IsBonusLevel;
    manager->LoadingLevelIndex = levelIndex;
    manager->LoadingBonusLevel = isBonusLevel;
  }
  // Looked up after the override, so that the level really being loaded is unlocked and stamped,
  // not the requested one.
  LevelInfo& info = manager->GetInfo(levelIndex, isBonusLevel);
  info.Lock->SetValue(false);
  info.LastEnterTime->SetDateTimeValue(Core::DateTime::Now());

  bool failed = false;
  try {
    // The level must stand before jobs are registered, because GameReady's registration walks the
    // spawn areas of the running level.
    manager->LevelStart(levelIndex, isBonusLevel);
    if (fromSnapshot) {
      LogYellow("Load form save data");
      GameSaveData::RegisterGameLoading();
    } else {
      LogYellow("Load new level");
      Game().Get<GameReady>().RegisterGameLoading();
    }
  } catch (const std::exception& error) {
    manager->LevelFailed(levelIndex, isBonusLevel, error, fromSnapshot);
    failed = true;
  }
  if (failed) co_return;

  // The level start hid every window; the loading scene covers the new island until it stands whole in its place.
  if (UIController* ui = UIController::Ins.Get()) ui->ShowWindow<UILoading>();
  ::Level& level = Core::Require(manager->Level.Get());
  ::LandArea* land = level.LandArea.Get();
  // The land area waits aside while the jobs run, at the very point where the slide-in starts, so
  // it does not jump.
  if (land) land->SetPosition({SlideDistance, 0, 0});
  // Switched again because the earlier call aimed at the previous level's transform.
  manager->SwitchLoadingCamera();
  manager->SetWaterSpeed(true);

  // The routine waits on this flag alone, so whoever runs the jobs has to call done, even when
  // there are none.
  auto loaded = std::make_shared<bool>(false);
  Core::Action done([loaded] { *loaded = true; });
  if (UILoading* window = UILoading::Ins.Get()) {
    window->StartLoading(done);
  } else {
    // Without a loading window the manager hosts the queue itself, and the level still gets
    // filled.
    LoadingQueue::Shared().StartLoading(*manager, done);
  }
  while (!*loaded) co_yield nullptr;

  manager->SwitchLoadingCamera();
  if (land) {
    std::shared_ptr<bool> in = Slide(*land->Trans, {SlideDistance, 0, 0}, {}, Zyn::Movrakit::EaseType::InQuad);
    while (!*in) co_yield nullptr;
  }
  manager->SetWaterSpeed(false);
  // Cleared before the Start phase, so that code run by entering it already sees IsLoading as
  // false.
  manager->loading_ = false;
  if (UIController* ui = UIController::Ins.Get()) ui->HideWindow<UILoading>();
  Game().Enter<GameStart>();
}

void LevelManager::LevelFailed(int levelIndex, bool isBonusLevel, const std::exception& error, bool fromSnapshot) {
  const std::string level = (isBonusLevel ? "bonus level " : "level ") + std::to_string(levelIndex);
  const auto* content = dynamic_cast<const Engine::ContentError*>(&error);
  // Where the fault is, for the player: the file and line of a content fault, else what went wrong.
  std::string where = error.what();
  if (content && !content->File().empty()) {
    where = content->File() + (content->Line() > 0 ? ":" + std::to_string(content->Line()) : std::string());
  }
  Engine::Log::Error("the " + level + " cannot be played: " + Core::ToString(error));
  // A snapshot of the level would only bring the fault back at the next load.
  if (fromSnapshot) GameSaveData::Clear();
  // Jobs registered before the exception would otherwise stay queued for a level that is given up.
  LoadingQueue::Shared().Clear();
  Level = nullptr;
  // The routine returns early after a failure and never reaches its own reset of this flag.
  loading_ = false;
  PelloSDK::ShowToastText("关卡内容有误，无法进入：" + where, 5);
  Game().Enter<GameWorld>();
  if (UIController* ui = UIController::Ins.Get()) {
    ui->HideWindow<UILoading>();
    ui->ShowWindow<UIWorld>();
  }
}

void LevelManager::LevelStart(int levelIndex, bool isBonusLevel) {
  if (UIController* ui = UIController::Ins.Get()) ui->HideAllWindow();
  // Everything spawned goes back before the new level is taken from the pool, so nothing of the
  // old level remains in the new one.
  for (Zyn::Pool::EntityPool* pool : {RubbishPool(), GamePool(), EffectPool()}) {
    if (pool) pool->DeSpawnAll();
  }
  Level = nullptr;
  // Levels count from 1 and table rows from 0, so level 1 reads row 0.
  LevelData* row = isBonusLevel ? UpgradeManager::GetData<BonusLevelData>(levelIndex - 1)
                                : UpgradeManager::GetData<LevelData>(levelIndex - 1);
  LevelStart(levelIndex, isBonusLevel, Core::Require(row).PrefabObject(), row);
}

void LevelManager::LevelStart(int levelIndex, bool isBonusLevel, const Core::Ref<Engine::SceneObject>& levelTemplate,
                              LevelData* levelData) {
  Zyn::Pool::EntityPool& pool = Core::Require(GamePool());
  ::Level* level = pool.Spawn<::Level>(levelTemplate, nullptr, {});
  Core::Require(level).Trans->SetParent(nullptr, true);
  level->SetPosition({});
  Level = Core::Ref<::Level>(level);
  // A reused level comes back with its land area where the last slide-out left it; its items are placed relative
  // to it, so it starts from the origin.
  if (::LandArea* land = level->LandArea.Get()) land->SetPosition({});
  level->Init(levelIndex, isBonusLevel);
  if (levelData) {
    // The table's speeds replace those of the template. Areas beyond AreaSpeedSlots keep their
    // own, as do all areas when levelData is null.
    for (size_t i = 0; i < level->AreaDatas.size() && i < size_t(LevelData::AreaSpeedSlots); ++i) {
      level->AreaDatas[i].RequireSpeed = levelData->RequireSpeed(int(i));
      level->AreaDatas[i].LimitedSpeed = levelData->LimitedSpeed(int(i));
    }
  }
  InitEnvironment();
  // Init comes before the Ready phase is entered, so the phase handler starts from a reset game
  // manager.
  Game().Init();
  Game().Enter<GameReady>();
}

void LevelManager::InitEnvironment() {
  if (Engine::SceneObject* background = Background.Get()) {
    if (Zyn::Pool::EntityPool* pool = GamePool()) pool->DeSpawn(background);
    Background = nullptr;
  }
  std::shared_ptr<EnvironmentSetting> setting = GetSetting<EnvironmentSetting>();
  const EnvironmentData* environment = setting->CurrentEnvironment();
  // Without an environment the fog, sky and road keep their previous look, while the old
  // background is already gone.
  if (!environment) return;
  Engine::RenderSettings::fogColor = environment->FogColor;
  Engine::RenderSettings::skybox = environment->Skybox;
  for (Engine::SceneObject* road : Engine::SceneObject::FindAllWithTag(RoadTag)) {
    if (Engine::Renderer* renderer = road->GetComponent<Engine::Renderer>()) {
      // The road material replaces the renderer's whole material list, not just its first entry.
      renderer->SetSharedMaterials({environment->RoadMat});
    }
  }
  if (environment->Background) {
    if (Zyn::Pool::EntityPool* pool = GamePool()) {
      Background = Core::Ref<Engine::SceneObject>(&pool->Spawn(environment->Background));
    }
  }
}

LevelInfo& LevelManager::GetInfo(int levelIndex, bool isBonusLevel) {
  // Main and bonus levels are numbered separately, so level 3 and bonus level 3 need different
  // maps.
  auto& records = isBonusLevel ? BonusLevelInfoDic : LevelInfoDic;
  // The lookup inserts an empty pointer for a new number, filled on the next line. Records are
  // held by pointer and not erased here, so returned references stay valid as the map grows.
  std::unique_ptr<LevelInfo>& record = records[levelIndex];
  if (!record) record = std::make_unique<LevelInfo>(levelIndex, isBonusLevel);
  return *record;
}

LevelInfo& LevelManager::CurrentBonusLevelInfo() { return GetInfo(Save().BonusLevelIndex.Value(), true); }

BonusLevelData* LevelManager::CurrentBonusLevelData() const {
  return UpgradeManager::GetData<BonusLevelData>(Save().BonusLevelIndex.Value() - 1);
}

int LevelManager::NextBonusLevelIndex() const {
  // With ten rows, bonus level 10 is the last: 10 < 10 is false and row 9 is read, while 10 < 11
  // gives -1.
  if (UpgradeManager::GetInfo<BonusLevelData>().Count() < Save().BonusLevelIndex.Value()) return -1;
  const BonusLevelData* row = CurrentBonusLevelData();
  return row ? row->IntValue() : -1;
}

bool LevelManager::CanEnterBonusLevel() {
  const int opensAt = NextBonusLevelIndex();
  // The first test must come first: it rejects -1, which any level number would satisfy in the
  // last test, and avoids creating a record for a bonus level outside the table. A bonus level
  // opening at 8 can be entered from level 8 on, until it has a star.
  return opensAt > 0 && CurrentBonusLevelInfo().Star->Value() < 1 && Save().LevelIndex.Value() >= opensAt;
}

void Describe(Core::TypeBuilder<LevelManager>& type) {
  type.Name("LevelManager")
      .Module("Game")
      .Base<GameEntity>()
      .Field("RoadTag", &LevelManager::RoadTag)
      .Method("LevelStartLoading", &LevelManager::LevelStartLoading);
}
