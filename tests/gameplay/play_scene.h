/*
 * Writes a content folder of settings files and one-row upgrade tables, points the resource root
 * at it, and switches on the manager components that player and rubbish code reach through statics
 * such as GameManager::Ins. The constructor has to run first: MakePlayer registers its player with
 * that GameManager. Both makers assemble a scene object, fill in its fields, call Init and return
 * a reference to the component. The scene keeps no list of what it made.
 */
#pragma once

// A small play field built in code: the layer settings, a game manager in the Gaming phase, the profile, the haptics,
// the upgrade tables, and a player with its stack and brush mount. Tables and settings go to a content folder of the
// test's own.

#include <string>
#include "engine/assets/resources.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/entity/layer_setting.h"
#include "game/flow/game_manager.h"
#include "game/game_types.h"
#include "game/save/save_manager.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_buff.h"
#include "gameplay/player/player_control.h"
#include "gameplay/player/player_item.h"
#include "gameplay/player/player_move.h"
#include "gameplay/player/player_render.h"
#include "gameplay/player/player_state.h"
#include "gameplay/player/stack_list.h"
#include "gameplay/rubbish/rubbish.h"
#include "runtime/runtime_types.h"
#include "sdk/platform/vibration_controller.h"
#include "support/engine_fixture.h"

namespace Testing {

class PlayScene {
 public:
  // A layer number, not a mask. SetLayer takes the 8 as it stands, while LayerSetting wants the
  // bit 1 << 8 = 256.
  static constexpr int RubbishLayer = 8;
  static constexpr int ItemLayer = 9;

  /// `capacity` is the capacity row's value; the level row pays `levelCost` coins a money object.
  explicit PlayScene(TestEngine& engine, float capacity = 10, float levelCost = 5);

  /// A player at the origin, initialised and allowed to move.
  Player& MakePlayer();
  /// A lying piece on the rubbish layer.
  Rubbish& MakePiece(const Core::Vector3& position, float weight, float cost = 0);

