#pragma once

// The publisher SDK wrapper's hand-over to the main thread: actions posted from any thread (the SDK's Java threads)
// run on the main thread once a frame, in the order they were posted, each once, during the first frame step after
// posting. An action posted while a drain runs (also by a drained action) waits for the next frame. What an action
// throws is logged and the others still run.
//
// The dispatcher is a component on a scene object kept across scene loads; the wrapper root makes it. Until one
// exists, Instance() and Post raise InvalidOperationError; once it is destroyed (at quit), posted actions are dropped.

#include <atomic>

#include "core/delegate.h"
#include "engine/scene/behaviour.h"

namespace Halcy {

class MainThreadDispatcher final : public Engine::Behaviour {
 public:
  /// The one dispatcher; InvalidOperationError when none was ever made.
  static MainThreadDispatcher& Instance();
  /// Whether a dispatcher has been made.
  static bool Exists();
  /// Queues `action` for the main thread; any thread.
  static void Post(Core::Action action);
  void Enqueue(Core::Action action) { Post(std::move(action)); }

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;

  REFLECT(MainThreadDispatcher);
};

}  // namespace Halcy
