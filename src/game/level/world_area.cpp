/*
 * Shows the world map as a short row of reused blocks that slides over a longer course of level
 * buttons. Index names the area in the first block and Offset shifts the row; dragging changes
 * Offset, and when the second block leaves its window the late frame step moves Index by one and
 * Offset by one block length to match. Each refresh renumbers the blocks, which number their
 * buttons, which read the saved level records. Init has to run before jumping or scrolling.
 */
#include "game/level/world_area.h"

#include <algorithm>
#include <cmath>

#include "core/type_builder.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "game/config/level_data.h"
#include "game/config/upgrade_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "game/level/level.h"
#include "game/save/level_info.h"
#include "game/save/save_manager.h"
#include "runtime/pool/entity_pool.h"
#include "util/rand_util.h"

namespace {

int LevelRows() { return UpgradeManager::GetInfo<LevelData>().Count(); }

void Show(const Core::Ref<Engine::SceneObject>& object, bool show) {
  if (Engine::SceneObject* target = object.Get()) target->SetActive(show);
}

// 0 when no level is loaded, which matches no button, as WorldBlock numbers them from 1.
int LoadedLevelIndex() {
  const LevelManager* levels = LevelManager::Ins.Get();
  const ::Level* level = levels ? levels->Level.Get() : nullptr;
  return level ? level->LevelIndex : 0;
}

bool InWorldPhase() { return GameManager::Ins && GameManager::Ins->GamePhase == GamePhaseType::World; }

}  // namespace

void SceneLevelItem::Init(int levelIndex) {
  LevelIndex = levelIndex;
  // The pointer is kept and read every frame in the world phase, so the record has to outlive its
  // use here.
  Info = &Level().GetInfo(levelIndex, false);
  Refresh();
}

void SceneLevelItem::Refresh() {
  if (!Info) return;
  const bool locked = Info->Lock->Value();
  const int stars = Info->Star->Value();
  if (Engine::WorldLabel* title = LevelTitle.Get()) title->text = locked ? "" : std::to_string(LevelIndex);
  Show(StarTrans, Info->Pass());
  for (size_t i = 0; i < StarList.size(); ++i) {
    Engine::SceneObject* star = StarList[i].Get();
    Engine::Renderer* renderer = star ? star->GetComponent<Engine::Renderer>() : nullptr;
    if (renderer) renderer->SetSharedMaterials({int(i) < stars ? StarOn : StarOff});
  }
  // The rubbish left over mirrors the missing stars: with 1 star the first 2 objects show, with 3
  // stars none.
  for (size_t i = 0; i < RubbishList.size(); ++i) Show(RubbishList[i], int(i) < 3 - stars);
  // The label's object stays active; OnFrame hides the countdown by emptying its text.
  if (Engine::WorldLabel* countDown = TextCD.Get()) countDown->Owner().SetActive(true);
  Show(Lock, locked);
  Show(CurrentLevelTip, LevelIndex == Save().LevelIndex.Value());
}

// The loaded level never counts as counting down, so its normal button stays available.
bool SceneLevelItem::IsCountDown() const {
  return Info && Info->Pass() && Info->IsInCountDown() && LevelIndex != LoadedLevelIndex();
}

void SceneLevelItem::ClickLevel() { Log("Click Level " + std::to_string(LevelIndex)); }

void SceneLevelItem::OnFrame() {
  if (!Info || !InWorldPhase()) return;
  const bool countDown = IsCountDown();
  if (Engine::WorldLabel* label = TextCD.Get()) {
    std::string text;
    if (countDown) {
      text = CountDownFormat;
      const size_t at = text.find("{0}");
      // A format without the placeholder is shown unchanged.
      if (at != std::string::npos) text.replace(at, 3, Info->CountDownStr());
    }
    label->text = std::move(text);
  }
  // At most one of the two buttons shows: the first for an unlocked level without a countdown, the
  // second during a countdown. A locked level that is not counting down shows neither.
  Show(BtnLevel, !Info->Lock->Value() && !countDown);
  Show(BtnRbLevel, countDown);
}

