#pragma once

// One-click cheats for the developer, bound to the test buttons of the game scene, and the level-end flower test:
// the rubbish goes, flowers grow over every vertex of the level's areas, nearest the origin first, and the level is
// won once the last one had time to grow. While the flower test runs the player ignores a win. The scene's single
// instance is Ins. Main thread only.

#include <vector>

#include "core/maths/curve.h"
#include "core/maths/vector3.h"
#include "game/entity/game_entity.h"

class TestManager : public GameEntityOf<TestManager> {
 public:
  std::vector<Core::Ref<Engine::SceneObject>> FlowerList;
  Core::AnimationCurve FlowerCurve;
  /// Extra delay per flower in planting order, in seconds.
  float FlowerInterval = 0.02f;
  /// Largest random offset of a flower on each axis.
  float FlowerRandPos = 0.5f;
  float FlowerScale = 1;
  bool IsFlowerTesting = false;
  /// The card of test buttons that ToggleTools shows and hides, and the dialog and test screen that OpenDebugDialog
  /// and OpenHomeScreen make.
  Core::Ref<Engine::SceneObject> Tools;
  Core::Ref<Engine::SceneObject> DebugDialogTemplate;
  Core::Ref<Engine::SceneObject> HomeScreenTemplate;

  /// The true while the scene's manager runs a flower test.
  static bool FlowerTesting() { return Ins && Ins->IsFlowerTesting; }

  /// Where the flower test plants, nearest the world origin first: each area mesh vertex carried to the world (its
  /// offset as a direction from the mesh's position), a random offset added, on the ground (y = 0).
  std::vector<Core::Vector3> FlowerPositions() const;
  /// An empty FlowerCurve leaves the scale tween its own ease.
  void FlowerTest();
  void ToggleTools();
  /// A new debug dialog over the tools, which are hidden; nothing while one is open.
  void OpenDebugDialog();
  /// A new test screen over the tools, which are hidden; nothing while one is open.
  void OpenHomeScreen();
  void AddRecycle100() { AddRecycle(100); }
  void AddRecycle1000() { AddRecycle(1000); }
  void GameWin();
  void GameLose();
  /// The next level from its start: the mid-level snapshot is dropped and the level loads behind the loading window.
  void NextLevel();
  void AddCoin100() { AddCoin(100); }
  void AddCoin1000() { AddCoin(1000); }
  void AddCoin10000() { AddCoin(10000); }
  void AddCoin100000() { AddCoin(100000); }
  void AddDiamond100() { AddDiamond(100); }
  void AddDiamond1000() { AddDiamond(1000); }
  void ShowBuffCount();
  /// Logs the remaining seconds of the more-income buff while it runs.
  void ShowSellBuffTimer();
  void ClearGameData();
  void SaveGameData();
  /// Deletes every key of the preference store.
  void ClearSaveData();

  REFLECT(TestManager);

 private:
  void AddRecycle(int count);
  void AddCoin(int count);
  void AddDiamond(int count);
  Core::Ref<Engine::SceneObject> dialog_;
  Core::Ref<Engine::SceneObject> homeScreen_;
};
