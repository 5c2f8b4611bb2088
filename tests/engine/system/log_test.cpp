/*
 * Checks how an entry travels from a log call to the hooks and to standard error. A hook runs on
 * the logging thread before the call returns, and receives the kind, the message and a stack
 * trace. The tests collect entries in local variables that the hooks capture by reference, so they
 * remove the hooks by token before those variables go away.
 */
#include "engine/system/log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <thread>
#include <vector>

#include "core/errors.h"

namespace Engine {
namespace {

// Kept out of line so that it has a stack frame of its own, which the trace must name first.
[[gnu::noinline]] void WarnFromWorker() { Log::Warning("from the worker"); }

TEST(Log, AHookGetsKindMessageAndTraceFromAnotherThread) {
  std::vector<LogEntry> entries;
  std::thread::id thread;
  const Log::HookToken token = Log::AddHook([&](const LogEntry& entry) {
    entries.push_back(entry);
    thread = std::this_thread::get_id();
  });
  std::thread worker(WarnFromWorker);
  // The id has to be taken before the join, after which the thread object no longer has one.
  const std::thread::id workerId = worker.get_id();
  // The join also makes the worker's writes to entries and thread visible here, so they need no
  // lock.
  worker.join();
  Log::RemoveHook(token);
  Log::Message("after removal");

  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].kind, LogKind::Warning);
  EXPECT_EQ(entries[0].message, "from the worker");
  EXPECT_EQ(thread, workerId);
  ASSERT_FALSE(entries[0].trace.Empty());
  // The trace starts at the caller of the log, named with its file and line.
  const std::string text = entries[0].trace.Text();
  EXPECT_TRUE(text.starts_with("  at Engine::(anonymous namespace)::WarnFromWorker() (")) << text;
  EXPECT_NE(text.find("log_test.cpp:"), std::string::npos) << text;
}

TEST(Log, EachFunctionLogsItsKind) {
  std::vector<LogEntry> entries;
  const Log::HookToken token = Log::AddHook([&](const LogEntry& entry) { entries.push_back(entry); });
  Log::Message("m");
  Log::Warning("w");
  Log::Error("e");
  Log::Assert("a");
  Log::Exception(FormatError("bad digits"));
  Log::RemoveHook(token);

  // An exception's message is prefixed with its type name; the other kinds pass their text
  // unchanged.
  const std::vector<std::pair<LogKind, std::string>> expected = {{LogKind::Log, "m"},
                                                                 {LogKind::Warning, "w"},
                                                                 {LogKind::Error, "e"},
                                                                 {LogKind::Assert, "a"},
                                                                 {LogKind::Exception, "FormatError: bad digits"}};
  // Stops the test on a wrong count, before the loop indexes both lists.
  ASSERT_EQ(entries.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(entries[i].kind, expected[i].first);
    EXPECT_EQ(entries[i].message, expected[i].second);
  }
}

TEST(Log, AFaultyHookHarmsNeitherTheLogNorOtherHooks) {
  int throwing = 0;
  int logging = 0;
  std::vector<std::string> seen;
  // Declared ahead of the hook, which captures it by reference and reads it once AddHook has
  // returned the token.
  Log::HookToken self;
  const Log::HookToken first = Log::AddHook([&](const LogEntry&) {
    ++throwing;
    throw std::runtime_error("hook failed");
  });
  const Log::HookToken second = Log::AddHook([&](const LogEntry& entry) {
    ++logging;
    // An entry logged inside a hook does not go back to the hooks: the count stays at 2 and seen
    // holds no such message. Otherwise this hook would call itself without end.
    Log::Error("logged inside a hook: " + entry.message);
  });
  self = Log::AddHook([&](const LogEntry& entry) {
    seen.push_back(entry.message);
    Log::RemoveHook(self);
  });
  const Log::HookToken last = Log::AddHook([&](const LogEntry& entry) { seen.push_back("last " + entry.message); });

  Log::Message("one");
  Log::Message("two");
  // The self-removing hook is already gone and is left out.
  for (const Log::HookToken token : {first, second, last}) Log::RemoveHook(token);

  EXPECT_EQ(throwing, 2);
  EXPECT_EQ(logging, 2);
  // The third hook records "one" and removes itself, yet the hook after it still gets that entry.
  // For "two" just the last hook is left to record.
  EXPECT_EQ(seen, (std::vector<std::string>{"one", "last one", "last two"}));
}

TEST(Log, StandardErrorGetsALinePerEntryAndTracesOfErrors) {
  std::FILE* capture = std::tmpfile();
  ASSERT_NE(capture, nullptr);
  // Sends out earlier buffered text before the switch, so that it does not land in the capture.
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  dup2(fileno(capture), STDERR_FILENO);
  Log::Message("plain");
  Log::Warning("careful");
  Log::Error("broken");
  // Pushes buffered text into the capture while the descriptor still points there.
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);

  std::string output;
  // The duplicated descriptor shares the file position, which the log's writes have moved to the
  // end.
  std::rewind(capture);
  for (int c; (c = std::fgetc(capture)) != EOF;) output += static_cast<char>(c);
  std::fclose(capture);
  // A plain message has no prefix. The error line directly follows the warning, so the warning
  // printed no trace.
  EXPECT_TRUE(output.starts_with("plain\nWarning: careful\nError: broken\n  at ")) << output;
  EXPECT_NE(output.find("StandardErrorGetsALinePerEntryAndTracesOfErrors"), std::string::npos) << output;
}

}  // namespace
}  // namespace Engine
