/*
 * Fills the name-based type registry from one list, so that content can refer to the game's
 * classes and lookups by name can find them. The tween, SDK and ads packages register first, then
 * plain data, enumerations, guide conditions and buffs through Core::Type::Of, then scene
 * components through Engine::ComponentClasses. The gameplay and interface groups come last,
 * through functions of their own. A static flag makes the whole pass run once per process.
 */
#include "game/game_types.h"

#include "ads/ads_types.h"
#include "engine/scene/component.h"
#include "game/config/level_data.h"
#include "game/config/static_data.h"
#include "game/config/upgrade_data.h"
#include "game/config/upgrade_manager.h"
#include "game/entity/layer_contacts.h"
#include "game/entity/layer_setting.h"
#include "game/flow/camera_manager.h"
#include "game/flow/game_event.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_phase_handlers.h"
#include "game/flow/game_phase_type.h"
#include "game/flow/game_settings.h"
#include "game/flow/game_state.h"
#include "game/flow/level_manager.h"
#include "game/guide/guide.h"
#include "game/level/land_area.h"
#include "game/level/level.h"
#include "game/level/level_block.h"
#include "game/level/level_path.h"
#include "game/level/path_follower.h"
#include "game/level/upgrade_area.h"
#include "game/level/world_area.h"
#include "game/save/game_save_data.h"
#include "game/save/save_manager.h"
#include "game/upgrade/buff.h"
#include "gameplay/gameplay_types.h"
#include "sdk/abtest/ab_test_setting.h"
#include "sdk/sdk_types.h"
#include "tween/register_types.h"
#include "ui/ui_types.h"

// A new class needs two things: a Describe overload that gives its name and fields, as in
// guide_condition.cpp, and a line here. GuideExistMoney, for example, describes its field "Value"
// there and is listed below.
void RegisterGameTypes() {
  static bool registered = false;
  if (registered) return;
  // The flag is set before the work starts, so a nested call returns at once instead of recursing.
  // It is a plain bool without a lock: a second thread could return while the list is still being
  // filled, so keep the call on one thread.
  registered = true;
  // The content names the tween package's classes (its settings asset among them).
  Zyn::Movrakit::RegisterTypes();
  Zyn::SDK::RegisterTypes();
  RegisterAdsTypes();
  Core::Type::Of<GameEvent>();
  Core::Type::Of<GamePhaseType>();
  Core::Type::Of<GameEntity>();
  Core::Type::Of<GamePhaseHandler>();
  Core::Type::Of<ABTestSetting>();
  Core::Type::Of<UpgradeData>();
  Core::Type::Of<CostUpgradeData>();
  Core::Type::Of<CapacityData>();
  Core::Type::Of<MoveSpeedData>();
  Core::Type::Of<RotateSpeedData>();
  Core::Type::Of<PickupRangeData>();
  Core::Type::Of<IncomeData>();
  Core::Type::Of<TransporterCapacityData>();
  Core::Type::Of<TransporterMoveSpeedData>();
  Core::Type::Of<BoxData>();
  Core::Type::Of<ItemSpawnType>();
  // Level::Init asks UpgradeManager for rows of these two types, BonusLevelData for a bonus level
  // and LevelData for the others.
  Core::Type::Of<LevelData>();
  Core::Type::Of<BonusLevelData>();
  Core::Type::Of<SaveSlotData>();
  Core::Type::Of<RubbishSaveData>();
  Core::Type::Of<GameSaveData>();
  // The save data has a JSON registration besides its type description; it runs once the three
  // save types above are described.
  GameSaveData::RegisterJson();
  Core::Type::Of<StaticData>();
  Core::Type::Of<LevelAreaData>();
  Core::Type::Of<LevelEnvironmentData>();
  Core::Type::Of<CameraData>();
  Core::Type::Of<BuffItemData>();
  Core::Type::Of<EnvironmentData>();
  Core::Type::Of<GeneralSetting>();
  Core::Type::Of<EnvironmentSetting>();
  Core::Type::Of<AudioSetting>();
  // Registers GuideCondition as a pointer base, which the shared_ptr condition lists of Guide need
  // in order to hold derived classes. The concrete conditions that follow each name it as their
  // base.
  RegisterGuideConditions();
  Core::Type::Of<GuideTrue>();
  Core::Type::Of<GuideFalse>();
  Core::Type::Of<GuideCompleteGuide>();
  Core::Type::Of<GuideOnShow>();
  Core::Type::Of<GuideHasMoved>();
  Core::Type::Of<GuideCanRecycle>();
  Core::Type::Of<GuideCanUpgrade>();
  Core::Type::Of<GuideExistMoney>();
  Core::Type::Of<GuideLevelPass>();
  Core::Type::Of<GuidePlayerCanMove>();
  Core::Type::Of<GuideReachTruck>();
  Core::Type::Of<GuideShowUIGame>();
  Core::Type::Of<GuideAfterAllCleaned>();
  Core::Type::Of<BuffBase>();
  Core::Type::Of<BuffUpgradeBase>();
  Core::Type::Of<BuffInvincible>();
  Core::Type::Of<BuffShift>();
  Core::Type::Of<BuffMaxBrush>();
  Core::Type::Of<BuffMaxCapacity>();
  Core::Type::Of<BuffMaxMoveSpeed>();
  Core::Type::Of<BuffMaxPickupRange>();
  Core::Type::Of<BuffMaxRotateSpeed>();
  Core::Type::Of<BuffMoreIncome>();
  Core::Type::Of<LayerContactRule>();
  // From here on the classes are components that sit on scene objects, so they go to the component
  // registry instead of being described through Type::Of alone.
  Engine::ComponentClasses::Register<LayerSetting>();
  Engine::ComponentClasses::Register<LayerContacts>();
  Engine::ComponentClasses::Register<GameState>();
  Engine::ComponentClasses::Register<GameManager>();
  Engine::ComponentClasses::Register<UpgradeManager>();
  Engine::ComponentClasses::Register<SaveManager>();
  Engine::ComponentClasses::Register<GameReady>();
  Engine::ComponentClasses::Register<GameStart>();
  Engine::ComponentClasses::Register<GamePlay>();
  Engine::ComponentClasses::Register<GamePause>();
  Engine::ComponentClasses::Register<GameWin>();
  Engine::ComponentClasses::Register<GameLose>();
  Engine::ComponentClasses::Register<GameEndless>();
  Engine::ComponentClasses::Register<GameReward>();
  Engine::ComponentClasses::Register<GameWorld>();
  Engine::ComponentClasses::Register<LevelManager>();
  Engine::ComponentClasses::Register<CameraManager>();
  Engine::ComponentClasses::Register<Level>();
  Engine::ComponentClasses::Register<LandArea>();
  Engine::ComponentClasses::Register<UpgradeArea>();
  Engine::ComponentClasses::Register<WaterScroll>();
  Engine::ComponentClasses::Register<LevelBlock>();
  Engine::ComponentClasses::Register<LevelPathLine>();
  Engine::ComponentClasses::Register<LevelPathSpline>();
  Engine::ComponentClasses::Register<PathFollower>();
  Engine::ComponentClasses::Register<Guide>();
  Engine::ComponentClasses::Register<SceneLevelItem>();
  Engine::ComponentClasses::Register<WorldBlock>();
  Engine::ComponentClasses::Register<WorldArea>();
  // These two groups keep their own lists; a gameplay or interface class is added there, not here.
  RegisterGameplayTypes();
  RegisterUiTypes();
}
