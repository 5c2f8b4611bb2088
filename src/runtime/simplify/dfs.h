#pragma once

// A depth-limited depth-first search over a graph given by a successor callback. The path doubles as the visited
// set, so each membership test is a scan of it: the search is for small graphs. Nodes compare by equality. Nodes at
// depth `maxDepth` or deeper are not tested, so with the default 10 only depths 1 to 9 are; a branch that ends
// without the goal leaves nothing of itself in the path.

#include <algorithm>
#include <utility>
#include <vector>

#include "core/delegate.h"
#include "extensions/zyn.h"

namespace Zyn::Simplify::DFS {

namespace Detail {
template <class T>
struct Search {
  const Func<std::vector<T>, const T&>& next;
  const Func<bool, const T&>& finish;
  int maxDepth;
  std::vector<T>& path;
  bool found = false;

  bool InPath(const T& node) const { return std::find(path.begin(), path.end(), node) != path.end(); }

  void Visit(const T& node, int depth) {
    const bool appended = !InPath(node);
    if (appended) path.push_back(node);
    if (depth >= maxDepth || found) {
      if (appended) path.pop_back();
      return;
    }
    if (finish(node)) {
      found = true;
      return;
    }
    for (const T& successor : next(node)) {
      if (InPath(successor)) continue;
      Visit(successor, depth + 1);
      if (found) return;
    }
    if (!path.empty()) path.pop_back();
  }
};
}  // namespace Detail

/// Whether a goal was found, and the path from `startNode` to it (empty when none was).
template <class T>
std::pair<bool, std::vector<T>> Search(const T& startNode, const Func<std::vector<T>, const T&>& nextNodesGetter,
                                       const Func<bool, const T&>& finishPredicate, int maxDepth = 10) {
  std::vector<T> path;
  Detail::Search<T> search{nextNodesGetter, finishPredicate, maxDepth, path};
  search.Visit(startNode, 1);
  return {search.found, std::move(path)};
}

/// Continues the path `startList` from its last entry, changing it in place; on failure the start node is taken off.
template <class T>
bool Search(std::vector<T>& startList, const Func<std::vector<T>, const T&>& nextNodesGetter,
            const Func<bool, const T&>& finishPredicate, int maxDepth = 10) {
  if (startList.empty()) throw ArgumentError("the path to continue is empty", "startList");
  Detail::Search<T> search{nextNodesGetter, finishPredicate, maxDepth, startList};
  const T start = startList.back();
  search.Visit(start, 1);
  return search.found;
}

}  // namespace Zyn::Simplify::DFS