// With Index 2, 10 buttons a block and 25 rows, button 4 is level 25 and in the table, while
// button 5 would be level 26 and is not.
bool WorldBlock::InTable(int button) const { return Index * Count() + button + 1 <= LevelRows(); }

// The first button stands for the whole block. A block that starts beyond the table, or whose
// first button has no record yet, counts as locked.
bool WorldBlock::IsLock() const {
  if (LevelList.empty() || !InTable(0)) return true;
  const SceneLevelItem* first = LevelList.front().Get();
  return !first || !first->Info || first->Info->Lock->Value();
}

void WorldBlock::Init(int index) {
  Index = index;
  const int rows = LevelRows();
  for (int i = 0; i < Count(); ++i) {
    SceneLevelItem* button = LevelList[size_t(i)].Get();
    if (!button) continue;
    // Level numbers run on from block to block: with 10 buttons, block 1 starts at level 11.
    const int level = index * Count() + i + 1;
    button->Owner().SetActive(level <= rows);
    if (level <= rows) button->Init(level);
  }
  Refresh();
}

void WorldBlock::Refresh() {
  for (int i = 0; i < Count(); ++i) {
    // A hidden button beyond the table still holds the record of an earlier area.
    if (SceneLevelItem* button = LevelList[size_t(i)].Get(); button && InTable(i)) button->Refresh();
  }
  Show(Lock, IsLock());
  Show(FirstHead, Index == 0);
  for (size_t i = 0; i < AreaLooks.size(); ++i) Show(AreaLooks[i], int(i) == Index);
}

// The order found here matters, as a button's place in the list decides its level number.
void WorldBlock::AutoCache() {
  LevelList.clear();
  for (SceneLevelItem* button : Owner().GetComponentsInChildren<SceneLevelItem>(true)) LevelList.emplace_back(button);
}

void WorldArea::Init() {
  Zyn::Pool::EntityPool* pool = GamePool();
  for (const Core::Ref<WorldBlock>& block : BlockList) {
    // The old blocks go back to the pool before the list is cleared, since the list is what finds
    // them.
    if (block && pool) pool->DeSpawn(&block->Owner());
  }
  BlockList.clear();
  if (pool && BlockTemplate) {
    for (int i = 0; i < CacheSize; ++i) {
      if (WorldBlock* block = pool->Spawn<WorldBlock>(*BlockTemplate, Trans, {})) BlockList.emplace_back(block);
    }
  }
  Index = 0;
  const int perBlock = BlockList.empty() ? (BlockTemplate ? BlockTemplate->Count() : 0) : BlockList.front()->Count();
  // Whole blocks only: 25 rows at 10 a block give 2. MaxAreaIndex adds one to make room for a
  // partly filled block.
  BlockCount = perBlock > 0 ? LevelRows() / perBlock : 0;
  Offset = {};
  // The buttons need their numbers before the jump: JumpToAreaIndex does nothing when the area is
  // already Index, and JumpToLevel searches by button number.
  RefreshInfo();
  RefreshPos();
  JumpToLevel(Save().LevelIndex.Value());
}

void WorldArea::RefreshInfo() {
  for (size_t i = 0; i < BlockList.size(); ++i) {
    if (BlockList[i]) BlockList[i]->Init(Index + int(i));
  }
  const auto unlocked = [this](size_t i) { return i < BlockList.size() && BlockList[i] && !BlockList[i]->IsLock(); };
  // How many block lengths the row may be dragged, read by the clamp in OnFrame. It grows to 2 or
  // 3 when the second or third block is unlocked, and has to follow the Init calls above, which
  // load the records that IsLock reads.
  _lockNextBlock = unlocked(2) ? 3 : unlocked(1) ? 2 : 1;
}

void WorldArea::RefreshPos() {
  for (size_t i = 0; i < BlockList.size(); ++i) {
    if (BlockList[i]) BlockList[i]->SetLocalPosition(Core::Vector3{0, 0, float(i) * BlockSize.z} + Offset);
  }
}

