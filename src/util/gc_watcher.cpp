#include "util/gc_watcher.h"

#include <vector>

namespace Zyn::Test::GCWatcher {
namespace {

struct NotifyWhenGC {
  std::weak_ptr<const void> object;
  Action Value;
};

std::vector<NotifyWhenGC>& WatcherDic() {
  static std::vector<NotifyWhenGC> watched;
  return watched;
}

}  // namespace

void Watch(std::weak_ptr<const void> object, Action callback) {
  WatcherDic().push_back({std::move(object), std::move(callback)});
}

void Collect() {
  std::vector<NotifyWhenGC>& watched = WatcherDic();
  for (size_t i = 0; i < watched.size();) {
    if (!watched[i].object.expired()) {
      ++i;
      continue;
    }
    // Forgotten before it runs, so that a callback that throws or collects again runs once.
    const Action callback = std::move(watched[i].Value);
    watched.erase(watched.begin() + long(i));
    if (callback) callback();
  }
}

int Watched() { return int(WatcherDic().size()); }

}  // namespace Zyn::Test::GCWatcher
