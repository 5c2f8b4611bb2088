#pragma once

// The world map: a strip of level buttons shown in the World phase. The main levels are grouped into areas of one
// block's button count; CacheSize block objects are reused, block i showing area Index + i, and the strip scrolls on
// by one area as it is dragged past ScrollPosZ. Buttons read the level records and the profile; nothing of the map is
// stored. Main thread only.

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/ui/world_label.h"
#include "game/entity/game_entity.h"

class LevelInfo;

/// One level button: a scene object on the level-object layer with a collider, so that a ray from the camera finds
/// it. Its number and countdown are world labels over it.
class SceneLevelItem : public GameEntity {
 public:
  Core::Ref<Engine::SceneObject> StarTrans;
  std::vector<Core::Ref<Engine::SceneObject>> StarList;
  std::vector<Core::Ref<Engine::SceneObject>> RubbishList;
  Core::Ref<Engine::WorldLabel> LevelTitle;
  Core::Ref<Engine::WorldLabel> TextCD;
  /// What TextCD shows while the replay counts down: "{0}" stands for the time left (mm:ss), after which the level
  /// plays again without a video.
  std::string CountDownFormat = "{0}";
  Core::Ref<Engine::SceneObject> BtnLevel;
  Core::Ref<Engine::SceneObject> BtnRbLevel;
  Core::Ref<Engine::SceneObject> Lock;
  Core::Ref<Engine::Material> StarOn;
  Core::Ref<Engine::Material> StarOff;
  Core::Ref<Engine::SceneObject> CurrentLevelTip;
  int LevelIndex = 0;
  /// The level's record; null until Init.
  LevelInfo* Info = nullptr;

  void Init(int levelIndex);
  void Refresh();
  /// Passed, in its replay countdown, and not the level loaded now.
  bool IsCountDown() const;
  void ClickLevel();
  void OnFrame() override;

  REFLECT(SceneLevelItem);
};

/// One block of buttons, showing one area of levels.
class WorldBlock : public GameEntity {
 public:
  Core::Ref<Engine::SceneObject> Lock;
  std::vector<Core::Ref<SceneLevelItem>> LevelList;
  Core::Ref<Engine::SceneObject> FirstHead;
  /// The scenery of each area in turn (area 0 first): the block shows the one of the area it shows and hides the
  /// others, so that the reused blocks take the look of their environment. An area past the list shows none.
  std::vector<Core::Ref<Engine::SceneObject>> AreaLooks;
  int Index = 0;
  Core::Vector3 Offset;

  /// Levels per block.
  int Count() const { return int(LevelList.size()); }
  /// The first button's record is locked; a block whose first button lies beyond the level table is locked too.
  bool IsLock() const;
  /// Shows area `index`: button i shows level index * Count + i + 1 when the table has it, and is hidden otherwise.
  void Init(int index);
  /// Refreshes the buttons of levels in the table (hidden ones are skipped), the lock, the first head and the look.
  void Refresh();
  void AutoCache();

  REFLECT(WorldBlock);

 private:
  bool InTable(int button) const;
};

class WorldArea : public GameEntityOf<WorldArea> {
 public:
  Core::Ref<WorldBlock> BlockTemplate;
  int CacheSize = 3;
  float MoveSpeed = 0;
  bool EnableClampMoveRange = true;
  std::vector<Core::Ref<WorldBlock>> BlockList;
  int Index = 0;
  int BlockCount = 0;
  Core::Vector3 BlockSize;
  float ScrollPosZ = 0;
  Core::Vector3 Offset;
  Core::Vector3 Range;
  int JumpToLevelTest = 21;

  /// Sets the map up anew and jumps to the profile's level.
  void Init();
  void RefreshInfo();
  void RefreshPos();
  /// Shows the area of that level (the last level for a number above the table) and centres its button.
  SceneLevelItem* JumpToLevel(int levelIndex);
  /// Clamped to 0 .. max(0, BlockCount - CacheSize + 1).
  void JumpToAreaIndex(int areaIndex);
  void JumpToLastLevel();
  void UnlockNext();
  void JumpToNext();
  void JumpTo();
  void OnDown();
  void OnUp();
  void ScrollUp();
  void ScrollDown();
  /// How many blocks deep the strip may be dragged.
  int LockNextBlock() const { return _lockNextBlock; }

  void OnFrame() override;
  void OnLateFrame() override;

  REFLECT(WorldArea);

 private:
  int MaxAreaIndex() const;
  bool _isMouseDown = false;
  Core::Vector3 _startPos;
  Core::Vector3 _startOffset;
  int _lockNextBlock = 1;
};
