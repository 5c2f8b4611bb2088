#pragma once

// A binder over a getter and setter pair. It is polled: a source's value goes out at its first poll after binding,
// and a destination waits for a broadcast or an explicit UpdateTarget. Without a getter it reads T's default;
// without a setter writes do nothing.

#include <string>

#include "binding/data_binder.h"
#include "core/delegate.h"

namespace Zyn::DataBinding {

template <class T>
class RuntimeValueBinder : public DataBinderOf<T> {
 public:
  Core::Delegate<T()> Getter;
  Core::ActionOf<T> Setter;

  RuntimeValueBinder() = default;
  /// A source with only a getter.
  RuntimeValueBinder(std::string context, std::string key, Core::Delegate<T()> getter)
      : RuntimeValueBinder(std::move(context), std::move(key), DataDirection::Source, std::move(getter), {}) {}
  /// A destination with only a setter.
  RuntimeValueBinder(std::string context, std::string key, Core::ActionOf<T> setter)
      : RuntimeValueBinder(std::move(context), std::move(key), DataDirection::Target, {}, std::move(setter)) {}
  RuntimeValueBinder(std::string context, std::string key, DataDirection direction, Core::Delegate<T()> getter,
                     Core::ActionOf<T> setter)
      : Getter(std::move(getter)), Setter(std::move(setter)) {
    this->Context = std::move(context);
    this->Key = std::move(key);
    this->Direction = direction;
  }

  bool NeedUpdate() const override { return true; }
  T Value() const override { return Getter ? Getter() : T{}; }
  void SetValue(const T& value) override {
    if (Setter) Setter(value);
  }
};

}  // namespace Zyn::DataBinding
