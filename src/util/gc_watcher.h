#pragma once

// Runs a callback once an object is gone.
//
// Objects here are freed when their last owner lets go, not collected, so the watcher holds a weak reference and
// looks for watched objects that are gone whenever `Collect` runs (the debug console's collect button runs it too).
// Each callback runs once, on the thread that collects, after its object is gone; what it throws reaches that
// caller, and the callbacks after it wait for the next collection. Main thread only.

#include <memory>
#include <utility>

#include "core/delegate.h"
#include "extensions/zyn.h"

namespace Zyn::Test::GCWatcher {

void Watch(std::weak_ptr<const void> object, Action callback);

/// Watches `object` and hands it back.
template <class T>
std::shared_ptr<T> GCWatch(std::shared_ptr<T> object, Action callback) {
  Watch(std::weak_ptr<const void>(std::shared_ptr<const void>(object)), std::move(callback));
  return object;
}

/// Runs the callbacks of the watched objects that are gone, in the order they were watched, and forgets them.
void Collect();
/// How many objects are watched.
int Watched();

}  // namespace Zyn::Test::GCWatcher
