/*
 * Checks the counted, conditional and list loops, the routine loops that spread their passes over
 * frames, and the depth-limited graph search. A callback that pushes its arguments into a vector
 * lets one comparison prove both the number of passes and their order. The routine test also needs
 * a live engine, because its later passes run only as frames go by.
 */
#include "runtime/simplify/loop.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "runtime/simplify/dfs.h"
#include "runtime/simplify/routine_loop.h"
#include "support/engine_fixture.h"

namespace Zyn::Simplify {
namespace {

TEST(Loop, CountedLoops) {
  std::vector<int> seen;
  ActionOf<int> note = [&](int i) { seen.push_back(i); };
  Loop::For(3, note);
  // A lone count stops before its number, while a range includes both ends: For(3) gives 0, 1, 2
  // but For(2, 4) gives 2, 3, 4.
  Loop::For(2, 4, note);
  Loop::For(0, 10, 5, note);
  Loop::For(0, note);
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 2, 3, 4, 0, 5, 10}));
  EXPECT_THROW(Loop::For(0, 10, 0, note), ArgumentOutOfRangeError);

  std::vector<std::pair<int, int>> pairs;
  Loop::For(2, ActionOf<int, int>([&](int i, int j) { pairs.emplace_back(i, j); }));
  EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
  int plain = 0;
  Loop::For(1, 3, [&] { ++plain; });
  EXPECT_EQ(plain, 3);
}

TEST(Loop, ConditionalLoops) {
  int passes = 0;
  Loop::Do([] { return false; }, [&] { ++passes; });
  EXPECT_EQ(passes, 1);
  passes = 0;
  Loop::While(Func<bool, int>([](int i) { return i < 3; }), [&] { ++passes; });
  EXPECT_EQ(passes, 3);
  std::vector<int> counts;
  // The body runs before the condition, which then gets the number of finished passes. The leading
  // 0 is the body's -0, and the condition's 3 ends the loop.
  Loop::Do(Func<bool, int>([&](int done) {
             counts.push_back(done);
             return done < 3;
           }),
           ActionOf<int>([&](int i) { counts.push_back(-i); }));
  EXPECT_EQ(counts, (std::vector<int>{0, 1, -1, 2, -2, 3}));

  std::vector<int> all;
  Loop::Foreach(ActionOf<int>([&](int v) { all.push_back(v); }), std::vector<int>{1, 2}, std::vector<int>{3});
  EXPECT_EQ(all, (std::vector<int>{1, 2, 3}));
}

TEST(RoutineLoop, PassesRunOneAFrameFromTheStartAndTwoIndexFormsRunTheirInnerPasses) {
  Testing::TestEngine engine;
  Behaviour& host = SceneObject::Create("host").AddComponent<Behaviour>();
  std::vector<int> frames;
  RoutineHandle handle = host.StartRoutine(RoutineLoop::For(3, [&] { frames.push_back(Engine::Time::FrameCount()); }));
  EXPECT_EQ(frames.size(), 1u) << "the first pass runs when the routine starts";
  engine.Frames(2);
  EXPECT_EQ(frames.size(), 3u);
  // All three passes have run, but the routine waits one more frame after the last of them before
  // it is done.
  EXPECT_FALSE(handle.IsDone());
  engine.Frames(1);
  EXPECT_TRUE(handle.IsDone());

  int calls = 0;
  host.StartRoutine(RoutineLoop::For(1, 2, ActionOf<int, int>([&](int, int) { ++calls; })));
  EXPECT_EQ(calls, 2) << "the inner passes of the first outer pass";
  engine.Frames(1);
  EXPECT_EQ(calls, 4);
}

using Graph = std::map<int, std::vector<int>>;

TEST(DFS, FindsAPathWithinTheDepthLimitAndLeavesNoDeadEndsInIt) {
  // The branch 1, 2, 4 is a dead end that is tried first, so 2 and 4 must be taken off the path
  // again before 3 is followed.
  const Graph graph{{1, {2, 3}}, {2, {4}}, {3, {5}}, {4, {}}, {5, {6}}, {6, {}}};
  Func<std::vector<int>, const int&> next = [&](const int& node) { return graph.at(node); };
  auto [found, path] = DFS::Search<int>(1, next, [](const int& node) { return node == 6; });
  EXPECT_TRUE(found);
  EXPECT_EQ(path, (std::vector<int>{1, 3, 5, 6}));

  auto [self, only] = DFS::Search<int>(1, next, [](const int& node) { return node == 1; });
  EXPECT_TRUE(self);
  EXPECT_EQ(only, std::vector<int>{1});

  auto [shallow, none] = DFS::Search<int>(
      1, next, [](const int& node) { return node == 6; }, 3);
  EXPECT_FALSE(shallow) << "depth 4 is beyond a limit of 3";
  EXPECT_TRUE(none.empty()) << "nodes at the limit do not stay behind";

  // This overload continues from the last node of the given path. 0 is no key of the graph, so
  // at() would throw if the search expanded it.
  std::vector<int> start{0, 2};
  EXPECT_FALSE(DFS::Search<int>(start, next, [](const int& node) { return node == 6; }));
  EXPECT_EQ(start, std::vector<int>{0}) << "a failed search takes the start node off";
}

}  // namespace
}  // namespace Zyn::Simplify
