/*
 * Keeps integer, float and text preferences in memory and writes their changes to a SQLite file.
 * Reads are answered from `values` alone; a set or delete updates that map and records the key in
 * `pending`, and Commit writes what is pending in one transaction, at once or when the current
 * frame ends. A durable commit or a checkpoint then forces the data to the disk, which is what
 * waiting callbacks need. Opening sets a damaged file aside and falls back to the last good copy,
 * an empty store or memory only. The Preferences functions share one such store for the process.
 */
#include "engine/system/preferences.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>
#include <bit>
#include <cfloat>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/system/data_folder.h"
#include "engine/system/environment.h"
#include "engine/system/log.h"

namespace Engine {
namespace {

using Value = std::variant<int32_t, float, std::string>;

// Values of different types are never the same, even int 1 and float 1, so storing a key under
// another type counts as a change.
bool Same(const Value& a, const Value& b) {
  if (a.index() != b.index()) return false;
  // Floats compare by their bits: 0 and -0 differ, and a NaN stored again is no change.
  if (const float* x = std::get_if<float>(&a))
    return std::bit_cast<uint32_t>(*x) == std::bit_cast<uint32_t>(std::get<float>(b));
  return a == b;
}

struct KeyHash {
  using is_transparent = void;
  size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
};

template <class T>
using KeyMap = std::unordered_map<std::string, T, KeyHash, std::equal_to<>>;

/// The outcome of one attempt at opening the file.
enum class Opening { Opened, Damaged, Unusable };

// `kind` tells the type apart (0 integer, 1 float, 2 text), since SQLite keeps a float NaN as NULL.
constexpr const char* Schema =
    "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";
// These numbers are stored in the file's `kind` column, so changing one would make existing rows
// load as the wrong type or not at all.
enum Kind { IntKind = 0, FloatKind = 1, TextKind = 2 };

std::string UtcStamp() {
  const int64_t seconds = (Environment::UtcNowTicks() - Environment::UnixEpochTicks) / Environment::TicksPerSecond;
  const std::time_t time = seconds;
  std::tm utc{};
  gmtime_r(&time, &utc);
  return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour,
                     utc.tm_min, utc.tm_sec);
}

bool Exists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::exists(path, ignored);
}

// SQLite finds its log and journal by the name of the database, so one left behind could be taken
// for part of a new file of that name.
void RemoveWithCompanions(const std::string& path) {
  std::error_code ignored;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(path + suffix, ignored);
}

/// The first finding of SQLite's integrity check on `db`, empty when it passed; none when the check could not run.
std::optional<std::string> IntegrityProblem(sqlite3* db) {
  sqlite3_stmt* check = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &check, nullptr) != SQLITE_OK) return std::nullopt;
  std::optional<std::string> problem;
  if (sqlite3_step(check) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    problem = text ? text : "no answer";
    if (*problem == "ok") problem->clear();
    // The first finding comes as a heading and a line; the log wants one line.
    for (char& c : *problem) c = c == '\n' ? ' ' : c;
  }
  sqlite3_finalize(check);
  return problem;
}

/// Copies the whole database `from` into the file `to` (created or overwritten) and leaves it a single file with its
/// own rollback journal, forced to the disk.
bool CopyDatabase(sqlite3* from, const std::string& to) {
  sqlite3* copy = nullptr;
  bool done = sqlite3_open_v2(to.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                              nullptr) == SQLITE_OK;
  if (done) {
    sqlite3_backup* backup = sqlite3_backup_init(copy, "main", from, "main");
    done = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
    // The backup object has to be finished even after a failed step. Finishing null returns
    // SQLITE_OK, so the step's result must be kept in `done`.
    done = sqlite3_backup_finish(backup) == SQLITE_OK && done;
  }
  // The copy takes the source's journal mode with its pages; a copy kept aside is one file.
  done = done && sqlite3_exec(copy, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) == SQLITE_OK;
  // Closing any descriptor of a file drops the process's POSIX locks on it, so SQLite's connection
  // goes first and only then is the file opened again for the sync. A failed open can still hand
  // out a connection, hence the close in every case.
  sqlite3_close_v2(copy);
  if (done) {
    const int descriptor = ::open(to.c_str(), O_RDONLY | O_CLOEXEC);
    done = descriptor >= 0 && ::fsync(descriptor) == 0;
    if (descriptor >= 0) ::close(descriptor);
  }
  return done;
}

