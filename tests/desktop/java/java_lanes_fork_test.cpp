// A fork made while the Java side's lanes are busy: the child must find their lock and the allocator free.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "desktop/java/java_threads.h"

namespace {

using Desktop::Java::JavaThreads;
using Desktop::Java::Lane;

// A task that allocates a little and posts itself again, so that each lane is nearly always inside the lock or the
// allocator.
void Churn(JavaThreads& lanes, Lane lane, std::atomic<int>& runs) {
  auto garbage = std::make_unique<std::string>(100, 'x');
  ++runs;
  lanes.Post(lane, [&lanes, lane, &runs] { Churn(lanes, lane, runs); });
}

TEST(JavaLanesFork, AChildMadeWhileTheLanesWorkFindsTheirLockFree) {
  JavaThreads lanes(true);
  std::atomic<int> runs{0};
  for (Lane lane : {Lane::Work, Lane::Ui, Lane::Callback}) {
    lanes.Post(lane, [&lanes, lane, &runs] { Churn(lanes, lane, runs); });
  }
  for (int fork_ = 0; fork_ < 200; ++fork_) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      alarm(20);  // a child stuck on a lock held at the fork is ended by the alarm and fails the test
      auto allocated = std::make_unique<std::vector<std::string>>(256, std::string(64, 'y'));
      lanes.Post(Lane::Work, [] {});
      _exit(lanes.Busy() ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "child " << fork_ << " was ended by signal " << WTERMSIG(status);
    ASSERT_EQ(WEXITSTATUS(status), 0);
  }
  EXPECT_GT(runs.load(), 0);
  lanes.Stop();
}

}  // namespace
