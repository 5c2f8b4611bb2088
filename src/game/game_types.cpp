#include "game/game_types.h"

#include "engine/scene/component.h"
#include "game/config/level_data.h"
#include "game/config/static_data.h"
#include "game/config/upgrade_data.h"
#include "game/config/upgrade_manager.h"
#include "game/entity/layer_setting.h"
#include "game/flow/game_event.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_phase_handlers.h"
#include "game/flow/game_phase_type.h"
#include "game/flow/game_state.h"
#include "game/save/game_save_data.h"
#include "game/save/save_manager.h"
#include "gameplay/gameplay_types.h"
#include "sdk/abtest/ab_test_setting.h"
#include "ui/framework/ui_controller.h"

void RegisterGameTypes() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  Core::Type::Of<GameEvent>();
  Core::Type::Of<GamePhaseType>();
  Core::Type::Of<GameEntity>();
  Core::Type::Of<GamePhaseHandler>();
  Core::Type::Of<UIBase>();
  Core::Type::Of<UIWindow>();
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
  Core::Type::Of<ItemSpawnType>();
  Core::Type::Of<LevelData>();
  Core::Type::Of<BonusLevelData>();
  Core::Type::Of<SaveSlotData>();
  Core::Type::Of<RubbishSaveData>();
  Core::Type::Of<GameSaveData>();
  GameSaveData::RegisterJson();
  Core::Type::Of<StaticData>();
  Engine::ComponentClasses::Register<LayerSetting>();
  Engine::ComponentClasses::Register<GameState>();
  Engine::ComponentClasses::Register<GameManager>();
  Engine::ComponentClasses::Register<UpgradeManager>();
  Engine::ComponentClasses::Register<SaveManager>();
  Engine::ComponentClasses::Register<UIController>();
  Engine::ComponentClasses::Register<GameReady>();
  Engine::ComponentClasses::Register<GameStart>();
  Engine::ComponentClasses::Register<GamePlay>();
  Engine::ComponentClasses::Register<GamePause>();
  Engine::ComponentClasses::Register<GameWin>();
  Engine::ComponentClasses::Register<GameLose>();
  Engine::ComponentClasses::Register<GameEndless>();
  Engine::ComponentClasses::Register<GameReward>();
  Engine::ComponentClasses::Register<GameWorld>();
  RegisterGameplayTypes();
}