// A rename is sure to outlast a power cut only once the folder holding the name is synced too.
// Failures are ignored.
void SyncFolderOf(const std::string& path) {
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (folder.empty()) folder = ".";
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

constexpr int64_t BackupInterval = 60 * Environment::TicksPerSecond;

}  // namespace

// `values` is what callers see and `pending` what the file still lacks. A null `db` means that
// nothing can be written and the store runs on memory alone.
struct PreferenceStore::Impl {
  std::string file;
  sqlite3* db = nullptr;
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* removeAll = nullptr;

  KeyMap<Value> values;
  /// What changed since the last commit; an empty optional is a deleted key.
  KeyMap<std::optional<Value>> pending;
  bool removeAllPending = false;
  /// The file holds rows that the cache lacks (of a type this store does not keep).
  bool fileHasOtherRows = false;

  bool inFrame = false;
  bool durableFrame = false;
  /// Something changed since the last attempt to commit; a failed commit is retried only then, or when forced.
  bool changedSinceAttempt = false;
  /// Commits are on the disk only once it is forced.
  bool unsynced = false;
  bool synchronousFull = false;
  // Set by the first failed write and cleared by the next success, so a run of failures logs one
  // error and one recovery.
  bool failing = false;

  /// What waits for everything changed so far to be durable.
  std::vector<std::function<void()>> whenDurable;
  PreferenceStore::Start start = PreferenceStore::Start::Intact;
  /// When the last good copy was last refreshed by this store (wall clock ticks).
  std::optional<int64_t> lastBackup;

  PreferenceStatistics statistics;

  explicit Impl(std::string path) : file(std::move(path)) {}

  ~Impl() { Close(); }

  void Close() {
    for (sqlite3_stmt** statement : {&put, &remove, &removeAll}) {
      sqlite3_finalize(*statement);
      *statement = nullptr;
    }
    sqlite3_close_v2(db);
    db = nullptr;
  }

  std::string Error() const { return db ? sqlite3_errmsg(db) : "out of memory"; }

  // --- Opening ---

  std::string BackupFile() const { return file + ".last-good"; }

  // Tries the file as it is and, if its content is damaged, moves it away and tries again with the
  // restored copy or an empty file. A file that is merely unusable, for example because it is
  // locked, is not moved; what can be read of it is loaded and the run goes on in memory.
  void Open() {
    std::string reason;
    Opening opening = TryOpen(reason);
    if (opening == Opening::Damaged) {
      const std::optional<std::string> kept = SetAside();
      if (!kept) {
        Log::Error(
            fmt::format("the preference store {} is damaged ({}) and could not be set aside; preferences are "
                        "kept in memory only for this run",
                        file, reason));
        return;
      }
      const std::string damage = reason;
      bool restored = RestoreBackup();
      opening = TryOpen(reason);
      if (restored && opening != Opening::Opened) {
        // The copy looked sound but does not open as a store: start empty after all.
        RemoveWithCompanions(file);
        restored = false;
        opening = TryOpen(reason);
      }
      start = restored ? PreferenceStore::Start::Restored : PreferenceStore::Start::Emptied;
      Log::Warning(restored ? fmt::format("the preference store {} is damaged ({}); it was kept as {} and the last "
                                          "good copy {} was restored",
                                          file, damage, *kept, BackupFile())
                            : fmt::format("the preference store {} is damaged ({}); it was kept as {} and an empty "
                                          "store was started",
                                          file, damage, *kept));
    }
    if (opening != Opening::Opened) {
      LoadReadOnly();
      Log::Error(
          fmt::format("cannot open the preference store {} ({}); preferences are kept in memory only for this "
                      "run",
                      file, reason));
    }
  }

