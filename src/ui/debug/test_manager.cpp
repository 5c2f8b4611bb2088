/*
 * Gives developers shortcuts into a running game: ending a level, moving to the next, changing the
 * wallet, logging buffs, clearing saves and opening the debug windows. Most of them act at once on
 * the managers, the save or the main player. The flower test is a sequence instead: it clears the
 * rubbish, plants flowers at points taken from the level's area meshes, lets them grow one after
 * another and enters the Win phase from a delayed action.
 */
#include "ui/debug/test_manager.h"

#include <algorithm>
#include <string>

#include "core/type_builder.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/scene/scene_object.h"
#include "engine/system/log.h"
#include "engine/system/preferences.h"
#include "extensions/schedule_extension.h"
#include "game/flow/camera_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "game/level/land_area.h"
#include "game/level/level.h"
#include "game/save/game_save_data.h"
#include "game/save/save_manager.h"
#include "game/upgrade/buff.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_buff.h"
#include "gameplay/player/player_state.h"
#include "runtime/pool/entity_pool.h"
#include "tween/api/movra_transforms.h"
#include "util/rand_util.h"

namespace RandUtil = Zyn::Util::RandUtil;

// Gives one point per vertex of each area mesh, ordered from the world origin outwards. FlowerTest
// derives each delay from the index, so this order makes the flowers spread outwards. The offsets
// are random, so two calls give different points; without a level the list is empty.
std::vector<Core::Vector3> TestManager::FlowerPositions() const {
  std::vector<Core::Vector3> positions;
  ::Level* level = CurrentLevel();
  if (!level) return positions;
  for (const LevelAreaData& area : level->AreaDatas) {
    Engine::MeshFilter* filter = area.AreaMesh.Get();
    // An area without a mesh adds no points and does not stop the others.
    if (!filter || !filter->SharedMesh()) continue;
    const Engine::Transform& trans = filter->Owner().GetTransform();
    for (const Core::Vector3& vertex : filter->SharedMesh()->Vertices()) {
      // The object's position is added separately because transforming a vector applies no
      // translation.
      const Core::Vector3 p =
          trans.Position() + trans.TransformVector(vertex) + RandUtil::RandVector3(-FlowerRandPos, FlowerRandPos);
      // Height is dropped after the offset, so every flower stands at y = 0 whatever the mesh's
      // relief.
      positions.push_back({p.x, 0, p.z});
    }
  }
  // Squared lengths give the same order without a root: (3, 0, 4) with 25 comes before (6, 0, 0)
  // with 36. Points at equal distance keep their mesh order.
  std::stable_sort(positions.begin(), positions.end(),
                   [](const Core::Vector3& a, const Core::Vector3& b) { return a.SqrMagnitude() < b.SqrMagnitude(); });
  return positions;
}

void TestManager::FlowerTest() {
  // Stays true until the delayed action at the end clears it.
  IsFlowerTesting = true;
  if (::LandArea* land = LandArea()) {
    Zyn::Pool::EntityPool* pool = RubbishPool();
    for (const Core::Ref<GameEntity>& piece : land->RubbishList) {
      // Pieces go back to their pool instead of being destroyed, and the list is emptied
      // afterwards so that it does not keep pointing at pooled objects.
      if (piece && pool) pool->DeSpawn(&piece->Owner());
    }
    land->RubbishList.clear();
  }
  const std::vector<Core::Vector3> positions = FlowerPositions();
  ::Level* level = CurrentLevel();
  Engine::Transform* levelTrans = level ? &level->Owner().GetTransform() : nullptr;
  if (CameraManager::Ins) Camera().Switch("Flower", levelTrans);
  Zyn::Pool::EntityPool* pool = GamePool();
  if (pool && !FlowerList.empty()) {
    for (size_t i = 0; i < positions.size(); ++i) {
      // The list's size is passed as the upper bound, so a valid index depends on RandInt
      // excluding that bound.
      const Core::Ref<Engine::SceneObject>& flower =
          FlowerList[static_cast<size_t>(RandUtil::RandInt(0, static_cast<int>(FlowerList.size())))];
      // An empty slot in the list leaves its point bare; later flowers keep their timing, which
      // follows i.
      if (!flower) continue;
      Engine::SceneObject& planted = pool->Spawn(flower, levelTrans, positions[i]);
      // Hidden by zero scale straight away, because the growth starts only after its delay and the
      // flower would otherwise stand at full size until then.
      planted.GetTransform().SetLocalScale({0, 0, 0});
      auto& grow = Zyn::Movrakit::Movra::Scale(planted.GetTransform(), 0, FlowerScale, RandUtil::RandFloat(0.5f, 1.5f));
      // A curve without keys is not applied, which leaves the tween's own easing.
      if (FlowerCurve.Length() > 0) grow.SetCurve(FlowerCurve);
      // A random part keeps neighbours from moving in step, and the index part makes the wave.
      // With an interval of 0.01, flower 100 waits between 1.5 and 2.
      grow.SetDelay(RandUtil::RandFloat(0.5f, 1.0f) + FlowerInterval * static_cast<float>(i));
    }
  }
  const Core::Ref<TestManager> self(this);
  Zyn::Extension::ScheduleExtension::ExecuteDelay(
      this,
      [self] {
        // If the manager is destroyed during the wait, the Win phase is not entered from here.
        if (!self) return;
        self->IsFlowerTesting = false;
        Game().Enter(GamePhaseType::Win);
      },
      2 + FlowerInterval * static_cast<float>(positions.size()), true);
}

