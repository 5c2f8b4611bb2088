#pragma once

// The mid-level snapshot: the level played, the run's tallies, the coins owed for money not yet collected and the
// rubbish still lying on the land area, kept as tab-formatted JSON in the data folder's "GameSaveData.save".
//
// Writing: SaveAsync builds the snapshot on the main thread and hands a copy of it to a worker task, which formats it
// into a file of its own. Back on the main thread, that file replaces the snapshot (a rename) only once the
// preferences as they stood when the snapshot was built are durably committed, since the snapshot holds what they
// lack. Writes run one at a time in the order asked; Clear cancels every write asked before it, so a late write never
// brings back a snapshot of a level already won, and removes the file only once the preferences that supersede it
// (the win) are durably committed: after a failed commit a restart still finds the level in progress. From the
// Clear on, Load in this run finds nothing. Nothing is written while a restore is loading (NeedSave false).
//
// Reading: Load gives the snapshot, or null for a missing file; a text that is empty or damaged, or a level that the
// profile has not reached (beyond the content's, too) is set aside with one warning and the level starts fresh.
// Restoring re-creates the saved pieces FrameLoadCount a loading step; a piece whose area or look no longer exists is
// logged and skipped.
//
// The snapshot is built from and restored into the running level, its player and its items. Main thread, except the
// write itself.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/delegate.h"
#include "core/maths/vector3.h"
#include "core/time/date_time.h"
#include "core/type.h"

class GameEntity;

class RubbishSaveData : public Core::Object {
 public:
  /// Index of the piece's spawn area in the level's area list.
  int Area = 0;
  /// Index of the piece's look in that area's rubbish set.
  int Prefab = 0;
  /// Local position under the land area.
  Core::Vector3 Pos;
  REFLECT(RubbishSaveData);
};

class GameSaveData : public Core::Object {
 public:
  Core::DateTime Time = Core::DateTime::Now();
  int RecycleCount = 0;
  /// The level played: the bonus level's number when IsBonusLevel.
  int LevelIndex = 0;
  bool IsBonusLevel = false;
  /// Coins owed: the money objects on the pile at the coins they pay, plus the carried rubbish's worth.
  int RemainMoney = 0;
  int GainCoin = 0;
  int GainDiamond = 0;
  std::vector<RubbishSaveData> SceneRubbishList;

  /// The last snapshot built or read; null when there is none.
  static inline std::shared_ptr<GameSaveData> Data;
  /// False while a restore is loading.
  static inline bool NeedSave = true;
  static std::string SavePath();

  /// RemainMoney for `pileMoney` money objects on the pile and carried pieces of total cost `stackCost`: each money
  /// object pays `levelCost`, and every `spawnMoneyCount` of rubbish cost makes one more, rounded half to even.
  static int RemainMoneyOf(int pileMoney, float stackCost, int spawnMoneyCount, float levelCost);

  /// Builds Data and writes it; `onDone` runs on the main thread once the file is written. Nothing, and no
  /// `onDone`, while NeedSave is false. A failure is logged as an error and `onDone` does not run.
  static void SaveAsync(Core::Action onDone = {});
  /// Writes Data as it is, under the same rules as SaveAsync.
  static void WriteAsync(Core::Action onDone = {});
  /// Cancels the writes not yet done and deletes the file once the preferences are durably committed (see above).
  static void Clear();

  /// The levels a snapshot may name: up to the one the profile has reached (the content's count of levels, -1 when
  /// unknown, only tells the reason; the profile goes on past the last one, which then plays again).
  struct Reach {
    int level = 1;
    int bonusLevel = 1;
    int levels = -1;
    int bonusLevels = -1;
  };
  /// The running profile's reach; none without a profile.
  static std::optional<Reach> ProfileReach();
  /// Load(ProfileReach()).
  static std::shared_ptr<GameSaveData> Load();
  /// The snapshot, or null. A file that is empty or damaged, or names a level out of `reach`, is set aside as
  /// "GameSaveData.save.set-aside" with one warning.
  static std::shared_ptr<GameSaveData> Load(const std::optional<Reach>& reach);
  /// Builds Data from the running level: the player's tallies, the coins owed, and every piece of the land area's
  /// rubbish set that still lies or flies on the field (pieces stacked, recycled or finished are left out).
  static void CreateSaveData();
  /// Re-creates one saved piece under the running land area and adds it to its rubbish set; null when the level,
  /// the piece's area or its look is missing.
  static GameEntity* CreateRubbish(const RubbishSaveData& saved);
  /// Restores the running level from Data: tallies, pieces (over loading steps) and the coins owed.
  static void RegisterGameLoading();
  /// Registers the loading job that re-creates `saved`, FrameLoadCount pieces a step; NeedSave turns true when it
  /// completes.
  static void LoadRubbish(std::vector<RubbishSaveData> saved);

  /// Lets the JSON mapper write date-times as "MM/dd/yyyy HH:mm:ss" text and read them back.
  static void RegisterJson();
  /// Writes still running or waiting.
  static int PendingWrites();

  REFLECT(GameSaveData);

 private:
  static void Write(Core::Action onDone, double createTime);
};