  // Opens the file, checks it, fills `values` and prepares the three write statements. Each
  // failure closes the connection again, so `db` is non-null exactly when the result is Opened.
  Opening TryOpen(std::string& reason) {
    values.clear();
    fileHasOtherRows = false;
    const int opened =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (opened != SQLITE_OK) return Fail(reason, Opening::Unusable);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    // SQLite reads the file only when a statement needs it, so a file that is no database is
    // noticed here and not by the open above.
    if (!Check(sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr))) return Fail(reason);
    std::string problem;
    if (!CheckIntegrity(problem)) return Fail(reason);
    if (!problem.empty()) {
      reason = "it fails the integrity check: " + problem;
      Close();
      return Opening::Damaged;
    }
    if (!Check(sqlite3_exec(db, Schema, nullptr, nullptr, nullptr))) return Fail(reason);
    if (!Check(sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr))) return Fail(reason);
    synchronousFull = false;
    if (!Load(db)) return Fail(reason);
    if (!Prepare(put, "INSERT OR REPLACE INTO preferences(key, kind, value) VALUES(?1, ?2, ?3)") ||
        !Prepare(remove, "DELETE FROM preferences WHERE key = ?1") || !Prepare(removeAll, "DELETE FROM preferences")) {
      return Fail(reason);
    }
    return Opening::Opened;
  }

  static bool Check(int result) { return result == SQLITE_OK || result == SQLITE_DONE || result == SQLITE_ROW; }

  /// Closes the file and tells whether it failed for what it holds or for where it is.
  Opening Fail(std::string& reason, std::optional<Opening> known = std::nullopt) {
    // The low byte is the primary code: SQLITE_CORRUPT_INDEX, 779, becomes 779 & 0xff = 11, which
    // is SQLITE_CORRUPT. Code and message are read before Close, which gives up the connection
    // that holds them.
    const int code = db ? sqlite3_extended_errcode(db) & 0xff : SQLITE_NOMEM;
    reason = Error();
    Close();
    if (known) return *known;
    // SQLITE_ERROR while reading the schema means a database that is not a preference store.
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR ? Opening::Damaged
                                                                                   : Opening::Unusable;
  }

  /// Whether the check could run; `problem` is then empty when it passed and else its first finding.
  bool CheckIntegrity(std::string& problem) {
    const std::optional<std::string> found = IntegrityProblem(db);
    if (found) problem = *found;
    return found.has_value();
  }

  /// Puts a sound last good copy where the damaged file was; whether there was one.
  bool RestoreBackup() {
    const std::string backup = BackupFile();
    if (!Exists(backup)) return false;
    sqlite3* source = nullptr;
    bool restored =
        sqlite3_open_v2(backup.c_str(), &source, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK;
    if (restored) {
      const std::optional<std::string> problem = IntegrityProblem(source);
      // The copy counts as sound only if the check ran and found nothing; a check that could not
      // run rejects it too.
      restored = problem && problem->empty();
    }
    restored = restored && CopyDatabase(source, file);
    sqlite3_close_v2(source);
    if (!restored) RemoveWithCompanions(file);
    return restored;
  }

  /// Refreshes the last good copy from what is committed, at most once a minute; a failure keeps the copy before.
  void RefreshBackup() {
    // Copies only a state that is committed and not waiting for a sync, so the good copy does not
    // get ahead of the store's own file.
    if (!db || failing || unsynced || !pending.empty() || removeAllPending) return;
    const int64_t now = Environment::UtcNowTicks();
    // After a refresh at second 0, a call at second 59 returns and one at second 60 copies. If the
    // clock was set back, `now` is less than the last time and the copy is made without waiting.
    if (lastBackup && now >= *lastBackup && now - *lastBackup < BackupInterval) return;
    // Noted before the attempt, so a failed copy also waits out the interval.
    lastBackup = now;
    const std::string backup = BackupFile();
    const std::string fresh = backup + ".new";
    RemoveWithCompanions(fresh);
    // The copy is built and synced under another name and then renamed over the old one, so a
    // failure midway leaves the earlier copy whole.
    if (!CopyDatabase(db, fresh) || std::rename(fresh.c_str(), backup.c_str()) != 0) {
      RemoveWithCompanions(fresh);
      Log::Warning(fmt::format("cannot refresh the copy {} of the preferences; the one before is kept", backup));
      return;
    }
    SyncFolderOf(backup);
  }

  void RunDurableActions() {
    if (whenDurable.empty() || unsynced || failing || !pending.empty() || removeAllPending) return;
    std::vector<std::function<void()>> due;
    // An action may call WhenDurable, which appends to `whenDurable` and can commit and run
    // actions again. Emptying the queue first keeps this loop's list unchanged and each action
    // from running twice.
    due.swap(whenDurable);
    for (auto& action : due) {
      try {
        action();
      } catch (const std::exception& error) {
        Log::Exception(error);
      }
    }
  }

  bool Prepare(sqlite3_stmt*& statement, const char* sql) {
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) == SQLITE_OK;
  }

  // Adds the rows of `from` to `values` without clearing it first. A row whose kind and stored
  // type do not fit together stays in the file and is noted in `fileHasOtherRows`. False means
  // that reading stopped before the last row.
  bool Load(sqlite3* from) {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(from, "SELECT key, kind, value FROM preferences", -1, &select, nullptr) != SQLITE_OK)
      return false;
    int step;
    while ((step = sqlite3_step(select)) == SQLITE_ROW) {
      const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
      const std::string name(key ? key : "", static_cast<size_t>(sqlite3_column_bytes(select, 0)));
      std::optional<Value> value;
      // Read before the value is fetched, as SQLite leaves the column's type undefined after a
      // conversion.
      const int type = sqlite3_column_type(select, 2);
      switch (sqlite3_column_int(select, 1)) {
        case IntKind: {
          const sqlite3_int64 number = sqlite3_column_int64(select, 2);
          // SQLite integers have 64 bits: 3000000000 is above 2147483647, so such a row is passed
          // over and not cut down to a wrong value.
          const bool fits =
              number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max();
          if (type == SQLITE_INTEGER && fits) value = static_cast<int32_t>(number);
          break;
        }
        case FloatKind: {
          const double number = sqlite3_column_double(select, 2);
          // A finite number beyond FLT_MAX, such as 1e39, is passed over because it has no float
          // counterpart, while infinity converts exactly.
          const bool numeric = type == SQLITE_FLOAT || type == SQLITE_INTEGER;
          if (type == SQLITE_NULL) {
            value = std::numeric_limits<float>::quiet_NaN();
          } else if (numeric && (std::isinf(number) || std::fabs(number) <= FLT_MAX)) {
            value = static_cast<float>(number);
          }
          break;
        }
        case TextKind: {
          const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
          if (type == SQLITE_TEXT) {
            value = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select, 2)));
          }
          break;
        }
        default: break;
      }
      if (value) {
        values.insert_or_assign(name, std::move(*value));
      } else {
        fileHasOtherRows = true;
      }
    }
    sqlite3_finalize(select);
    return step == SQLITE_DONE;
  }

  /// Reads what a file that cannot be written still holds, so the run starts from it.
  void LoadReadOnly() {
    sqlite3* reader = nullptr;
    if (sqlite3_open_v2(file.c_str(), &reader, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
      values.clear();
      if (!Load(reader)) values.clear();
    }
    sqlite3_close_v2(reader);
    fileHasOtherRows = false;
  }

  /// Renames the file, with its write-ahead log and index, out of the way; the new name, or none.
  std::optional<std::string> SetAside() {
    const std::string base = file + ".damaged-" + UtcStamp();
    std::string target = base;
    // Files set aside in the same second get the base name, then the base with -2, then -3. A
    // leftover log rules a name out too, since SQLite would pair it with the file.
    for (int n = 2; Exists(target) || Exists(target + "-wal"); ++n) target = base + "-" + std::to_string(n);
    if (std::rename(file.c_str(), target.c_str()) != 0) return std::nullopt;
    for (const char* suffix : {"-wal", "-shm"}) {
      // Kept beside the main file under the names SQLite pairs it with.
      if (Exists(file + suffix)) std::rename((file + suffix).c_str(), (target + suffix).c_str());
    }
    return target;
  }

  // --- Writing ---

  void Change(std::string_view key, std::optional<Value> value) {
    // Only the last change of a key is kept, so setting it ten times in a frame writes one row,
    // and setting then deleting it writes one delete.
    if (auto it = pending.find(key); it != pending.end()) {
      it->second = std::move(value);
    } else {
      pending.emplace(std::string(key), std::move(value));
    }
    changedSinceAttempt = true;
    if (!inFrame) Commit(false);
  }

  void Set(std::string_view key, Value value) {
    auto it = values.find(key);
    if (it != values.end() && Same(it->second, value)) return;
    if (it != values.end()) {
      it->second = value;
    } else {
      values.emplace(std::string(key), value);
    }
    Change(key, std::move(value));
  }

  // The reset ends the statement, so it can be bound again and does not stay active when the
  // transaction commits. The step's own result is returned, not the reset's.
  int Step(sqlite3_stmt* statement) {
    ++statistics.statements;
    const int result = sqlite3_step(statement);
    sqlite3_reset(statement);
    return result;
  }

  bool Run(const char* sql) {
    ++statistics.statements;
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
  }

  bool Write(const std::string& key, const std::optional<Value>& value) {
    sqlite3_stmt* statement = value ? put : remove;
    // SQLITE_STATIC makes SQLite use the caller's bytes without a copy. `key` and `value` outlive
    // the step, and the bindings are cleared before returning so that no pointer to them stays
    // behind.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) {
      if (const auto* number = std::get_if<int32_t>(&*value)) {
        sqlite3_bind_int(statement, 2, IntKind);
        sqlite3_bind_int(statement, 3, *number);
      } else if (const auto* real = std::get_if<float>(&*value)) {
        sqlite3_bind_int(statement, 2, FloatKind);
        sqlite3_bind_double(statement, 3, *real);
      } else {
        const auto& text = std::get<std::string>(*value);
        sqlite3_bind_int(statement, 2, TextKind);
        sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
      }
    }
    const bool written = Step(statement) == SQLITE_DONE;
    sqlite3_clear_bindings(statement);
    return written;
  }

  // Writes all that is pending in one transaction, so the file takes either all of it or none. On
  // failure `pending` stays as it was, and the next attempt writes it again.
  void Commit(bool durable) {
    if (!db) {
      // Nowhere to write: the values live on in memory.
      pending.clear();
      removeAllPending = false;
      return;
    }
    durable = durable || !whenDurable.empty();
    if (pending.empty() && !removeAllPending) {
      // After an ordinary commit, for example, Save finds nothing pending but `unsynced` set, and
      // the checkpoint forces that earlier commit to the disk without a new transaction.
      if (durable && unsynced) Checkpoint();
      RunDurableActions();
      return;
    }
    // Cleared before the attempt: if it fails, EndFrame does not try again every frame, but only
    // after a new change, for a durable request or while a callback waits.
    changedSinceAttempt = false;
    // The synchronous setting cannot be changed inside a transaction, so it comes before BEGIN.
    // IMMEDIATE takes the write lock at the start, so another writer is met here and not midway.
    bool done = SetSynchronous(durable) && Run("BEGIN IMMEDIATE");
    // The full delete goes before the single keys, because DeleteAll empties `pending` and
    // whatever is in it now was changed later; in the other order the new values would be wiped
    // out.
    if (done && removeAllPending) done = Step(removeAll) == SQLITE_DONE;
    for (auto it = pending.begin(); done && it != pending.end(); ++it) done = Write(it->first, it->second);
    done = done && Run("COMMIT");
    if (!done) {
      Failed();
      return;
    }
    pending.clear();
    if (removeAllPending) fileHasOtherRows = false;
    removeAllPending = false;
    ++statistics.commits;
    if (durable) ++statistics.syncs;
    // A durable commit syncs the log with the earlier ordinary commits in it, so nothing is left
    // unsynced after it.
    unsynced = !durable;
    Recovered();
    RunDurableActions();
  }

  bool SetSynchronous(bool full) {
    if (full == synchronousFull) return true;
    if (!Run(full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL")) return false;
    synchronousFull = full;
    return true;
  }

  // With synchronous=NORMAL, a checkpoint forces the log to the disk before it copies it into the database.
  void Checkpoint() {
    ++statistics.statements;
    if (sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) != SQLITE_OK) {
      Failed();
      return;
    }
    ++statistics.syncs;
    unsynced = false;
    Recovered();
  }

  void Failed() {
    // Read before the rollback, which would replace the message with its own outcome.
    const std::string reason = Error();
    // Autocommit is on when no transaction is open, as after a failed BEGIN or when SQLite has
    // already rolled back by itself; ROLLBACK would then be an error.
    if (!sqlite3_get_autocommit(db)) Run("ROLLBACK");
    if (failing) return;
    failing = true;
    Log::Error(
        fmt::format("cannot save the preferences to {} ({}); the values stay in memory and are saved again "
                    "once writing works",
                    file, reason));
  }

  void Recovered() {
    if (!failing) return;
    failing = false;
    Log::Message(fmt::format("the preferences are saved to {} again", file));
  }
};

