#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/fwd.h"

namespace Engine {

/// What a preference store has done since it was opened, for tests and diagnostics.
struct PreferenceStatistics {
  /// SQL statements run (opening and loading not counted).
  int64_t statements = 0;
  /// Transactions committed.
  int64_t commits = 0;
  /// Times the stored data was forced to the disk.
  int64_t syncs = 0;
};

/// A key-value store of 32-bit integers, floats and texts in one SQLite file. Use it from one thread only.
///
/// Reads come from memory and cost no SQL. A write is visible at once; writing the value a key already holds, with
/// the same type, does nothing at all. Between `BeginFrame` and `EndFrame` the writes are gathered, and `EndFrame`
/// commits them as one transaction, so that a process killed at any moment leaves either all of a frame's changes or
/// none. Outside a frame, each write commits at once. Frame commits are atomic but not forced to the disk: a power
/// loss may lose the last few; `Save` and `CommitDurably` force them.
///
/// A file that is not a database, or that fails its integrity check, is set aside as "<file>.damaged-<UTC time>"
/// (never deleted), with a warning in the log, and the store starts from the last good copy "<file>.last-good" when
/// there is a sound one, else empty. `CommitDurably` (pause and quit) refreshes that copy after it has committed, at
/// most once a minute by the wall clock; the copy is made beside it and renamed into place, so a failed copy leaves
/// the one before. When the file cannot be written (full disk, read-only folder), the failure is logged once as an
/// error, the values live on in memory, and the next commit tries again.
class PreferenceStore {
 public:
  /// Opens the store in `file`, creating it when missing. Never throws for what the file holds.
  explicit PreferenceStore(std::string file);
  /// Commits what is pending, durably; but what an unfinished frame changed is dropped, as a kill would drop it.
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  const std::string& File() const;
  /// False when the file could not be opened for writing, so that values live only in memory for this run.
  bool IsPersistent() const;

  bool HasKey(std::string_view key) const;
  /// The value under `key`, or `defaultValue` when there is none or it has another type.
  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  /// Stores a value under `key`, replacing one of any type.
  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Flushes to the disk: outside a frame, commits at once and durably; inside a frame, makes the frame's commit
  /// durable.
  void Save();

  /// The frame loop's calls around each frame. A frame does not nest: BeginFrame inside a frame does nothing.
  void BeginFrame();
  void EndFrame();
  bool InFrame() const;
  /// Commits everything pending at once, durably, inside a frame too; for pause and quit.
  void CommitDurably();

  /// Runs `action` once everything changed so far is durably on the disk: at once when it already is, else right
  /// after the commit that makes it so. Until then every commit is durable, and a failed one is tried again at the
  /// end of each frame. Actions run in the order given; on a store that is not persistent they never run. For files
  /// that record progress beside the store and must not be removed or replaced before what supersedes them is safe.
  void WhenDurable(std::function<void()> action);
  /// Changes not committed yet: always false outside a frame, unless the last commit failed.
  bool HasUncommitted() const;
  /// Actions still waiting for a durable commit.
  int WaitingForDurable() const;

  /// How the store started: from its own file, or from the last good copy or empty because the file was damaged.
  enum class Start { Intact, Restored, Emptied };
  Start HowStarted() const;
  /// The path of the last good copy.
  std::string BackupFile() const;

  const PreferenceStatistics& Statistics() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

/// The process's preference store, the file "preferences.sqlite" in the data folder, which it opens (see DataFolder)
/// on first use. The store lives for the process; nothing commits at exit, so the frame loop ends with
/// `CommitDurably`. The functions are those of PreferenceStore; main thread only. The frame loop's three calls do
/// nothing while the store is not open yet, so a program that never touches preferences never makes the file.
class Preferences {
 public:
  /// The store, opened on first use; throws the IoError of DataFolder::Open.
  static PreferenceStore& Store();
  static bool IsOpen();

  static bool HasKey(std::string_view key) { return Store().HasKey(key); }
  static int32_t GetInt(std::string_view key, int32_t defaultValue = 0) { return Store().GetInt(key, defaultValue); }
  static float GetFloat(std::string_view key, float defaultValue = 0.0f) { return Store().GetFloat(key, defaultValue); }
  static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
    return Store().GetString(key, defaultValue);
  }
  static void SetInt(std::string_view key, int32_t value) { Store().SetInt(key, value); }
  static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
  static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
  static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
  static void DeleteAll() { Store().DeleteAll(); }
  static void Save() { Store().Save(); }
  /// PreferenceStore::WhenDurable; at once when the store was never opened, as nothing waits to be committed.
  static void WhenDurable(std::function<void()> action);

  static void BeginFrame();
  static void EndFrame();
  static void CommitDurably();
};

}  // namespace Engine
