#pragma once

// Binders wrap one value (a getter and setter pair, a member of an object, a property of a widget) and join a
// binding context under a data key as a source, a destination or both. When a source's value changes, the source
// writes it into every destination of its key in the context it was bound in; a destination can also pull the
// key's current value.
//
//   DataBinder                   the untyped binder that contexts and the updater hold
//   DataBinderOf<T>              a value of type T with change detection by hash (see "binding/binding_hash.h")
//   DataBinderOf<TTarget, T>     the same, bound to a target (a widget, an object, a holder)
//
// Binders are shared: make them with std::make_shared. While bound, the contexts (and the updater, for polled
// binders) hold them too. Set Context, Key, Direction and UpdateType before Bind; a binder leaves exactly the lists
// it was bound in at UnBind, even when its settings changed meanwhile. Nothing here catches: a failing accessor,
// callback or registered converter reaches the caller. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "binding/binding_hash.h"
#include "binding/data_context.h"
#include "binding/data_converter.h"
#include "binding/data_direction.h"
#include "core/any.h"
#include "core/delegate.h"

namespace Zyn::DataBinding {

class DataBinder : public std::enable_shared_from_this<DataBinder> {
 public:
  DataBinder() = default;
  DataBinder(const DataBinder&) = delete;
  DataBinder& operator=(const DataBinder&) = delete;
  virtual ~DataBinder() = default;

  std::string Context = DataContext::Default;
  std::string Key;
  DataDirection Direction = DataDirection::Target;
  DataBinding::UpdateType UpdateType = DataBinding::UpdateType::Frame;

  /// The type of the value.
  virtual const Core::Type& DataType() const;
  virtual void SetDataType(const Core::Type& type) { dataType_ = &type; }
  /// The binder's own class, when it is described; else the untyped binder's.
  virtual const Core::Type& BinderType() const;
  virtual void SetBinderType(const Core::Type& type) { binderType_ = &type; }
  /// True for binders that the updater polls; false for those that are told of changes.
  virtual bool NeedUpdate() const { return false; }

  /// Detects a change of a source's value and broadcasts it.
  virtual void UpdateSource() {}
  /// Pulls the key's current value into a destination.
  virtual void UpdateTarget() {}
  /// Subscribes to the notifications of a binder that is told of changes.
  virtual void AddListener() {}
  /// Joins the context and starts change detection: polled binders go to the updater, others subscribe.
  virtual void Bind();
  virtual void RemoveListener() {}
  /// Undoes Bind.
  virtual void UnBind();
  /// Pushes the current value to every destination of the key.
  virtual void Broadcast() = 0;
  /// Writes a value, converted to the data type; absent arrives as the type's default.
  virtual void SetDataInternal(const Core::Any& data) = 0;
  /// The value converted to `convertType`; absent stays absent.
  virtual Core::Any GetDataInternal(const Core::Type& convertType) const = 0;

  bool IsSource() const { return DataBinding::IsSource(Direction); }
  bool IsDestination() const { return DataBinding::IsDestination(Direction); }
  /// The context the binder stands in, or null while it stands in none.
  DataContext* BoundContext() const { return memberships_.empty() ? nullptr : memberships_.front().context; }
  /// Whether it stands in the source list of some key.
  bool IsBoundSource() const { return BoundSourceList() != nullptr; }

 protected:
  /// The destinations of the key that the binder was bound under as a source, or null.
  DataContext::BinderList* BoundSourceList() const;

 private:
  friend class DataContext;
  struct Membership {
    DataContext* context;
    std::string key;
    bool source;
  };
  std::vector<Membership> memberships_;
  const Core::Type* dataType_ = nullptr;
  const Core::Type* binderType_ = nullptr;
};

namespace Detail {
template <class T>
void IgnoreValue(const T&) {}

/// The value as an Any: itself for Any, empty when it is absent.
template <class T>
Core::Any Box(const T& value) {
  if constexpr (std::is_same_v<T, Core::Any>) {
    return value;
  } else {
    if (IsAbsent(value)) return {};
    return Core::Any(value);
  }
}
void ThrowWrongType(const Core::Type& wanted, const Core::Any& got);
}  // namespace Detail

template <class T>
class DataBinderOf<T> : public DataBinder {
 public:
  /// The value last broadcast, and its hash.
  T PreviousData{};
  int32_t PreviousDataHashCode = 0;
  /// Called after each detected change; never empty.
  Core::ActionOf<const T&> OnValueChanged = &Detail::IgnoreValue<T>;