PreferenceStore::PreferenceStore(std::string file) : impl_(std::make_unique<Impl>(std::move(file))) { impl_->Open(); }

PreferenceStore::~PreferenceStore() {
  // Changes still pending in a frame that never ended are dropped, so no half-finished frame is
  // saved; what was committed before is still forced to the disk.
  if (impl_->inFrame) {
    impl_->pending.clear();
    impl_->removeAllPending = false;
  }
  impl_->Commit(true);
}

const std::string& PreferenceStore::File() const { return impl_->file; }

bool PreferenceStore::IsPersistent() const { return impl_->db != nullptr; }

bool PreferenceStore::HasKey(std::string_view key) const { return impl_->values.contains(key); }

int32_t PreferenceStore::GetInt(std::string_view key, int32_t defaultValue) const {
  const auto it = impl_->values.find(key);
  // A key stored under another type gives the default, with no conversion: after SetInt, GetFloat
  // returns its `defaultValue`. The other getters do the same.
  const auto* value = it == impl_->values.end() ? nullptr : std::get_if<int32_t>(&it->second);
  return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  const auto it = impl_->values.find(key);
  const auto* value = it == impl_->values.end() ? nullptr : std::get_if<float>(&it->second);
  return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto it = impl_->values.find(key);
  const auto* value = it == impl_->values.end() ? nullptr : std::get_if<std::string>(&it->second);
  return value ? *value : std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) { impl_->Set(key, value); }

