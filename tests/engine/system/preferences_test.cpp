/*
 * Checks the persistent key-value store and the static Preferences front that opens it on first
 * use. Writes made between BeginFrame and EndFrame gather in memory and reach the file as one
 * commit; outside a frame a write commits at once. Durability is a separate step, requested by
 * Save, CommitDurably or WhenDurable, and the statistics counters make both visible. Other tests
 * damage the file, kill the writing process or limit the file size, then reopen the store to see
 * what survived. Several pin the clock, since the names of damaged files and the age of the backup
 * depend on it.
 */
#include "engine/system/preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <vector>

#include "engine/system/data_folder.h"
#include "engine/system/environment.h"
#include "engine/system/log.h"
#include "support/paths.h"

namespace Engine {
namespace {

// Returns the raw bytes, so that a damaged file can be compared with the copy set aside. A missing
// file reads as empty.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

/// Collects the log's entries while it lives.
class LogCapture {
 public:
  // The hook holds this pointer, so a capture has to stay where it was built until its destructor
  // removes the hook.
  LogCapture() : token_(Log::AddHook([this](const LogEntry& entry) { entries.push_back(entry); })) {}
  ~LogCapture() { Log::RemoveHook(token_); }

  // Returns copies in the order in which they were logged; they do not follow later entries.
  std::vector<LogEntry> Of(LogKind kind) const {
    std::vector<LogEntry> found;
    for (const LogEntry& entry : entries) {
      if (entry.kind == kind) found.push_back(entry);
    }
    return found;
  }

  // Declared before token_, so the vector already exists when the hook is added.
  std::vector<LogEntry> entries;