SceneLevelItem* WorldArea::JumpToLevel(int levelIndex) {
  Offset = _startOffset = {};
  RefreshPos();
  const int level = std::min(levelIndex, LevelRows());
  const int perBlock = BlockList.empty() || !BlockList.front() ? 0 : BlockList.front()->Count();
  if (perBlock <= 0) return nullptr;
  // Rounding up and taking one off gives a 0-based area: at 10 a block, level 10 gives 1 and then
  // 0, level 11 gives 2 and then 1. Level 0 stays at area 0.
  int area = int(std::ceil(double(level) / double(perBlock)));
  if (area > 0) area -= 1;
  JumpToAreaIndex(area);
  // The area may have been clamped near the end of the course, so the level can sit in a later
  // block than the first.
  for (size_t e = 0; e < BlockList.size(); ++e) {
    if (!BlockList[e]) continue;
    for (const Core::Ref<SceneLevelItem>& button : BlockList[e]->LevelList) {
      if (!button || button->LevelIndex != level) continue;
      // Cancels the button's place in its block and the blocks before it. With a block length of
      // 40, a button at z 12 in block 1 gives -52: the block moves to -12 and the button to 0.
      Offset = _startOffset = -button->LocalPosition() - Core::Vector3{0, 0, BlockSize.z * float(e)};
      RefreshInfo();
      RefreshPos();
      return button.Get();
    }
  }
  return nullptr;
}

// The highest Index the row may start at. With 5 full blocks and a cache of 3 it is 3, so the row
// then covers areas 3 to 5. A course shorter than the cache gives 0.
int WorldArea::MaxAreaIndex() const { return std::max(0, BlockCount - CacheSize + 1); }

void WorldArea::JumpToAreaIndex(int areaIndex) {
  const int area = std::clamp(areaIndex, 0, MaxAreaIndex());
  if (area == Index) return;
  Index = area;
  RefreshInfo();
  RefreshPos();
}

void WorldArea::JumpToLastLevel() {
  int last = 0;
  for (const auto& [number, info] : Level().LevelInfoDic) {
    // The last unlocked record met wins; with none, level 0 goes to the first area.
    if (info && !info->Lock->Value()) last = number;
  }
  JumpToLevel(last);
}

void WorldArea::UnlockNext() {
  for (const auto& [number, info] : Level().LevelInfoDic) {
    if (!info || !info->Lock->Value()) continue;
    info->Lock->SetValue(false);
    info->Star->SetValue(Zyn::Util::RandUtil::RandInt(1, 4));
    info->LastEnterTime->SetDateTimeValue(Core::DateTime(1999, 1, 1));
    // Saved before the jump, because the jump refreshes the buttons and they compare themselves
    // with this number to show CurrentLevelTip.
    Save().LevelIndex.SetValue(number);
    JumpToLevel(number);
    // Stops after the first locked record, so one call unlocks one level.
    return;
  }
}

void WorldArea::JumpToNext() { JumpToLevel(++JumpToLevelTest); }
void WorldArea::JumpTo() { JumpToLevel(JumpToLevelTest); }

// Stores the pointer and offset from which OnFrame measures the drag. Scrolling calls it too, to
// start measuring afresh.
void WorldArea::OnDown() {
  _isMouseDown = true;
  _startPos = Engine::Input::MousePosition();
  _startOffset = Offset;
}

void WorldArea::OnUp() { _isMouseDown = false; }

void WorldArea::ScrollUp() {
  if (Index < MaxAreaIndex()) {
    Index += 1;
    // Cancels the step of Index, so the picture does not jump. With a block length of 40 and
    // Offset.z -50, the area in block 1 stands at -10; afterwards it is in block 0 at offset -10.
    Offset.z += BlockSize.z;
    // Without the new base the next drag frame would work from the old offset and undo the shift.
    OnDown();
  }
  RefreshInfo();
}

void WorldArea::ScrollDown() {
  if (Index > 0) {
    Index -= 1;
    Offset.z -= BlockSize.z;
    OnDown();
  }
  RefreshInfo();
}

