#pragma once

// The typed layer between the untyped tweener and the value kinds: the start and end values (`From`, `To`), getters
// that supply them or the current value at every sample, a setter that receives each sample in place of the bound
// property, listeners told of every sample, and a mask of independently animated axes.
//
// A sample: start = FromGetter() when one was present at the last `PreSample`, else From; end likewise; the kind
// interpolates at the factor; with the mask on, masked-out axes keep the current value (read through ValueGetter,
// else `Value()`); the value goes to ValueSetter, else `SetValue`; then every `OnUpdate` listener gets it. Delegates
// set or cleared during a run count from the next run's `PreSample`. What a delegate, listener or the bound property
// throws reaches the animation, which reports it.
//
// Compiled once per value type (see the end of this file); the kinds (`TweenValueFloat`, ...) sit on it, and concrete
// tweeners bind `Value()` and `SetValue()` to their target.

#include <string>
#include <vector>

#include "core/delegate.h"
#include "tween/engine/tweener.h"

namespace Zyn::Movrakit {

template <class V>
class TweenerOf : public Tweener {
 public:
  using ValueType = V;

  V From{};
  V To{};
  // What every sample reads sits together, ahead of the delegates.
  bool EnableFromGetter = false;
  bool EnableToGetter = false;
  bool EnableValueGetter = false;
  bool EnableValueSetter = false;
  bool EnableAxis = false;
  /// The animated axes while `EnableAxis` is set.
  AxisConstraint Axis = AxisConstraint::None;
  /// Told every sampled value, in the order added.
  std::vector<ActionOf<V>> OnUpdate;
  ActionOf<V> ValueSetter;
  Func<V> FromGetter;
  Func<V> ToGetter;
  Func<V> ValueGetter;
  /// What `RecordObject` saved.
  V RecordValue{};

  /// The bound property of the target.
  virtual V Value() const = 0;
  virtual void SetValue(const V& value) = 0;

  /// True while the mask is off; otherwise whether the axis's bit is set. Writing true sets the bit; writing false
  /// turns the mask on and clears the bit.
  bool AxisX() const { return AxisOn(AxisConstraint::X); }
  bool AxisY() const { return AxisOn(AxisConstraint::Y); }
  bool AxisZ() const { return AxisOn(AxisConstraint::Z); }
  bool AxisW() const { return AxisOn(AxisConstraint::W); }
  void SetAxisXOn(bool on) { SetAxisOn(AxisConstraint::X, on); }
  void SetAxisYOn(bool on) { SetAxisOn(AxisConstraint::Y, on); }
  void SetAxisZOn(bool on) { SetAxisOn(AxisConstraint::Z, on); }
  void SetAxisWOn(bool on) { SetAxisOn(AxisConstraint::W, on); }

  void PreSample() override;
  void RecordObject() override { RecordValue = Value(); }
  void RestoreObject() override { SetValue(RecordValue); }
  /// The base reset, then From and To at the type's default, no delegates, the mask off.
  void Reset() override;
  void ResetCallback() override { OnUpdate.clear(); }
  void ReverseFromTo() override { std::swap(From, To); }
  virtual void DisableIndependentAxis() {
    EnableAxis = false;
    Axis = AxisConstraint::All;
  }
  /// Clears the four delegates and their flags; the listeners stay.
  virtual void ResetGetterSetter();

 protected:
  V Start() const { return EnableFromGetter ? FromGetter() : From; }
  V End() const { return EnableToGetter ? ToGetter() : To; }
  V Current() const { return EnableValueGetter ? ValueGetter() : Value(); }
  /// Delivery and notification, the last steps of every sample.
  void Deliver(const V& value);

 private:
  bool AxisOn(AxisConstraint bit) const { return !EnableAxis || (int32_t(Axis) & int32_t(bit)) != 0; }
  void SetAxisOn(AxisConstraint bit, bool on) {
    if (on) {
      Axis = AxisConstraint(int32_t(Axis) | int32_t(bit));
    } else {
      EnableAxis = true;
      Axis = AxisConstraint(int32_t(Axis) & ~int32_t(bit));
    }
  }
};

template <class V>
void TweenerOf<V>::PreSample() {
  Tweener::PreSample();
  EnableFromGetter = static_cast<bool>(FromGetter);
  EnableToGetter = static_cast<bool>(ToGetter);
  EnableValueGetter = static_cast<bool>(ValueGetter);
  EnableValueSetter = static_cast<bool>(ValueSetter);
}

template <class V>
void TweenerOf<V>::Reset() {
  Tweener::Reset();
  From = V{};
  To = V{};
  ResetGetterSetter();
  DisableIndependentAxis();
}

template <class V>
void TweenerOf<V>::ResetGetterSetter() {
  FromGetter = nullptr;
  ToGetter = nullptr;
  ValueGetter = nullptr;
  ValueSetter = nullptr;
  EnableFromGetter = EnableToGetter = EnableValueGetter = EnableValueSetter = false;
}

template <class V>
void TweenerOf<V>::Deliver(const V& value) {
  if (EnableValueSetter) {
    ValueSetter(value);
  } else {
    SetValue(value);
  }
  for (size_t i = 0; i < OnUpdate.size(); ++i) {
    const ActionOf<V> listener = OnUpdate[i];  // a copy: the listener may change the list
    listener(value);
  }
}

/// The name of a value type in the typed layer's name ("Tweener<Vector3>"); the kinds' files name theirs.
template <class V>
inline constexpr const char* ValueTypeName = "Value";

template <class V>
void Describe(TypeBuilder<TweenerOf<V>>& type) {
  type.Name(std::string("Tweener<") + ValueTypeName<V> + ">", "Zyn.Movrakit")
      .Module("Zyn")
      .template Base<Tweener>()
      .Field("From", &TweenerOf<V>::From)
      .Field("To", &TweenerOf<V>::To)
      .Field("Axis", &TweenerOf<V>::Axis)
      .Field("EnableAxis", &TweenerOf<V>::EnableAxis);
}

}  // namespace Zyn::Movrakit
