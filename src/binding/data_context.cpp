/*
 * Keeps the process-wide table of binding contexts and the two-way bookkeeping between a context's
 * lists and the binders in them. Binding goes through Add, which puts a shared pointer in a list
 * and a matching membership record on the binder; unbinding goes through Remove, which takes both
 * away. The records, not the binder's present Context, Key or Direction, decide what is unbound,
 * so these settings may change while it is bound.
 */
#include "binding/data_context.h"

#include <algorithm>

#include "binding/data_binder.h"

namespace Zyn::DataBinding {

namespace {
std::unordered_map<std::string, std::unique_ptr<DataContext>>& Contexts() {
  static std::unordered_map<std::string, std::unique_ptr<DataContext>> contexts;
  return contexts;
}
}  // namespace

const std::unordered_map<std::string, std::unique_ptr<DataContext>>& DataContext::ContextDic() { return Contexts(); }

DataContext& DataContext::GetContext(const std::string& key) {
  auto& contexts = Contexts();
  auto found = contexts.find(key);
  if (found != contexts.end()) return *found->second;
  // Membership records hold raw pointers to contexts, so a context must keep its address; the map
  // owns it through a pointer and no code here erases an entry.
  auto made = std::unique_ptr<DataContext>(new DataContext(key));
  DataContext& context = *made;
  contexts.emplace(key, std::move(made));
  return context;
}

// Asking for an unknown key inserts an empty list. The reference stays good when other keys are
// added, since an unordered_map does not move its elements.
DataContext::BinderList& DataContext::GetSources(const std::string& key) { return sources_[key]; }
DataContext::BinderList& DataContext::GetDestinations(const std::string& key) { return destinations_[key]; }

void DataContext::Bind(DataBinder& binder) {
  DataContext& context = GetContext(binder.Context);
  if (binder.IsDestination()) BindDestination(context, binder);
  if (binder.IsSource()) BindSource(context, binder);
}

void DataContext::UnBind(DataBinder& binder) {
  // The lists may hold the binder's last shares; a copy of the record, since each removal edits it.
  const std::shared_ptr<DataBinder> keep = binder.shared_from_this();
  const auto memberships = binder.memberships_;
  for (const auto& membership : memberships) {
    if (!membership.source) Remove(*membership.context, binder, membership.key, false);
  }
  for (const auto& membership : memberships) {
    if (membership.source) Remove(*membership.context, binder, membership.key, true);
  }
}

void DataContext::BindSource(DataContext& context, DataBinder& binder) {
  Add(context.GetSources(binder.Key), context, binder, binder.Key, true);
}
void DataContext::BindDestination(DataContext& context, DataBinder& binder) {
  Add(context.GetDestinations(binder.Key), context, binder, binder.Key, false);
}

void DataContext::UnBindSource(DataContext& context, DataBinder& binder) {
  const std::shared_ptr<DataBinder> keep = binder.shared_from_this();
  for (const auto& membership : binder.memberships_) {
    if (membership.source && membership.context == &context) {
      // The key is copied because Remove erases the very record it belongs to. That also
      // invalidates the loop's iterators, hence the return right after: one call undoes one source
      // membership.
      const std::string key = membership.key;
      Remove(context, binder, key, true);
      return;
    }
  }
}

void DataContext::UnBindDestination(DataContext& context, DataBinder& binder) {
  const std::shared_ptr<DataBinder> keep = binder.shared_from_this();
  for (const auto& membership : binder.memberships_) {
    if (!membership.source && membership.context == &context) {
      const std::string key = membership.key;
      Remove(context, binder, key, false);
      return;
    }
  }
}

// The list entry and the record are added together or not at all. Binding twice under the same key
// is a no-op, while a binder with direction Both gets two records, one per list.
void DataContext::Add(BinderList& list, DataContext& context, DataBinder& binder, const std::string& key, bool source) {
  auto same = [&](const std::shared_ptr<DataBinder>& entry) { return entry.get() == &binder; };
  if (std::any_of(list.begin(), list.end(), same)) return;
  list.push_back(binder.shared_from_this());
  binder.memberships_.push_back({&context, key, source});
}

// The record goes first and the list's share last, because dropping that share may destroy the
// binder unless the caller holds another. Erasing in place keeps the remaining binders in binding
// order.
void DataContext::Remove(DataContext& context, DataBinder& binder, const std::string& key, bool source) {
  BinderList& list = source ? context.GetSources(key) : context.GetDestinations(key);
  auto& memberships = binder.memberships_;
  memberships.erase(std::remove_if(memberships.begin(), memberships.end(),
                                   [&](const DataBinder::Membership& membership) {
                                     return membership.context == &context && membership.source == source &&
                                            membership.key == key;
                                   }),
                    memberships.end());
  auto found = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.get() == &binder; });
  if (found != list.end()) list.erase(found);
}

void DataContext::ThrowCast(const Core::Type& wanted, const Core::Any& got) {
  throw Core::InvalidCastError("the value of a key is " +
                               (got.GetType() ? got.GetType()->FullName() : std::string("null")) + ", not " +
                               wanted.FullName());
}

}  // namespace Zyn::DataBinding
