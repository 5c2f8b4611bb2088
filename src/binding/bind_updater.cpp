/*
 * Queues requests to start or stop polling binders, applies them when a frame pass begins, and
 * then polls. Queue fills pending_, SyncUpdateList carries the result into polled_ and polledSet_,
 * and Poll walks polled_ for one step. The vector gives the order and the set answers membership,
 * so the two must change together.
 */
#include "binding/bind_updater.h"

#include <algorithm>

#include "binding/data_binder.h"
#include "core/type_builder.h"
#include "runtime/service_object.h"

namespace Zyn::DataBinding {

namespace {
Core::Ref<BindUpdater>& Cached() {
  static Core::Ref<BindUpdater> instance;
  return instance;
}
}  // namespace

void Describe(Core::TypeBuilder<BindUpdater>& type) {
  type.Name("BindUpdater", "Zyn.DataBinding").Module("Zyn").Base<Engine::Component>();
}

BindUpdater& BindUpdater::Ins() { return ServiceObject::FindOrCreate(Cached(), "BindUpdater"); }

void BindUpdater::Init() { Ins(); }

void BindUpdater::Add(std::shared_ptr<DataBinder> binder) { Queue(std::move(binder), true); }
void BindUpdater::Remove(std::shared_ptr<DataBinder> binder) { Queue(std::move(binder), false); }

void BindUpdater::Queue(std::shared_ptr<DataBinder> binder, bool add) {
  if (!binder) return;
  // A repeated request rewrites the flag in its first slot: Add(A), Add(B), Remove(A) leaves A in
  // slot 0 with add false, which does nothing if A was not polled.
  auto found = pendingIndex_.find(binder.get());
  if (found != pendingIndex_.end()) {
    pending_[found->second].add = add;
    return;
  }
  pendingIndex_.emplace(binder.get(), pending_.size());
  pending_.push_back({std::move(binder), add});
}

void BindUpdater::SyncUpdateList() {
  if (pending_.empty()) return;
  std::vector<Request> requests;
  requests.swap(pending_);
  pendingIndex_.clear();
  for (Request& request : requests) {
    const DataBinder* key = request.binder.get();
    if (request.add) {
      if (polledSet_.insert(key).second) polled_.push_back(std::move(request.binder));
    } else if (polledSet_.erase(key) != 0) {
      polled_.erase(
          std::find_if(polled_.begin(), polled_.end(), [&](const auto& entry) { return entry.get() == key; }));
    }
  }
}

void BindUpdater::Poll(UpdateType step) {
  // The list does not change during a pass: membership changes wait for the next frame pass.
  for (size_t i = 0; i < polled_.size(); ++i) {
    // polled_ keeps its share until the next sync, so a binder that unbinds itself during this
    // pass is still alive here.
    DataBinder& binder = *polled_[i];
    if (binder.UpdateType == step) binder.UpdateSource();
  }
}

void BindUpdater::OnFrame() {
  SyncUpdateList();
  Poll(UpdateType::Frame);
}
void BindUpdater::OnLateFrame() { Poll(UpdateType::LateFrame); }
void BindUpdater::OnFixedStep() { Poll(UpdateType::FixedStep); }

}  // namespace Zyn::DataBinding
