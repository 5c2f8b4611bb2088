/*
 * Writes a small content tree into the engine's data folder, makes it the resource root and builds
 * two object trees on top of it, first the windows and then the managers. Each of the two is
 * switched off while its components are added and wired, and switched on as a whole at the end. A
 * test constructs the scene after its engine, lets frames or seconds pass and reads the outcome
 * through the public pointers. Those pointers are borrowed from components in the scene and own
 * nothing.
 */
#pragma once

// A game that loads real levels for the level-flow windows' tests: two level rows of one small template (120 pieces
// in its first area, made 50 a loading step), the managers and phases, and a window controller with the heads-up
// display, the loading, win, lose and world-map windows, built in code with only the parts the tests read.

#include <string>

#include "engine/assets/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/config/upgrade_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_phase_handlers.h"
#include "game/flow/level_manager.h"
#include "game/game_types.h"
#include "game/level/land_area.h"
#include "game/level/level.h"
#include "game/save/save_manager.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"
#include "tween/register_types.h"
#include "ui/flow/ui_loading.h"
#include "ui/flow/ui_win.h"
#include "ui/flow/ui_world.h"
#include "ui/framework/ui_controller.h"
#include "ui/hud/ui_game.h"

namespace Testing {

class LevelFlowScene {
 public:
  // `abGroups` is the A/B group list of the settings, in YAML.
  explicit LevelFlowScene(TestEngine& engine, const std::string& abGroups = "[]") {
    // The content files name their classes as text, such as "class: Level", so the types are
    // registered before anything is loaded from them.
    Zyn::Runtime::RegisterTypes();
    Zyn::Movrakit::RegisterTypes();
    RegisterGameTypes();
    const auto& folder = engine.DataFolder();
    // The text is pasted into the file as it is, so it must be a YAML list that fits after the
    // key. The default "[]" sets up no group.
    folder.Write("content/Setting/ABTestSetting.yaml", "class: ABTestSetting\nGroupList: " + abGroups + "\n");
    folder.Write("content/Setting/GeneralSetting.yaml",
                 "class: GeneralSetting\nRubbishSpawnPosRandom: 0\nRubbishTemplate: {template: Rubbish/Piece}\n");
    folder.Write("content/Rubbish/Piece.yaml", "components: [{class: Rubbish}]\n");
    folder.Write("content/Rubbish/Look.yaml", "components: []\n");
    folder.Write("content/Rubbish/Set.yaml", "class: RubbishSetting\nRubbishList: [{template: Rubbish/Look}]\n");
    folder.Write("content/Setting/AudioSetting.yaml", "class: AudioSetting\n");
    folder.Write("content/Setting/EnvironmentSetting.yaml", "class: EnvironmentSetting\n");
    // Both rows share one prefab, so tests tell the levels apart by LevelIndex and not by content.
    // The win test relies on the cost: 5.9 is cut to 5, and three money objects pay 15.
    folder.Write("content/Config/LevelData.csv", "ID,Value,Cost,Prefab\n1,0,5.9,Levels/Field\n2,0,5.9,Levels/Field\n");
    folder.Write("content/Config/BonusLevelData.csv", "ID,Value,Cost,Prefab\n1,2,5.9,Levels/Field\n");
    // With 120 pieces asked for and 50 made a step there are two whole steps, and 100 is the count
    // the tests expect from Pieces().
    folder.Write("content/Levels/Field.yaml",
                 "components:\n"
                 "  - class: Level\n"
                 "    RecycleTarget: [10, 20, 30]\n"
                 "    AreaDatas: [{InitCount: 120, RubbishSetting: Rubbish/Set}]\n"
                 "    LandArea: Land\n"
                 "children:\n"
                 "  - name: Land\n"
                 "    components: [{class: LandArea}]\n");
    Engine::Resources::SetRoot(folder.Path() + "/content");
    Engine::SceneObject& ui = Engine::SceneObject::CreateWith<Engine::RectTransform>("UI");
    ui.SetActive(false);
    hud = &Window("UIGame", ui).AddComponent<UIGame>();
    Engine::SceneObject& loadingObject = Window("UILoading", ui);
    loading = &loadingObject.AddComponent<UILoading>();
    // The bar is wired while the tree is still off, so the loading window never runs active
    // without it.
    loading->Progress = &loadingObject.AddComponent<Engine::Image>();
    win = &Window("UIWin", ui).AddComponent<UIWin>();
    lose = &Window("UILose", ui).AddComponent<UILose>();
    world = &Window("UIWorld", ui).AddComponent<UIWorld>();
    controller = &ui.AddComponent<UIController>();
    // Switched on only after the last window is attached, so the controller starts with all five
    // below it.
    ui.SetActive(true);

    Engine::SceneObject& root = Engine::SceneObject::Create("Managers");
    root.SetActive(false);
    save = &root.AddComponent<SaveManager>();
    root.AddComponent<UpgradeManager>();
    levels = &root.AddComponent<LevelManager>();
    root.AddComponent<GameState>();
    Engine::SceneObject& phases = Engine::SceneObject::Create("PhaseHandler");
    phases.AddComponent<GameReady>();
    phases.AddComponent<GameStart>();
    phases.AddComponent<GamePlay>();
    phases.AddComponent<GameWin>();
    phases.AddComponent<GameLose>();
    phases.AddComponent<GameWorld>();
    game = &root.AddComponent<GameManager>();
    // Set before the managers are switched on, so the game manager already has its phase handlers
    // when it starts.
    game->PhaseHandler = &phases.GetTransform();
    root.SetActive(true);
  }

  // Makes a bare object with a RectTransform below the parent. The caller adds the window
  // component itself.
  static Engine::SceneObject& Window(const std::string& name, Engine::SceneObject& parent) {
    Engine::SceneObject& object = Engine::SceneObject::CreateWith<Engine::RectTransform>(name);
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    return object;
  }

  // Gives 0 while no level or no land area exists, so a 0 alone does not tell an empty field from
  // a level that is not there yet.
  int Pieces() const {
    const Level* level = levels->Level.Get();
    return level && level->LandArea ? int(level->LandArea->RubbishList.size()) : 0;
  }

  UIController* controller = nullptr;
  UIGame* hud = nullptr;
  UILoading* loading = nullptr;
  UIWin* win = nullptr;
  UILose* lose = nullptr;
  UIWorld* world = nullptr;
  SaveManager* save = nullptr;
  LevelManager* levels = nullptr;
  GameManager* game = nullptr;
};

}  // namespace Testing
