/*
 * Forks a child that raises one signal twice and judges the result from its wait status: the first
 * must only record a quit request, the second must end the process with that same signal.
 */
#include "engine/system/signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace Engine {
namespace {

class QuitSignal : public testing::TestWithParam<int> {};

// In a child process, since the second signal ends the process.
TEST_P(QuitSignal, RequestsQuitAndASecondOneEndsTheProcess) {
  const int number = GetParam();
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Signals::Install();
    Signals::Install();
    // The exit code names the step that failed: 1 for a request present too early, 2 for a first
    // signal not recorded, 3 for surviving the second.
    if (Signals::QuitRequested()) _exit(1);
    raise(number);
    if (!Signals::QuitRequested()) _exit(2);
    raise(number);
    _exit(3);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit code " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), number);
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignal, testing::Values(SIGINT, SIGTERM),
                         [](const testing::TestParamInfo<int>& info) { return sigabbrev_np(info.param); });

}  // namespace
}  // namespace Engine
