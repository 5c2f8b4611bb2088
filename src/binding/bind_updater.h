#pragma once

// Polls the binders that cannot be told of changes, once per frame step, and lets each detect and broadcast its own
// change. It is a component on a hidden service object named "BindUpdater", kept across scene loads; Init, which the
// binding's start-up hook runs before the first scene loads, makes it.
//
// Bind and UnBind only queue a binder; the queue is applied at the start of each frame pass, the later of two
// requests for one binder winning. So a binder is first polled in the frame pass after it was bound, and binding or
// unbinding during a pass never changes the set being walked. The late and fixed passes apply nothing. Passes visit
// binders in the order they joined and catch nothing: a failure ends that pass and reaches the engine's log.
// Should the updater be destroyed, the next `Ins` makes an empty one. Main thread only.

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "binding/data_direction.h"
#include "core/object.h"
#include "engine/scene/component.h"

namespace Zyn::DataBinding {

class DataBinder;

class BindUpdater final : public Engine::Component {
 public:
  /// The live updater, else one found in the loaded scenes, else a new hidden service object's.
  static BindUpdater& Ins();
  static void Init();

  /// Queues the binder to join polling.
  void Add(std::shared_ptr<DataBinder> binder);
  /// Queues the binder to leave polling.
  void Remove(std::shared_ptr<DataBinder> binder);
  /// Applies the queue.
  void SyncUpdateList();

  /// The polled binders, in the order they joined.
  const std::vector<std::shared_ptr<DataBinder>>& UpdateSourceList() const { return polled_; }
  bool IsPolled(const DataBinder& binder) const { return polledSet_.count(&binder) != 0; }
  /// Polls every binder of that step once.
  void Poll(UpdateType step);

  void OnFrame() override;
  void OnLateFrame() override;
  void OnFixedStep() override;

  REFLECT(BindUpdater);

 private:
  struct Request {
    std::shared_ptr<DataBinder> binder;
    bool add;
  };
  void Queue(std::shared_ptr<DataBinder> binder, bool add);

  std::vector<Request> pending_;
  std::unordered_map<const DataBinder*, size_t> pendingIndex_;
  std::vector<std::shared_ptr<DataBinder>> polled_;
  std::unordered_set<const DataBinder*> polledSet_;
};

}  // namespace Zyn::DataBinding