void TestManager::ToggleTools() {
  if (Tools) Tools->SetActive(!Tools->ActiveSelf());
}

void TestManager::OpenDebugDialog() {
  // One dialog at a time. Its close button destroys the object, after which the reference tests as
  // empty and the dialog can be opened again.
  if (!DebugDialogTemplate || dialog_) return;
  Engine::SceneObject& made = Engine::Instantiate(*DebugDialogTemplate.Get(), &Owner().GetTransform());
  dialog_ = Core::Ref<Engine::SceneObject>(&made);
  if (Tools) Tools->SetActive(false);
}

void TestManager::OpenHomeScreen() {
  // Guarded in the same way as the debug dialog, with its own reference, so both windows can be
  // open together.
  if (!HomeScreenTemplate || homeScreen_) return;
  Engine::SceneObject& made = Engine::Instantiate(*HomeScreenTemplate.Get(), &Owner().GetTransform());
  homeScreen_ = Core::Ref<Engine::SceneObject>(&made);
  if (Tools) Tools->SetActive(false);
}

void TestManager::AddRecycle(int count) {
  // Adds to the main player's state directly and does nothing while there is no player or state.
  if (Player* player = Player::Main(); player && player->State) player->State->RecycleCount += count;
}

void TestManager::GameWin() { Game().Enter(GamePhaseType::Win); }

void TestManager::GameLose() { Game().Enter(GamePhaseType::Lose); }

void TestManager::NextLevel() {
  SaveManager& save = Save();
  // Raised first and read back for the load, so both agree: from level 4 the profile holds 5 and
  // level 5 loads. No upper limit is applied here.
  save.LevelIndex.SetValue(save.LevelIndex + 1);
  // Through the loading routine, as a player's next level goes: the snapshot of the level left would override it,
  // and the direct build would stop in Ready with no rubbish and no display.
  GameSaveData::Clear();
  Level().LevelStartLoading(save.LevelIndex.Value(), false);
}

void TestManager::AddCoin(int count) { Save().Coin.SetValue(Save().Coin + count); }

void TestManager::AddDiamond(int count) { Save().Diamond.SetValue(Save().Diamond + count); }

void TestManager::ShowBuffCount() {
  Player* player = Player::Main();
  // A missing player or buff component counts as 0, so a line is logged in every case.
  const size_t count = player && player->Buff ? player->Buff->BuffManager.BuffList.size() : 0;
  Engine::Log::Message("Buff count " + std::to_string(count));
}

void TestManager::ShowSellBuffTimer() {
  Player* player = Player::Main();
  if (!player || !player->Buff) return;
  // Without an active buff of this type nothing is logged, unlike the count above.
  if (BuffMoreIncome* buff = player->Buff->BuffManager.GetBuff<BuffMoreIncome>()) {
    Engine::Log::Message("BuffMoreIncome remain " + Core::FloatToString(buff->RemainTime()));
  }
}

// Drops the same snapshot that NextLevel clears before loading.
void TestManager::ClearGameData() { GameSaveData::Clear(); }

void TestManager::SaveGameData() { GameSaveData::SaveAsync(); }

// Removes every preference, not only the game's progress. The rating prompt's counts and time go
// too, so that prompt becomes due again.
void TestManager::ClearSaveData() { Engine::Preferences::DeleteAll(); }

// Of the tools that take an amount, only the fixed-amount variants are registered by name;
// AddCoin(int) and its like are reached from code.
void Describe(Core::TypeBuilder<TestManager>& type) {
  type.Name("TestManager")
      .Module("Game")
      .Base<GameEntity>()
      .Field("FlowerList", &TestManager::FlowerList)
      .Field("FlowerCurve", &TestManager::FlowerCurve)
      .Field("FlowerInterval", &TestManager::FlowerInterval)
      .Field("FlowerRandPos", &TestManager::FlowerRandPos)
      .Field("FlowerScale", &TestManager::FlowerScale)
      .Field("IsFlowerTesting", &TestManager::IsFlowerTesting)
      .Field("Tools", &TestManager::Tools)
      .Field("DebugDialogTemplate", &TestManager::DebugDialogTemplate)
      .Field("HomeScreenTemplate", &TestManager::HomeScreenTemplate)
      .Method("ToggleTools", &TestManager::ToggleTools)
      .Method("OpenDebugDialog", &TestManager::OpenDebugDialog)
      .Method("OpenHomeScreen", &TestManager::OpenHomeScreen)
      .Method("FlowerTest", &TestManager::FlowerTest)
      .Method("AddRecycle100", &TestManager::AddRecycle100)
      .Method("AddRecycle1000", &TestManager::AddRecycle1000)
      .Method("GameWin", &TestManager::GameWin)
      .Method("GameLose", &TestManager::GameLose)
      .Method("NextLevel", &TestManager::NextLevel)
      .Method("AddCoin100", &TestManager::AddCoin100)
      .Method("AddCoin1000", &TestManager::AddCoin1000)
      .Method("AddCoin10000", &TestManager::AddCoin10000)
      .Method("AddCoin100000", &TestManager::AddCoin100000)
      .Method("AddDiamond100", &TestManager::AddDiamond100)
      .Method("AddDiamond1000", &TestManager::AddDiamond1000)
      .Method("ShowBuffCount", &TestManager::ShowBuffCount)
      .Method("ShowSellBuffTimer", &TestManager::ShowSellBuffTimer)
      .Method("ClearGameData", &TestManager::ClearGameData)
      .Method("SaveGameData", &TestManager::SaveGameData)
      .Method("ClearSaveData", &TestManager::ClearSaveData);
}
