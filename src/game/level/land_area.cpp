/*
 * Populates the play field at level start with buff items, a truck and diamond breakables, and
 * later adds rubbish and answers position queries. Places are drawn at random from copies of the
 * authored point lists, and objects come from the shared pool. The level's data row decides how
 * many items and diamonds there are, so the level manager must already refer to the level, with
 * its Data set, when Init runs. The spawned breakables are remembered so that their progress can
 * be counted by step.
 */
#include "game/level/land_area.h"

#include <algorithm>

#include "core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/config/level_data.h"
#include "game/flow/game_settings.h"
#include "game/flow/level_manager.h"
#include "game/level/level.h"
#include "gameplay/items/item_breakable_spawner.h"
#include "gameplay/items/item_buff.h"
#include "runtime/pool/entity_pool.h"
#include "sdk/abtest/ab_test_setting.h"
#include "util/rand_util.h"

namespace {

using Zyn::Util::RandUtil::RandInt;

// 3 n swaps of two uniformly drawn positions.
template <class T>
void RandSort(std::vector<T>& list) {
  const int count = int(list.size());
  if (count < 2) return;
  // RandInt's upper bound is exclusive, as its use as an index requires. Five entries get 15
  // swaps; a swap of a position with itself changes nothing.
  for (int i = 0; i < 3 * count; ++i) std::swap(list[size_t(RandInt(0, count))], list[size_t(RandInt(0, count))]);
}

// The list must not be empty. Removing the drawn entry is what keeps one point or buff from being
// used twice.
template <class T>
T TakeRandom(std::vector<T>& list) {
  const size_t at = size_t(RandInt(0, int(list.size())));
  T taken = list[at];
  list.erase(list.begin() + std::ptrdiff_t(at));
  return taken;
}

Level* RunningLevel() { return LevelManager::Ins ? LevelManager::Ins->Level.Get() : nullptr; }

}  // namespace

// A route with a single point has the same start and end; an empty route has neither, and both
// calls return null.
Engine::Transform* LandArea::TransporterStartPos() const {
  return TransporterPath.empty() ? nullptr : TransporterPath.front().Get();
}
Engine::Transform* LandArea::TransporterEndPos() const {
  return TransporterPath.empty() ? nullptr : TransporterPath.back().Get();
}

void LandArea::Init() {
  // The lists are emptied before the spawning below, because InitDiamond appends to its list.
  RubbishList.clear();
  ItemGetDiamondList.clear();
  LevelGetDiamond = 0;
  const ABTestSetting& ab = ABTestSetting::Ins();
  // With NewSuperItem on, no buff items are placed here.
  if (!ab.NewSuperItem()) InitItems();
  if (Engine::SceneObject* bg = Bg.Get()) bg->SetActive(ab.EnableLandBg());
  InitTransporter();
  InitDiamond();
}

void LandArea::InitItems() {
  // A copy, since TakeRandom removes entries and the authored points are needed again at the next
  // level start.
  std::vector<Core::Ref<Engine::Transform>> points = ItemPoints;
  RandSort(points);
  GeneralSetting& general = GeneralSetting::Ins();
  std::vector<BuffItemData*> buffs;
  // Pointers into the settings' own list: nothing may add to or remove from that list while they
  // are in use.
  for (BuffItemData& item : general.ItemList) buffs.push_back(&item);
  RandSort(buffs);
  ::Level* level = RunningLevel();
  const LevelData* row = level ? level->Data : nullptr;
  if (!row) return;
  for (int slot = 1; slot <= LevelData::ItemSlots; ++slot) {
    const ItemSpawnType kind = row->SpawnType(slot);
    // Slots are numbered from 1. With four slots filled and three points, the last filled slot
    // stays empty.
    if (kind == ItemSpawnType::None || points.empty()) continue;
    Engine::Transform* point = TakeRandom(points).Get();
    Core::Ref<Engine::SceneObject> source;
    if (kind == ItemSpawnType::Index) {
      // at() throws for an index outside the item list, so the row must hold a valid index counted
      // from 0.
      source = general.ItemList.at(size_t(row->SpawnIndex(slot))).Template;
    } else if (kind == ItemSpawnType::Rand && !buffs.empty()) {
      // Each buff is drawn at most once per level by the random slots; fixed slots do not take
      // from this pool and may repeat one. When it runs out, the remaining random slots place
      // nothing.
      source = TakeRandom(buffs)->Template;
    }
    // The point is already used up here, even though the slot places nothing.
    if (!source || !point) continue;
    if (Zyn::Pool::EntityPool* pool = GamePool()) {
      Engine::SceneObject& item = pool->Spawn(source, level->Trans, {});
      item.GetTransform().SetPosition(point->Position());
      if (auto* buff = item.GetComponent<ItemRvBuff>()) buff->ItemSource = 2;
    }
  }
}