void PreferenceStore::SetFloat(std::string_view key, float value) { impl_->Set(key, value); }

void PreferenceStore::SetString(std::string_view key, std::string_view value) { impl_->Set(key, std::string(value)); }

void PreferenceStore::DeleteKey(std::string_view key) {
  const auto it = impl_->values.find(key);
  if (it == impl_->values.end()) return;
  impl_->values.erase(it);
  impl_->Change(key, std::nullopt);
}

void PreferenceStore::DeleteAll() {
  // Rows that Load passed over keep an empty cache from ending the call here, since the file still
  // has something to delete.
  if (impl_->values.empty() && !impl_->fileHasOtherRows) return;
  impl_->values.clear();
  // The full delete covers the single changes made earlier; writing them after it would bring
  // deleted values back.
  impl_->pending.clear();
  impl_->removeAllPending = true;
  impl_->changedSinceAttempt = true;
  if (!impl_->inFrame) impl_->Commit(false);
}

void PreferenceStore::Save() {
  if (impl_->inFrame) {
    impl_->durableFrame = true;
  } else {
    impl_->Commit(true);
  }
}

void PreferenceStore::BeginFrame() { impl_->inFrame = true; }

void PreferenceStore::EndFrame() {
  if (!impl_->inFrame) return;
  impl_->inFrame = false;
  const bool durable = impl_->durableFrame;
  impl_->durableFrame = false;
  // A frame without changes, durable requests or waiting callbacks does not touch the file, even
  // while the values of a failed commit are still pending.
  if (durable || impl_->changedSinceAttempt || !impl_->whenDurable.empty()) impl_->Commit(durable);
}

