#pragma once

// A best-first path search over map items that the caller defines and owns. The open items are taken by the lowest
// F first; an item may be taken up to its PassLimit times (0 and 1 mean once) before it leaves the open list, so an
// item can be reached again through a better parent. The search ends as soon as the end item is opened, not when it
// is taken.
//
// The search keeps its state in the statics below and writes Parent, G, H, F and PassCount of the items, which keep
// them until the next search. One search at a time, on one thread.

#include <cstdint>
#include <optional>
#include <vector>

namespace Zyn::Maths {

enum class AStarItemType : int32_t { Start = 0, End = 1, Normal = 2, Obstacle = 3 };

class IAStartItem {
 public:
  virtual ~IAStartItem() = default;

  virtual int F() const = 0;
  virtual void SetF(int value) = 0;
  virtual int G() const = 0;
  virtual void SetG(int value) = 0;
  virtual int H() const = 0;
  virtual void SetH(int value) = 0;
  virtual int PassCount() const = 0;
  virtual void SetPassCount(int value) = 0;
  virtual int PassLimit() const = 0;
  virtual void SetPassLimit(int value) = 0;

  /// The cost from `start`, typically through Parent.
  virtual int CalcG(IAStartItem* start) = 0;
  virtual int CalcH(IAStartItem* end) = 0;
  virtual int CalcF() = 0;
  virtual AStarItemType GetAStarItemType() const = 0;

  virtual IAStartItem* Parent() const = 0;
  virtual void SetParent(IAStartItem* value) = 0;
  /// The adjacent items; `preview` is the item opened last (null at the first expansion).
  virtual std::vector<IAStartItem*> GetNeighbors(IAStartItem* preview) = 0;
};

namespace AStar {

extern std::vector<IAStartItem*> Map;
extern std::vector<IAStartItem*> OpenList;
extern std::vector<IAStartItem*> CloseList;
extern IAStartItem* Start;
extern IAStartItem* End;

/// Searches from the map's first Start item to its first End item; none without a Start item.
std::optional<std::vector<IAStartItem*>> Search(const std::vector<IAStartItem*>& map);
/// The path from `start` to `end`, both included; none when the end cannot be reached. Parents that lead round in a
/// circle raise InvalidOperationError.
std::optional<std::vector<IAStartItem*>> Search(const std::vector<IAStartItem*>& map, IAStartItem* start,
                                                IAStartItem* end);
/// Runs the search on the statics: `End` once it is opened, else null.
IAStartItem* SearchPath();

}  // namespace AStar
}  // namespace Zyn::Maths
