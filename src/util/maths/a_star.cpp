/*
 * Finds a path by expanding items from Start and linking each opened one to its parent. Search
 * fills the statics and resets the items, SearchPath runs the loop until End is opened, and Search
 * then follows the parents back from End and reverses the list. SearchPath does no set-up of its
 * own, so it relies on Search's preparation.
 */
#include "util/maths/a_star.h"

#include <algorithm>
#include <unordered_set>

#include "core/errors.h"

namespace Zyn::Maths::AStar {

std::vector<IAStartItem*> Map;
std::vector<IAStartItem*> OpenList;
std::vector<IAStartItem*> CloseList;
IAStartItem* Start = nullptr;
IAStartItem* End = nullptr;

namespace {

bool Holds(const std::vector<IAStartItem*>& list, IAStartItem* item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

void Erase(std::vector<IAStartItem*>& list, IAStartItem* item) {
  const auto found = std::find(list.begin(), list.end(), item);
  if (found != list.end()) list.erase(found);
}

IAStartItem* FirstOfType(const std::vector<IAStartItem*>& map, AStarItemType type) {
  for (IAStartItem* item : map) {
    if (item && item->GetAStarItemType() == type) return item;
  }
  return nullptr;
}

}  // namespace

std::optional<std::vector<IAStartItem*>> Search(const std::vector<IAStartItem*>& map) {
  IAStartItem* start = FirstOfType(map, AStarItemType::Start);
  if (!start) return std::nullopt;
  return Search(map, start, FirstOfType(map, AStarItemType::End));
}

std::optional<std::vector<IAStartItem*>> Search(const std::vector<IAStartItem*>& map, IAStartItem* start,
                                                IAStartItem* end) {
  Map = map;
  Start = start;
  End = end;
  OpenList.clear();
  CloseList.clear();
  // Old parents and pass counts would mislead the new search. Only items of the map are reset, so
  // GetNeighbors should return no others.
  for (IAStartItem* item : Map) {
    IAStartItem& reset = Core::Require(item);
    reset.SetParent(nullptr);
    reset.SetG(0);
    reset.SetH(0);
    reset.SetF(0);
    reset.SetPassCount(0);
  }
  if (!Start || !SearchPath()) return std::nullopt;

  std::vector<IAStartItem*> path;
  std::unordered_set<IAStartItem*> seen;
  // The walk stops at the item without a parent, which is not added here; Start is added after the
  // loop.
  for (IAStartItem* item = End; item->Parent(); item = item->Parent()) {
    if (!seen.insert(item).second) throw Core::InvalidOperationError("The parents of the path form a circle.");
    path.push_back(item);
  }
  path.push_back(Start);
  std::reverse(path.begin(), path.end());
  return path;
}

IAStartItem* SearchPath() {
  OpenList.push_back(Start);
  IAStartItem* preview = nullptr;
  while (!OpenList.empty()) {
    // Equal F values come in no promised order; a stable sort keeps runs repeatable.
    std::stable_sort(OpenList.begin(), OpenList.end(),
                     [](const IAStartItem* a, const IAStartItem* b) { return a->F() < b->F(); });
    IAStartItem* current = OpenList.front();
    current->SetPassCount(current->PassCount() + 1);
    // With a PassLimit of 3 the item stays open after its first two passes and can be expanded
    // again.
    if (current->PassCount() >= current->PassLimit()) Erase(OpenList, current);
    if (!Holds(CloseList, current)) CloseList.push_back(current);

    for (IAStartItem* neighbor : current->GetNeighbors(preview)) {
      if (!neighbor || neighbor->GetAStarItemType() == AStarItemType::Obstacle) continue;
      if (Holds(CloseList, neighbor) && neighbor->PassCount() >= neighbor->PassLimit()) continue;
      if (Holds(OpenList, neighbor)) {
        const int g = neighbor->CalcG(Start);
        if (g < neighbor->G()) {
          neighbor->SetParent(current);
          neighbor->SetG(g);
          neighbor->SetF(neighbor->CalcF());
        }
      } else {
        OpenList.push_back(neighbor);
        // The parent is set before CalcG, which may read it, and F comes last because it normally
        // rests on G and H.
        neighbor->SetParent(current);
        neighbor->SetG(neighbor->CalcG(Start));
        neighbor->SetH(neighbor->CalcH(End));
        neighbor->SetF(neighbor->CalcF());
        // Takes effect at the next expansion, since the neighbours of this one are already
        // fetched.
        preview = neighbor;
      }
    }
    // Without an End the loop runs until nothing is open, and CalcH is given null.
    if (End && Holds(OpenList, End)) return End;
  }
  return nullptr;
}

}  // namespace Zyn::Maths::AStar