void WorldArea::OnFrame() {
  if (!_isMouseDown) return;
  const Core::Vector3 drag = Engine::Input::MousePosition() - _startPos;
  // Vertical pointer movement becomes depth. The offset is worked out from the start of the drag,
  // not added up frame by frame.
  Offset = _startOffset + Core::Vector3{drag.x, 0, drag.y} * MoveSpeed;
  if (EnableClampMoveRange) {
    Offset.x = std::clamp(Offset.x, -BlockSize.x, 0.0f);
    // With a block length of 40 and _lockNextBlock 2, z stays between -80 and 0.
    Offset.z = std::clamp(Offset.z, -(BlockSize.z * float(_lockNextBlock)), 0.0f);
  }
}

void WorldArea::OnLateFrame() {
  if (!InWorldPhase() || BlockList.size() < 2 || !BlockList[1]) return;
  // Block 1 has a window of one block length on each side of ScrollPosZ. With ScrollPosZ 0 and
  // length 40, z -41 scrolls up and the block then stands at -1, well inside the window. Positions
  // change only in RefreshPos, so both tests read the same place and at most one holds.
  if (BlockList[1]->Position().z + BlockSize.z < ScrollPosZ) ScrollUp();
  if (BlockList[1]->Position().z > ScrollPosZ + BlockSize.z) ScrollDown();
  RefreshPos();
}

// Info is not registered; Init looks it up from the level number.
void Describe(Core::TypeBuilder<SceneLevelItem>& type) {
  type.Name("SceneLevelItem")
      .Module("Game")
      .Base<GameEntity>()
      .Field("StarTrans", &SceneLevelItem::StarTrans)
      .Field("StarList", &SceneLevelItem::StarList)
      .Field("RubbishList", &SceneLevelItem::RubbishList)
      .Field("LevelTitle", &SceneLevelItem::LevelTitle)
      .Field("TextCD", &SceneLevelItem::TextCD)
      .Field("CountDownFormat", &SceneLevelItem::CountDownFormat)
      .Field("BtnLevel", &SceneLevelItem::BtnLevel)
      .Field("BtnRbLevel", &SceneLevelItem::BtnRbLevel)
      .Field("Lock", &SceneLevelItem::Lock)
      .Field("StarOn", &SceneLevelItem::StarOn)
      .Field("StarOff", &SceneLevelItem::StarOff)
      .Field("CurrentLevelTip", &SceneLevelItem::CurrentLevelTip)
      .Field("LevelIndex", &SceneLevelItem::LevelIndex)
      .Method("ClickLevel", &SceneLevelItem::ClickLevel);
}

void Describe(Core::TypeBuilder<WorldBlock>& type) {
  type.Name("WorldBlock")
      .Module("Game")
      .Base<GameEntity>()
      .Field("Lock", &WorldBlock::Lock)
      .Field("LevelList", &WorldBlock::LevelList)
      .Field("FirstHead", &WorldBlock::FirstHead)
      .Field("AreaLooks", &WorldBlock::AreaLooks)
      .Field("Index", &WorldBlock::Index)
      .Field("Offset", &WorldBlock::Offset);
}

// Index, Offset, BlockList and BlockCount are left out, as Init sets them afresh.
void Describe(Core::TypeBuilder<WorldArea>& type) {
  type.Name("WorldArea")
      .Module("Game")
      .Base<GameEntity>()
      .Field("BlockTemplate", &WorldArea::BlockTemplate)
      .Field("CacheSize", &WorldArea::CacheSize)
      .Field("MoveSpeed", &WorldArea::MoveSpeed)
      .Field("EnableClampMoveRange", &WorldArea::EnableClampMoveRange)
      .Field("BlockSize", &WorldArea::BlockSize)
      .Field("ScrollPosZ", &WorldArea::ScrollPosZ)
      .Field("Range", &WorldArea::Range)
      .Field("JumpToLevelTest", &WorldArea::JumpToLevelTest)
      .Method("OnDown", &WorldArea::OnDown)
      .Method("OnUp", &WorldArea::OnUp)
      .Method("JumpToNext", &WorldArea::JumpToNext)
      .Method("JumpTo", &WorldArea::JumpTo)
      .Method("UnlockNext", &WorldArea::UnlockNext)
      .Method("JumpToLastLevel", &WorldArea::JumpToLastLevel);
}