  const Core::Type& DataType() const override { return Core::Type::Of<T>(); }

  virtual T Value() const = 0;
  virtual void SetValue(const T& value) = 0;
  /// The entry for widget notifications: ignores the value and runs UpdateSource.
  virtual void OnValueChangedCallback(const T& /*data*/) { UpdateSource(); }
  virtual bool CheckHashCodeEquals(int32_t data1, int32_t data2) const { return data1 == data2; }
  virtual bool CheckEquals(const T& data1, const T& data2) const {
    const bool absent1 = IsAbsent(data1), absent2 = IsAbsent(data2);
    if (absent1 || absent2) return absent1 && absent2;
    if constexpr (Core::Detail::Equatable<T>) {
      return data1 == data2;
    } else {
      return &data1 == &data2;
    }
  }

  /// Present values compare by hash alone; while either side is absent, CheckEquals decides.
  void UpdateSource() override {
    if (!IsSource() || !IsBoundSource()) return;
    T value = Value();
    const bool same = !IsAbsent(value) && !IsAbsent(PreviousData)
                          ? CheckHashCodeEquals(BindingHash(value), PreviousDataHashCode)
                          : CheckEquals(value, PreviousData);
    if (same) return;
    Broadcast();
    OnValueChanged(value);
  }

  void UpdateTarget() override {
    if (!IsDestination()) return;
    SetValue(DataContext::GetData<T>(Context, Key));
  }

  /// Walks the destinations by position against their current length, so binders bound or unbound by a destination
  /// while it is written change what the walk visits. A Both binder is written its own value.
  void Broadcast() override {
    if (!IsSource()) return;
    DataContext::BinderList* destinations = BoundSourceList();
    if (!destinations) return;
    T value = Value();
    PreviousDataHashCode = IsAbsent(value) ? 0 : BindingHash(value);
    PreviousData = value;
    const Core::Any boxed = Detail::Box(value);
    for (size_t i = 0; i < destinations->size(); ++i) {
      std::shared_ptr<DataBinder> destination = (*destinations)[i];
      destination->SetDataInternal(boxed);
    }
  }

  void SetDataInternal(const Core::Any& data) override {
    if (!data.HasValue()) {
      SetValue(T{});
      return;
    }
    const Core::Type& type = DataType();
    Core::Any converted = DataConverter::GetConverter(*data.GetType(), type).To(data, type);
    if constexpr (std::is_same_v<T, Core::Any>) {
      SetValue(converted);
    } else {
      if (!converted.HasValue()) {
        SetValue(T{});
      } else if (const T* typed = converted.TryGet<T>()) {
        SetValue(*typed);
      } else {
        Detail::ThrowWrongType(type, converted);
      }
    }
  }

  Core::Any GetDataInternal(const Core::Type& convertType) const override {
    Core::Any value = Detail::Box(Value());
    if (!value.HasValue()) return {};
    return DataConverter::GetConverter(DataType(), convertType).To(value, convertType);
  }
};

template <class TTarget, class TData>
class DataBinderOf<TTarget, TData> : public DataBinderOf<TData> {
 public:
  /// The widget, object or holder whose value is bound.
  TTarget Target{};

  virtual const Core::Type& TargetType() const { return targetType_ ? *targetType_ : Core::Type::Of<TTarget>(); }
  virtual void SetTargetType(const Core::Type& type) { targetType_ = &type; }

 private:
  const Core::Type* targetType_ = nullptr;
};

template <class T>
T DataContext::GetData(const std::string& key) {
  BinderList& sources = GetSources(key);
  if (sources.empty()) return T{};
  for (const std::shared_ptr<DataBinder>& source : sources) {
    if (auto* typed = dynamic_cast<DataBinderOf<T>*>(source.get())) return typed->Value();
  }
  std::shared_ptr<DataBinder> first = sources.front();
  Core::Any value = first->GetDataInternal(Core::Type::Of<T>());
  if constexpr (std::is_same_v<T, Core::Any>) {
    return value;
  } else {
    if (!value.HasValue()) return T{};
    if (T* typed = value.TryGet<T>()) return std::move(*typed);
    ThrowCast(Core::Type::Of<T>(), value);
  }
}

}  // namespace Zyn::DataBinding
