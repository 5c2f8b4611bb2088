/*
 * Moves binders in and out of change detection and their context, and supplies the fallbacks for
 * type queries.
 */
#include "binding/data_binder.h"

#include "binding/bind_updater.h"
#include "core/errors.h"

namespace Zyn::DataBinding {

const Core::Type& DataBinder::DataType() const { return dataType_ ? *dataType_ : Core::Type::Of<Core::Any>(); }

const Core::Type& DataBinder::BinderType() const {
  if (!binderType_) {
    const Core::Type* own = Core::Type::Find(typeid(*this));
    return own ? *own : Core::Type::Of<Core::Any>();
  }
  return *binderType_;
}

void DataBinder::Bind() {
  if (NeedUpdate()) {
    BindUpdater::Ins().Add(shared_from_this());
  } else {
    AddListener();
  }
  DataContext::Bind(*this);
}

void DataBinder::UnBind() {
  // The context lists may hold the last shares of this binder.
  const std::shared_ptr<DataBinder> keep = shared_from_this();
  // NeedUpdate must answer as it did in Bind; otherwise the wrong half is undone and the binder
  // stays polled or subscribed.
  if (NeedUpdate()) {
    BindUpdater::Ins().Remove(keep);
  } else {
    RemoveListener();
  }
  DataContext::UnBind(*this);
}

DataContext::BinderList* DataBinder::BoundSourceList() const {
  for (const Membership& membership : memberships_) {
    // Goes by the recorded context and key, so changing Context or Key while bound does not
    // redirect broadcasts.
    if (membership.source) return &membership.context->GetDestinations(membership.key);
  }
  return nullptr;
}

// An empty Any has no type to name, so the message then says null.
void Detail::ThrowWrongType(const Core::Type& wanted, const Core::Any& got) {
  throw Core::InvalidCastError("a binder of " + wanted.FullName() + " was given " +
                               (got.GetType() ? got.GetType()->FullName() : std::string("null")));
}

}  // namespace Zyn::DataBinding