bool PreferenceStore::InFrame() const { return impl_->inFrame; }

// Works in the middle of a frame too: what has changed so far is written, which also meets an
// earlier Save, and the frame stays open for later changes.
void PreferenceStore::CommitDurably() {
  impl_->durableFrame = false;
  impl_->Commit(true);
  impl_->RefreshBackup();
}

void PreferenceStore::WhenDurable(std::function<void()> action) {
  // Without an open database the action is dropped and not called. Otherwise it is queued before
  // the commit, so a failed write leaves it waiting for a later one.
  if (!impl_->db || !action) return;
  impl_->whenDurable.push_back(std::move(action));
  if (impl_->inFrame) {
    impl_->durableFrame = true;
  } else {
    impl_->Commit(true);
  }
}

bool PreferenceStore::HasUncommitted() const { return !impl_->pending.empty() || impl_->removeAllPending; }

int PreferenceStore::WaitingForDurable() const { return int(impl_->whenDurable.size()); }

PreferenceStore::Start PreferenceStore::HowStarted() const { return impl_->start; }

std::string PreferenceStore::BackupFile() const { return impl_->BackupFile(); }

const PreferenceStatistics& PreferenceStore::Statistics() const { return impl_->statistics; }

// --- The process's store ---

namespace {

PreferenceStore* processStore = nullptr;
// Kept apart from the store, so that a store first opened in the middle of a frame joins that
// frame.
bool processInFrame = false;

}  // namespace

PreferenceStore& Preferences::Store() {
  if (!processStore) {
    DataFolder::Open();
    // Never destroyed: the frame loop commits before the process ends.
    processStore = new PreferenceStore(DataFolder::File("preferences.sqlite"));
    if (processInFrame) processStore->BeginFrame();
  }
  return *processStore;
}

bool Preferences::IsOpen() { return processStore != nullptr; }

void Preferences::BeginFrame() {
  processInFrame = true;
  if (processStore) processStore->BeginFrame();
}

void Preferences::EndFrame() {
  processInFrame = false;
  if (processStore) processStore->EndFrame();
}

void Preferences::CommitDurably() {
  if (processStore) processStore->CommitDurably();
}

void Preferences::WhenDurable(std::function<void()> action) {
  if (processStore) {
    processStore->WhenDurable(std::move(action));
  } else if (action) {
    action();
  }
}

}  // namespace Engine