void LandArea::InitTransporter() {
  Transporter = nullptr;
  // A truck needs somewhere to go, so a route of fewer than two points gets none, and Transporter
  // stays null from the reset above.
  if (TransporterPath.size() < 2 || !TransporterStartPos()) return;
  Zyn::Pool::EntityPool* pool = GamePool();
  const Core::Ref<Engine::SceneObject>& source = GeneralSetting::Ins().TransporterTemplate;
  if (!pool || !source) return;
  Engine::SceneObject& truck = pool->Spawn(source, Trans, {});
  truck.GetTransform().SetPosition(TransporterStartPos()->Position());
  Transporter = Core::Ref<Engine::SceneObject>(&truck);
}

void LandArea::InitDiamond() {
  ::Level* level = RunningLevel();
  if (DiamondPoints.empty() || !level || !level->Data) return;
  const std::vector<Core::Ref<Engine::SceneObject>>& templates = GeneralSetting::Ins().ItemGetDiamondList;
  Zyn::Pool::EntityPool* pool = GamePool();
  if (templates.empty() || !pool) return;
  std::vector<Core::Ref<Engine::Transform>> points = DiamondPoints;
  // Never more diamonds than points: a row that asks for 5 on a field with 3 points gives 3.
  const int count = std::min(level->Data->ItemDiamond, int(points.size()));
  for (int i = 0; i < count; ++i) {
    Engine::Transform* point = TakeRandom(points).Get();
    // Templates are drawn with repetition, points without. An empty point or template uses up its
    // turn, so fewer than count may appear.
    const Core::Ref<Engine::SceneObject>& source = templates[size_t(RandInt(0, int(templates.size())))];
    if (!point || !source) continue;
    Engine::SceneObject& item = pool->Spawn(source, Trans, {});
    item.GetTransform().SetPosition(point->Position());
    // An item without a spawner is still placed but does not enter the list, and so is not counted
    // by step.
    if (auto* spawner = item.GetComponentInChildren<ItemBreakableSpawner>(true))
      ItemGetDiamondList.emplace_back(spawner);
  }
}

GameEntity* LandArea::CreateRandRubbish(int areaIndex) {
  ::Level& level = Core::Require(RunningLevel());
  GameEntity* piece = level.AreaDatas.at(size_t(areaIndex)).CreateRubbish(Trans);
  if (piece) RubbishList.emplace_back(piece);
  return piece;
}

std::vector<Core::Vector3> LandArea::GetPositionList(const Core::Vector3& position, float range) const {
  std::vector<Core::Vector3> found;
  if (::Level* level = RunningLevel()) {
    for (const LevelAreaData& area : level->AreaDatas) {
      for (const Core::Vector3& point : area.GetPositionList()) {
        // A point exactly at range is included.
        if (Core::Vector3::Distance(point, position) <= range) found.push_back(point);
      }
    }
  }
  // The stable sort keeps equally distant points in area order, so equal input gives equal output.
  std::stable_sort(found.begin(), found.end(), [&](const Core::Vector3& a, const Core::Vector3& b) {
    return Core::Vector3::Distance(a, position) < Core::Vector3::Distance(b, position);
  });
  return found;
}

namespace {

int CountDiamonds(const std::vector<Core::Ref<ItemBreakableSpawner>>& list,
                  bool (ItemBreakableSpawner::*inStep)() const) {
  int count = 0;
  for (const Core::Ref<ItemBreakableSpawner>& item : list) {
    // The step test is passed as a member pointer, so the three counts share this loop; references
    // to objects that are gone are skipped.
    if (const ItemBreakableSpawner* spawner = item.Get(); spawner && (spawner->*inStep)()) ++count;
  }
  return count;
}

}  // namespace

int LandArea::GetDiamondByStep1() const { return CountDiamonds(ItemGetDiamondList, &ItemBreakableSpawner::IsStep1); }
int LandArea::GetDiamondByStep2() const { return CountDiamonds(ItemGetDiamondList, &ItemBreakableSpawner::IsStep2); }
int LandArea::GetDiamondByStep3() const { return CountDiamonds(ItemGetDiamondList, &ItemBreakableSpawner::IsStep3); }

// The lists of pieces and breakables and the truck are left out: they are filled while the level
// runs, not authored.
void Describe(Core::TypeBuilder<LandArea>& type) {
  type.Name("LandArea")
      .Module("Game")
      .Base<GameEntity>()
      .Field("ItemPoints", &LandArea::ItemPoints)
      .Field("DiamondPoints", &LandArea::DiamondPoints)
      .Field("TransporterPath", &LandArea::TransporterPath)
      .Field("Bg", &LandArea::Bg)
      .Field("LevelGetDiamond", &LandArea::LevelGetDiamond);
}
