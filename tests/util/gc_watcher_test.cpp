/*
 * Checks that a callback runs in a Collect call once the watched object has been released, and not
 * again later. The watcher's list is static, so the test releases both objects and collects before
 * it ends; the callbacks refer to its local vector.
 */
#include "util/gc_watcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Zyn::Test {
namespace {

TEST(GCWatcher, RunsEachCallbackOnceAfterItsObjectIsGone) {
  std::vector<std::string> gone;
  auto kept = GCWatcher::GCWatch(std::make_shared<int>(1), [&gone] { gone.push_back("kept"); });
  auto dropped = GCWatcher::GCWatch(std::make_shared<std::string>("x"), [&gone] { gone.push_back("dropped"); });
  GCWatcher::Collect();
  EXPECT_TRUE(gone.empty());
  dropped.reset();
  GCWatcher::Collect();
  // The second call would add "dropped" again if the entry had stayed in the list.
  GCWatcher::Collect();
  EXPECT_EQ(gone, std::vector<std::string>{"dropped"});
  EXPECT_EQ(GCWatcher::Watched(), 1);
  kept.reset();
  GCWatcher::Collect();
  EXPECT_EQ(gone, (std::vector<std::string>{"dropped", "kept"}));
  EXPECT_EQ(GCWatcher::Watched(), 0);
}

}  // namespace
}  // namespace Zyn::Test
