/*
 * Runs the path search on small grids drawn as text and checks the path, the closed list and how
 * often cells are expanded. Grid turns the characters into cells and links neighbours; the search
 * then works on plain item pointers and calls back into the cells for costs and neighbours. The
 * search keeps its start, end and closed list in static members that the tests read afterwards, so
 * they must be read while the grid is alive and before another search.
 */
#include "util/maths/a_star.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace Zyn::Maths {
namespace {

/// A cell of a grid drawn in text: S start, E end, # obstacle, . normal; neighbours in the four directions.
class Cell : public IAStartItem {
 public:
  Cell(int x, int y, AStarItemType type) : x(x), y(y), type(type) {}

  int F() const override { return f; }
  void SetF(int value) override { f = value; }
  int G() const override { return g; }
  void SetG(int value) override { g = value; }
  int H() const override { return h; }
  void SetH(int value) override { h = value; }
  int PassCount() const override { return passCount; }
  void SetPassCount(int value) override { passCount = value; }
  int PassLimit() const override { return passLimit; }
  void SetPassLimit(int value) override { passLimit = value; }
  // The cost is counted from the parent, one per step, and the argument is ignored. The parent
  // must therefore be set before this is called.
  int CalcG(IAStartItem*) override { return parent ? parent->G() + 1 : 0; }
  // With four directions and a cost of 1 per step, this distance never exceeds the true remaining
  // cost. A null end gives 0, so the cost can be worked out on a map that has no end.
  int CalcH(IAStartItem* end) override {
    const Cell* target = static_cast<Cell*>(end);
    return target ? std::abs(target->x - x) + std::abs(target->y - y) : 0;
  }
  int CalcF() override { return g + h; }
  AStarItemType GetAStarItemType() const override { return type; }
  IAStartItem* Parent() const override { return parent; }
  void SetParent(IAStartItem* value) override { parent = value; }
  // Records the item handed in and counts the call, which lets the tests see how often a cell was
  // expanded.
  std::vector<IAStartItem*> GetNeighbors(IAStartItem* preview) override {
    previews.push_back(preview);
    ++taken;
    return neighbors;
  }

  int x, y;
  AStarItemType type;
  int f = 0, g = 0, h = 0, passCount = 0, passLimit = 0, taken = 0;
  IAStartItem* parent = nullptr;
  std::vector<IAStartItem*> neighbors;
  std::vector<IAStartItem*> previews;
};

// Owns the cells through unique pointers, so the raw pointers in the map and the neighbour lists
// stay valid when the vector grows.
struct Grid {
  explicit Grid(const std::vector<std::string>& rows) {
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
      for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
        const char c = rows[y][x];
        const AStarItemType type = c == 'S'   ? AStarItemType::Start
                                   : c == 'E' ? AStarItemType::End
                                   : c == '#' ? AStarItemType::Obstacle
                                              : AStarItemType::Normal;
        cells.push_back(std::make_unique<Cell>(x, y, type));
        map.push_back(cells.back().get());
      }
    }
    // Linking needs a second pass because a cell's right and lower neighbours do not exist yet
    // when it is made.
    for (auto& cell : cells) {
      for (auto& other : cells) {
        // A distance of 1 leaves out diagonals and the cell itself. Obstacles are linked as well,
        // so it is the search that must refuse them.
        if (std::abs(cell->x - other->x) + std::abs(cell->y - other->y) == 1) cell->neighbors.push_back(other.get());
      }
    }
  }
  // Gives null for a position outside the grid.
  Cell* At(int x, int y) {
    for (auto& cell : cells) {
      if (cell->x == x && cell->y == y) return cell.get();
    }
    return nullptr;
  }
  std::string Path(const std::vector<IAStartItem*>& path) {
    std::string text;
    for (IAStartItem* item : path) {
      const Cell* cell = static_cast<Cell*>(item);
      text += "(" + std::to_string(cell->x) + "," + std::to_string(cell->y) + ")";
    }
    return text;
  }
  std::vector<std::unique_ptr<Cell>> cells;
  std::vector<IAStartItem*> map;
};

TEST(AStar, FindsAPathAroundObstacles) {
  Grid grid({"S#E",  //
             ".#.",  //
             "..."});
  const auto path = AStar::Search(grid.map);
  ASSERT_TRUE(path);
  // The path runs from start to end with both included: six steps, seven cells.
  EXPECT_EQ(grid.Path(*path), "(0,0)(0,1)(0,2)(1,2)(2,2)(2,1)(2,0)");
  EXPECT_EQ(grid.At(0, 0)->previews.front(), nullptr);  // the first expansion has no preview
  EXPECT_EQ(grid.At(2, 0)->passCount, 0);               // the end is opened, never taken
  EXPECT_EQ(AStar::Start, grid.At(0, 0));
  EXPECT_EQ(AStar::End, grid.At(2, 0));
}

TEST(AStar, GivesNothingWithoutAWay) {
  Grid walled({"S#E"});
  EXPECT_FALSE(AStar::Search(walled.map));
  // The walls leave nothing to expand but the start.
  EXPECT_EQ(AStar::CloseList.size(), 1u);
  Grid noStart({".E"});
  EXPECT_FALSE(AStar::Search(noStart.map));
  Grid noEnd({"S.."});
  EXPECT_FALSE(AStar::Search(noEnd.map));
  EXPECT_EQ(AStar::CloseList.size(), 3u);  // everything reachable was opened
}

TEST(AStar, AnItemMayBeTakenUpToItsPassLimit) {
  Grid grid({"S..",  //
             "###",  //
             "..E"});
  Cell* middle = grid.At(1, 0);
  // The wall in the second row cuts off the end, so the search runs until nothing is left to take.
  // The middle cell is taken three times, while the start, whose limit is 0, is still taken once.
  middle->passLimit = 3;
  EXPECT_FALSE(AStar::Search(grid.map));
  EXPECT_EQ(middle->taken, 3);
  EXPECT_EQ(grid.At(0, 0)->taken, 1);
}

}  // namespace
}  // namespace Zyn::Maths