  // Held by reference, so the TestEngine must be declared before the scene and outlive it.
  TestEngine& engine;
};

using Engine::SceneObject;

inline PlayScene::PlayScene(TestEngine& engine, float capacity, float levelCost) : engine(engine) {
  // The types are registered before any of the files below is loaded, since those files name their
  // classes as text.
  Zyn::Runtime::RegisterTypes();
  RegisterGameTypes();
  const TemporaryFolder& folder = engine.DataFolder();
  folder.Write("content/Setting/ABTestSetting.yaml", "class: ABTestSetting\nGroupList: []\n");
  folder.Write("content/Setting/GeneralSetting.yaml", "class: GeneralSetting\nUpgradeAreaPosZ: -100\n");
  folder.Write("content/Setting/AudioSetting.yaml", "class: AudioSetting\n");
  // The cast drops a fraction: a capacity of 10.9 would be written as 10. With row 1 alone in the
  // table there is no higher level to upgrade to.
  folder.Write("content/Config/CapacityData.csv", "ID,Value\n1," + std::to_string(int(capacity)) + "\n");
  folder.Write("content/Config/MoveSpeedData.csv", "ID,Value\n1,12\n");
  folder.Write("content/Config/RotateSpeedData.csv", "ID,Value,MoveSpeed,RequireSpeed\n1,90,0,0\n");
  // The Prefab column is a path under the content root without its extension, so it must match the
  // Sweeper/Brush.yaml written below.
  folder.Write("content/Config/BrushData.csv",
               "ID,Value,MoveSpeed,Prefab,ScaleX,ScaleZ,RequireSpeed\n1,1,0,Sweeper/Brush,1,1,0\n");
  folder.Write("content/Config/PickupRangeData.csv", "ID,Value,RequireSpeed\n1,1,0\n");
  folder.Write("content/Config/CarUnlockData.csv", "ID,Value\n1,0\n");
  folder.Write("content/Config/IncomeData.csv", "ID,Value\n1,0\n");
  folder.Write("content/Config/TransporterCapacityData.csv", "ID,Value\n1,10\n");
  folder.Write("content/Config/TransporterMoveSpeedData.csv", "ID,Value\n1,8\n");
  folder.Write("content/Config/LevelData.csv", "ID,Value,Cost\n1,0," + std::to_string(int(levelCost)) + "\n");
  folder.Write("content/Sweeper/Brush.yaml",
               "name: Brush\ncomponents:\n  - class: Sweeper\nchildren:\n  - name: Head\n    components:\n"
               "      - class: BoxCollider\n        size: [3, 1, 1]\n");
  // Tests may still add files under content/ after this and load them by relative path, as
  // Materials/Own is.
  Engine::Resources::SetRoot(folder.Path() + "/content");

  SceneObject& managers = SceneObject::Create("Managers");
  // Kept inactive until every manager is added and the layer masks are filled in, so nothing
  // becomes active against empty masks.
  managers.SetActive(false);
  LayerSetting& layers = managers.AddComponent<LayerSetting>();
  layers.Rubbish = 1 << RubbishLayer;
  layers.RubbishRecycle = 1 << 10;
  layers.Item = 1 << ItemLayer;
  managers.AddComponent<GameState>();
  managers.AddComponent<GameManager>();
  managers.AddComponent<SaveManager>();
  managers.AddComponent<Drevik::Ollivan::Vibration::VibrationController>();
  managers.SetActive(true);
  GameManager::Ins->GamePhase = GamePhaseType::Gaming;
}

inline Player& PlayScene::MakePlayer() {
  SceneObject& object = SceneObject::Create("Player");
  // Inactive while it is assembled: the render, brush and stack references below are in place
  // before the components become active.
  object.SetActive(false);
  auto& body = object.AddComponent<Engine::Rigidbody>();
  body.SetUseGravity(false);
  body.SetConstraints(Engine::RigidbodyConstraints::FreezeRotation);
  // Half the width is 1, so a wall whose face is at x = 7.5 stops the player's centre near x =
  // 6.5.
  object.AddComponent<Engine::BoxCollider>().SetSize({2, 1, 4});
  Player& player = object.AddComponent<Player>();
  object.AddComponent<PlayerState>().IsPlayer = true;
  object.AddComponent<PlayerControlOmnidirectional>();
  object.AddComponent<PlayerMove>();
  object.AddComponent<PlayerBuff>();
  object.AddComponent<PlayerAi>();
  object.AddComponent<PlayerItem>();
  object.AddComponent<PlayerHealth>();
  PlayerRender& render = object.AddComponent<PlayerRender>();

  SceneObject& mount = SceneObject::Create("Render");
  mount.GetTransform().SetParent(&object.GetTransform(), false);
  render.RenderTrans = &mount.GetTransform();
  SceneObject& brush = SceneObject::Create("SweeperTrans");
  brush.GetTransform().SetParent(&object.GetTransform(), false);
  // The brush head is 3 wide and 1 deep. Centred 3 ahead of the player, it covers about x -1.5 to
  // 1.5 and z 2.5 to 3.5.
  brush.GetTransform().SetLocalPosition({0, 0, 3});
  // Kinematic, so that the brush follows its parent and contacts do not push it off its mount.
  brush.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
  render.SweeperTrans = &brush.GetTransform();
  SceneObject& stack = SceneObject::Create("Stack");
  stack.GetTransform().SetParent(&object.GetTransform(), false);
  StackList& stackList = stack.AddComponent<StackList>();
  stackList.Size = {1, 0.5f, 1};
  render.StackList = &stackList;
  object.SetActive(true);

  // Set before Init, so that code reached from there already finds this player. A second
  // MakePlayer call replaces the first one here.
  GameManager::Ins->Player = &player;
  player.Init();
  player.Move->EnableMove();
  return player;
}

inline Rubbish& PlayScene::MakePiece(const Core::Vector3& position, float weight, float cost) {
  SceneObject& object = SceneObject::Create("Piece");
  object.SetLayer(RubbishLayer);
  object.GetTransform().SetPosition(position);
  object.AddComponent<Engine::BoxCollider>();
  Rubbish& piece = object.AddComponent<Rubbish>();
  // Weight and cost are set before Init, so that Init already sees the final values.
  piece.Weight = weight;
  piece.Cost = cost;
  piece.Init();
  return piece;
}

}  // namespace Testing