 private:
  Log::HookToken token_;
};

TEST(PreferenceStore, ValuesPersistAcrossReopening) {
  Testing::TemporaryFolder folder;
  const std::string file = folder / "preferences.sqlite";
  // The explicit length carries the text past its NUL byte, where a C string would end. Together
  // with the multi-byte characters it shows that strings are stored by length and unaltered.
  const std::string text("Zh\xC5\x8Dng \xE4\xB8\xAD\0tail", 13);
  {
    // The inner scope closes the store, so the values read in the next block come from the file.
    PreferenceStore store(file);
    EXPECT_TRUE(store.IsPersistent());
    store.SetInt("lowest", std::numeric_limits<int32_t>::min());
    store.SetInt("highest", std::numeric_limits<int32_t>::max());
    store.SetFloat("tenth", 0.1f);
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("negative zero", -0.0f);
    store.SetString("text", text);
    store.SetString("empty", "");
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
  }
  {
    PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("lowest"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(store.GetInt("highest"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(store.GetFloat("tenth"), 0.1f);
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    // Looks at the sign bit because -0.0f == 0.0f would hide a lost sign. The default of 1.0f
    // would show a missing key.
    EXPECT_TRUE(std::signbit(store.GetFloat("negative zero", 1.0f)));
    EXPECT_EQ(store.GetString("text"), text);
    EXPECT_TRUE(store.HasKey("empty"));
    // An empty string is a stored value, so the default must not replace it.
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_FALSE(store.HasKey("gone"));

    // A read of another type, or of a missing key, gives the default.
    EXPECT_EQ(store.GetString("lowest", "default"), "default");
    EXPECT_EQ(store.GetInt("text", 5), 5);
    EXPECT_EQ(store.GetFloat("highest", 2.5f), 2.5f);
    EXPECT_EQ(store.GetInt("missing", 7), 7);

    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("text"));
  }
  // A third opening shows that DeleteAll reached the file and not just the memory of the store
  // that ran it.
  PreferenceStore store(file);
  EXPECT_FALSE(store.HasKey("lowest"));
  EXPECT_FALSE(store.HasKey("empty"));
}

TEST(PreferenceStore, UnchangedValuesCostNothing) {
  Testing::TemporaryFolder folder;
  PreferenceStore store(folder / "preferences.sqlite");
  store.SetInt("int", 7);
  store.SetFloat("float", 0.0f);
  store.SetString("text", "x");
  // The counters are compared with this snapshot, so the cost of the first writes does not matter.
  const PreferenceStatistics before = store.Statistics();

  store.SetInt("int", 7);
  store.SetFloat("float", 0.0f);
  store.SetString("text", "x");
  store.DeleteKey("missing");
  // A frame whose writes change nothing must not commit either.
  store.BeginFrame();
  store.SetInt("int", 7);
  store.EndFrame();
  EXPECT_EQ(store.Statistics().statements, before.statements);
  EXPECT_EQ(store.Statistics().commits, before.commits);

  // Negative zero and a change of type are changes.
  store.SetFloat("float", -0.0f);
  // A key holds one value of one type: storing a float replaces the integer, and GetInt then falls
  // back to its default.
  store.SetFloat("int", 7.0f);
  EXPECT_EQ(store.Statistics().commits, before.commits + 2);
  EXPECT_EQ(store.GetInt("int", -1), -1);
  EXPECT_EQ(store.GetFloat("int"), 7.0f);
}

TEST(PreferenceStore, AFrameCommitsOnceAtItsEnd) {
  Testing::TemporaryFolder folder;
  const std::string file = folder / "preferences.sqlite";
  {
    PreferenceStore store(file);
    store.BeginFrame();
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    // The later write wins, and b is set and deleted within the frame. Reads already see the
    // result although no statement has run yet.
    store.SetInt("a", 3);
    store.DeleteKey("b");
    EXPECT_EQ(store.GetInt("a"), 3);
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_EQ(store.Statistics().statements, 0);
    store.EndFrame();
    EXPECT_EQ(store.Statistics().commits, 1);
    // An ordinary frame commits without forcing the data to disk.
    EXPECT_EQ(store.Statistics().syncs, 0);

    // A flush asked for inside a frame makes the frame's one commit durable.
    store.BeginFrame();
    store.SetInt("a", 4);
    // Save just marks the frame here; the commit count moves at EndFrame, which then also syncs.
    store.Save();
    EXPECT_EQ(store.Statistics().commits, 1);
    store.EndFrame();
    EXPECT_EQ(store.Statistics().commits, 2);
    EXPECT_EQ(store.Statistics().syncs, 1);

    // Outside a frame a flush forces what earlier frames committed, once.
    store.BeginFrame();
    store.SetInt("a", 5);
    store.EndFrame();
    store.Save();
    EXPECT_EQ(store.Statistics().syncs, 2);
    const int64_t statements = store.Statistics().statements;
    // Nothing has been committed since the last sync, so a second flush runs no statement.
    store.Save();
    EXPECT_EQ(store.Statistics().statements, statements);

    // Outside a frame a write commits at once; CommitDurably inside a frame commits at once too.
    store.SetInt("a", 6);
    // The three frames made one commit each, and this write outside a frame is the fourth.
    EXPECT_EQ(store.Statistics().commits, 4);
    store.BeginFrame();
    store.SetInt("c", 1);
    store.CommitDurably();
    EXPECT_EQ(store.Statistics().commits, 5);
    // CommitDurably has already taken the frame's writes, so its end finds nothing to commit.
    store.EndFrame();
    EXPECT_EQ(store.Statistics().commits, 5);
  }
  PreferenceStore store(file);
  EXPECT_EQ(store.GetInt("a"), 6);
  EXPECT_FALSE(store.HasKey("b"));
  EXPECT_EQ(store.GetInt("c"), 1);
}

TEST(PreferenceStore, AKillLeavesEachFrameWholeOrAbsent) {
  Testing::TemporaryFolder folder;
  const std::string file = folder / "preferences.sqlite";
  // A fixed seed repeats the same pauses, between 1 and 40 milliseconds, on each run of the test.
  std::mt19937 random(20240506);
  std::uniform_int_distribution<int> pause(1'000, 40'000);
  // The highest value seen after a kill. A lower one in a later round would mean that a committed
  // frame was lost.
  int32_t committed = 0;
  for (int round = 0; round < 20; ++round) {
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Log::SetWritesStandardError(false);
      PreferenceStore store(file);
      // Continues from the stored number and never leaves the loop, so the child does not return
      // into the test framework.
      for (int32_t n = store.GetInt("a") + 1;; ++n) {
        store.BeginFrame();
        store.SetInt("a", n);
        // Spreads a frame's transaction over several pages of the log.
        store.SetString("filler", std::string(10'000, static_cast<char>('a' + n % 26)));
        // Written last, with the filler between it and a. A frame stored in part would leave the
        // two numbers different.
        store.SetInt("b", n);
        store.EndFrame();
      }
    }
    usleep(static_cast<useconds_t>(pause(random)));
    kill(child, SIGKILL);
    int status = 0;
    // The child must be gone before the parent opens the same file.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    // Closed at the end of the round, before the next fork, so a child does not inherit an open
    // store.
    PreferenceStore store(file);
    // A kill before the first commit leaves neither key, which is as valid as having both.
    ASSERT_EQ(store.HasKey("a"), store.HasKey("b")) << "round " << round;
    ASSERT_EQ(store.GetInt("a"), store.GetInt("b")) << "round " << round;
    // What a frame committed survives the kill of the process.
    ASSERT_GE(store.GetInt("a"), committed) << "round " << round;
    committed = store.GetInt("a");
    if (committed > 0) {
      // The filler's letter follows from the number, so it can be worked out again: 27 % 26 = 1
      // gives 'b'.
      ASSERT_EQ(store.GetString("filler"), std::string(10'000, static_cast<char>('a' + committed % 26)));
    }
  }
  // Without at least one commit, the checks above would have compared nothing but missing keys.
  EXPECT_GT(committed, 0);
}

// One way to ruin a store file. The make function leaves the damaged file at the given path, and
// the name becomes part of the test's name.
struct Damage {
  const char* name;
  // A plain function pointer, so the lambdas passed in cannot capture.
  void (*make)(const std::string& file);

  // GoogleTest finds this by argument lookup and prints the name in place of the raw bytes.
  friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }
};

class DamagedStore : public testing::TestWithParam<Damage> {};

TEST_P(DamagedStore, IsSetAsideWithOneWarning) {
  Testing::TemporaryFolder folder;
  const std::string file = folder / "preferences.sqlite";
  GetParam().make(file);
  // Taken before the store opens the path, as the reference for the copy set aside.
  const std::string damaged = ReadFile(file);
  // 2024-05-06 07:08:09 UTC
  Environment::SetUtcNow(Environment::UnixEpochTicks + 1'714'979'289 * Environment::TicksPerSecond);

  // Starts after the damage is done, so messages from preparing the file are not counted.
  LogCapture log;
  {
    PreferenceStore store(file);
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_FALSE(store.HasKey("key0"));
    store.SetInt("fresh", 1);
  }
  // The suffix is the pinned time in UTC, which makes the name predictable.
  const std::string kept = file + ".damaged-20240506-070809";
  ASSERT_EQ(log.Of(LogKind::Warning).size(), 1u);
  EXPECT_NE(log.Of(LogKind::Warning)[0].message.find(file + " is damaged"), std::string::npos);
  EXPECT_NE(log.Of(LogKind::Warning)[0].message.find(kept), std::string::npos);
  EXPECT_TRUE(log.Of(LogKind::Error).empty());
  // The damaged file is kept byte for byte; recovery moves to a fresh file and leaves the old
  // content unaltered.
  EXPECT_EQ(ReadFile(kept), damaged);

  PreferenceStore store(file);
  EXPECT_EQ(store.GetInt("fresh"), 1);
  // The replacement store is sound, so opening it again adds no second warning.
  EXPECT_EQ(log.Of(LogKind::Warning).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedStore,
                         testing::Values(Damage{"Garbage",
                                                [](const std::string& file) {
                                                  std::mt19937 random(7);
                                                  std::string bytes(8192, '\0');
                                                  for (char& byte : bytes) byte = static_cast<char>(random());
                                                  std::ofstream(file, std::ios::binary) << bytes;
                                                }},
                                         Damage{"BrokenPages",
                                                [](const std::string& file) {
                                                  {
                                                    PreferenceStore store(file);
                                                    // 200 values of 300 characters make 60,000 bytes,
                                                    // enough to reach well past the pages overwritten
                                                    // below.
                                                    for (int i = 0; i < 200; ++i) {
                                                      store.SetString("key" + std::to_string(i), std::string(300, 'v'));
                                                    }
                                                  }
                                                  // Pages after the first keep their header; the bytes past it are
                                                  // scrambled.
                                                  std::fstream out(file,
                                                                   std::ios::binary | std::ios::in | std::ios::out);
                                                  for (int page = 1; page < 4; ++page) {
                                                    // Page 1 is hit from byte 4,108 on, page 2 from
                                                    // 8,204 and page 3 from 12,300. Page 0 stays whole,
                                                    // so the file still begins like a proper store.
                                                    out.seekp(page * 4096 + 12);
                                                    out << std::string(2000, '\xA5');
                                                  }
                                                }}),
                         [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

TEST(PreferenceStore, FailedWritesAreLoggedOnceAndKeptInMemory) {
  Testing::TemporaryFolder folder;
  const std::string file = folder / "preferences.sqlite";
  // 1,048,576 bytes, four times the size limit set below.
  const std::string big(1 << 20, 'x');
  {
    PreferenceStore store(file);
    store.SetInt("small", 1);

    // The store cannot grow past a small size limit, as on a full disk.
    signal(SIGXFSZ, SIG_IGN);
    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    // Changes just the soft limit. The hard limit stays, so the process may raise the soft one
    // again later.
    rlimit small = normal;
    small.rlim_cur = 256 * 1024;
    // With the signal ignored, a write past the limit returns an error; by default it would end
    // the process.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);

    LogCapture log;
    // Outside a frame this commits at once and fails. The frame after it fails too, but the error
    // is logged a single time.
    store.SetString("big", big);
    store.BeginFrame();
    store.SetString("bigger", big + "y");
    store.EndFrame();
    ASSERT_EQ(log.Of(LogKind::Error).size(), 1u);
    EXPECT_NE(log.Of(LogKind::Error)[0].message.find(file), std::string::npos);
    // Reads are served from memory, so callers keep seeing values that the file has not taken.
    EXPECT_EQ(store.GetString("big"), big);
    EXPECT_EQ(store.GetString("bigger"), big + "y");

    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &normal), 0);
    // With the limit lifted, the flush writes what was held back. The reopened store below
    // confirms that both strings arrived.
    store.Save();
    EXPECT_EQ(log.Of(LogKind::Error).size(), 1u);
  }
  PreferenceStore store(file);
  EXPECT_EQ(store.GetInt("small"), 1);
  EXPECT_EQ(store.GetString("big"), big);
  EXPECT_EQ(store.GetString("bigger"), big + "y");
}

TEST(PreferenceStore, WhatWaitsForADurableCommitRunsOnlyAfterIt) {
  Testing::TemporaryFolder folder;
  const std::string file = folder / "preferences.sqlite";
  PreferenceStore store(file);
  std::vector<std::string> ran;

  // Nothing pending: at once.
  store.WhenDurable([&] { ran.push_back("idle"); });
  EXPECT_EQ(ran, std::vector<std::string>{"idle"});

  // Inside a frame: after the frame's commit, which it makes durable.
  store.BeginFrame();
  store.SetInt("coins", 5);
  // Must not run yet: the value it depends on is still in memory.
  store.WhenDurable([&] { ran.push_back("frame"); });
  EXPECT_EQ(ran.size(), 1u);
  const int64_t syncs = store.Statistics().syncs;
  store.EndFrame();
  // An ordinary frame end does not sync; the waiting callback is what makes this one do so.
  EXPECT_EQ(store.Statistics().syncs, syncs + 1);
  EXPECT_EQ(ran.back(), "frame");

  // A commit that fails, as on a full disk, keeps it waiting, frame after frame, until one succeeds.
  signal(SIGXFSZ, SIG_IGN);
  rlimit normal{};
  getrlimit(RLIMIT_FSIZE, &normal);
  rlimit small = normal;
  small.rlim_cur = 256 * 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  LogCapture log;
  store.BeginFrame();
  store.SetString("big", std::string(1 << 20, 'x'));
  store.WhenDurable([&] { ran.push_back("won"); });
  store.EndFrame();
  for (int frame = 0; frame < 3; ++frame) {
    // An empty frame still retries the failed commit while something waits for it.
    store.BeginFrame();
    store.EndFrame();
  }
  // The last callback to have run is still the one from the earlier frame.
  EXPECT_EQ(ran.back(), "frame");
  EXPECT_EQ(store.WaitingForDurable(), 1);
  EXPECT_EQ(log.Of(LogKind::Error).size(), 1u);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &normal), 0);
  store.BeginFrame();
  // This frame writes nothing itself. Its end commits the large string held in memory, and that
  // releases the callback.
  store.EndFrame();
  EXPECT_EQ(ran.back(), "won");
  EXPECT_EQ(store.WaitingForDurable(), 0);
}

// The last good copy: refreshed by the durable commits of pause and quit, at most once a minute, and where a damaged
// store starts from.
TEST(PreferenceStore, ADamagedStoreStartsFromTheLastGoodCopy) {
  Testing::TemporaryFolder folder;
  const std::string file = folder / "preferences.sqlite";
  // The test moves this time by hand and pins it again after each change, so the age of the copy
  // is exact.
  int64_t now = Environment::UnixEpochTicks + 1'714'979'289 * Environment::TicksPerSecond;
  Environment::SetUtcNow(now);
  {
    PreferenceStore store(file);
    store.SetInt("coins", 100);
    EXPECT_FALSE(std::filesystem::exists(store.BackupFile())) << "a plain commit makes no copy";
    store.CommitDurably();
    ASSERT_TRUE(std::filesystem::exists(store.BackupFile()));
    store.SetInt("coins", 200);
    now += 30 * Environment::TicksPerSecond;
    Environment::SetUtcNow(now);
    store.CommitDurably();  // within the minute: the copy keeps 100
  }
  // The copy is a complete store that can be opened by itself. It holds 100 while the main file
  // already has 200.
  EXPECT_EQ(PreferenceStore(file + ".last-good").GetInt("coins"), 100);
  {
    PreferenceStore store(file);
    store.SetInt("coins", 300);
    // 30 + 31 = 61 seconds since the copy was made, just over the minute, so the next durable
    // commit refreshes it with 300.
    now += 31 * Environment::TicksPerSecond;
    Environment::SetUtcNow(now);
    store.CommitDurably();
  }

  // Truncates first, so nothing of the old store is left in the file.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(8192, '\x5A');
  LogCapture log;
  {
    PreferenceStore store(file);
    EXPECT_EQ(store.HowStarted(), PreferenceStore::Start::Restored);
    EXPECT_EQ(store.GetInt("coins"), 300);
    // A restored store accepts writes like any other, and the reopened one below finds 310 and
    // counts as intact.
    store.SetInt("coins", 310);
  }
  ASSERT_EQ(log.Of(LogKind::Warning).size(), 1u);
  EXPECT_NE(log.Of(LogKind::Warning)[0].message.find("last good copy"), std::string::npos);
  EXPECT_TRUE(log.Of(LogKind::Error).empty());
  EXPECT_EQ(PreferenceStore(file).GetInt("coins"), 310);
  EXPECT_EQ(PreferenceStore(file).HowStarted(), PreferenceStore::Start::Intact);

  // A damaged copy is no help: the store starts empty, and says so.
  std::ofstream(file + ".last-good", std::ios::binary | std::ios::trunc) << std::string(8192, '\x5A');
  std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(8192, '\x5A');
  // Names of damaged files carry the time to the second, so moving on by one gives this file a
  // name of its own.
  now += Environment::TicksPerSecond;
  Environment::SetUtcNow(now);
  PreferenceStore store(file);
  EXPECT_EQ(store.HowStarted(), PreferenceStore::Start::Emptied);
  EXPECT_FALSE(store.HasKey("coins"));
  // The capture has run since the first damage: one warning for the restore and one for the empty
  // start.
  EXPECT_EQ(log.Of(LogKind::Warning).size(), 2u);
  EXPECT_TRUE(log.Of(LogKind::Error).empty());
}

TEST(Preferences, OpensTheStoreInTheDataFolderOnFirstUse) {
  Testing::TemporaryFolder folder;
  Environment::SetDataFolderPath(folder / "data");

  // The frame loop's calls open nothing.
  Preferences::BeginFrame();
  Preferences::EndFrame();
  Preferences::CommitDurably();
  EXPECT_FALSE(Preferences::IsOpen());
  EXPECT_FALSE(std::filesystem::exists(folder / "data"));

  // Opened inside a frame, the store still gathers the frame's writes.
  Preferences::BeginFrame();
  // The first access opens the data folder and the store in the middle of the frame. The new store
  // has to learn that a frame is running, or this write would commit at once.
  Preferences::SetInt("coins", 10);
  EXPECT_TRUE(DataFolder::IsOpen());
  EXPECT_EQ(Preferences::Store().File(), folder / "data/preferences.sqlite");
  EXPECT_EQ(Preferences::Store().Statistics().commits, 0);
  Preferences::EndFrame();
  EXPECT_EQ(Preferences::Store().Statistics().commits, 1);
  // A second store on the same file reads what the first has committed while that one is still
  // open.
  EXPECT_EQ(PreferenceStore(folder / "data/preferences.sqlite").GetInt("coins"), 10);
}

}  // namespace
}  // namespace Engine
