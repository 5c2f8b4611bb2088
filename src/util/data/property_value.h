#pragma once

// A stat made of three parts (base, buff from temporary effects, equipment) with a notification per part and one
// for the total. Writing a part fires the part's notification with its old and new value and then `OnValueChange`
// with the total before and after; both fire on every write, also when nothing changes. The notifications start as
// handlers that do nothing, so they are never empty; a handler is attached after construction, so the write that a
// constructor makes reaches none.
//
//   PropertyInt          total = base + buff + equipment (wrapping in 32 bits)
//   PropertyFloat        total = (base + buff) + equipment; compared with the tolerance 0.000001
//   PropertyObject<T>    total = the buff part when it is present, else the base part
// In each kind, writing `Value` writes the base part. `++` and `--` make the value a new one whose base part is the
// total plus or minus 1, with no buff or equipment part and with handlers that do nothing.

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/delegate.h"
#include "extensions/missing.h"

namespace Zyn::Data {

template <class T>
class PropertyValue {
 public:
  using Change = Core::ActionOf<T, T>;

  Change OnValueChange = [](T, T) {};
  Change OnBaseValueChange = [](T, T) {};
  Change OnBuffValueChange = [](T, T) {};
  Change OnEquipValueChange = [](T, T) {};

  PropertyValue() = default;
  explicit PropertyValue(const T& baseValue) { SetBaseValue(baseValue); }
  virtual ~PropertyValue() = default;
  PropertyValue(const PropertyValue&) = default;
  PropertyValue& operator=(const PropertyValue&) = default;

  /// The stored total in this class; the kinds compute it from the parts.
  virtual T Value() const { return Value_; }
  virtual void SetValue(const T& value) { Value_ = value; }

  const T& BaseValue() const { return _baseValue; }
  void SetBaseValue(const T& value) { WritePart(_baseValue, value, OnBaseValueChange); }
  const T& BuffValue() const { return _buffValue; }
  void SetBuffValue(const T& value) { WritePart(_buffValue, value, OnBuffValueChange); }
  const T& EquipValue() const { return _euqipValue; }
  void SetEquipValue(const T& value) { WritePart(_euqipValue, value, OnEquipValueChange); }

  /// Writes the base part, then a zero buff part, then a zero equipment part, each with its notifications.
  virtual void Reset(const T& baseValue) {
    SetBaseValue(baseValue);
    SetBuffValue(T{});
    SetEquipValue(T{});
  }

 protected:
  T Value_{};
  T _baseValue{};
  T _buffValue{};
  T _euqipValue{};

 private:
  void WritePart(T& part, const T& value, const Change& notify) {
    const T oldPart = part;
    const T oldTotal = Value();
    part = value;
    notify(oldPart, part);
    OnValueChange(oldTotal, Value());
  }
};

class PropertyInt : public PropertyValue<int> {
 public:
  PropertyInt() = default;
  PropertyInt(int baseValue) { SetBaseValue(baseValue); }  // NOLINT: a number converts to a stat

  int Value() const override {
    return static_cast<int>(static_cast<uint32_t>(_baseValue) + static_cast<uint32_t>(_buffValue) +
                            static_cast<uint32_t>(_euqipValue));
  }
  void SetValue(const int& value) override { SetBaseValue(value); }
  explicit operator int() const { return Value(); }

  PropertyInt& operator++() { return *this = PropertyInt(static_cast<int>(static_cast<uint32_t>(Value()) + 1u)); }
  PropertyInt& operator--() { return *this = PropertyInt(static_cast<int>(static_cast<uint32_t>(Value()) - 1u)); }
  PropertyInt operator++(int) {
    PropertyInt before = *this;
    ++*this;
    return before;
  }
  PropertyInt operator--(int) {
    PropertyInt before = *this;
    --*this;
    return before;
  }

  friend bool operator==(const PropertyInt& a, const PropertyInt& b) { return a.Value() == b.Value(); }
  bool Equals(int number) const { return Value() == number; }
  bool Equals(const PropertyInt& other) const { return *this == other; }
  size_t GetHashCode() const { return std::hash<int>()(Value()); }
  /// The total in the device's number format.
  std::string ToString() const;
  /// -1, 0 or 1.
  int CompareTo(int other) const { return Value() < other ? -1 : Value() > other ? 1 : 0; }
};

class PropertyFloat : public PropertyValue<float> {
 public:
  static constexpr float Tolerance = 0.000001f;

  PropertyFloat() = default;
  PropertyFloat(float baseValue) { SetBaseValue(baseValue); }  // NOLINT: a number converts to a stat

  float Value() const override { return (_baseValue + _buffValue) + _euqipValue; }
  void SetValue(const float& value) override { SetBaseValue(value); }
  explicit operator float() const { return Value(); }

  PropertyFloat& operator++() { return *this = PropertyFloat(Value() + 1.0f); }
  PropertyFloat& operator--() { return *this = PropertyFloat(Value() - 1.0f); }
  PropertyFloat operator++(int) {
    PropertyFloat before = *this;
    ++*this;
    return before;
  }
  PropertyFloat operator--(int) {
    PropertyFloat before = *this;
    --*this;
    return before;
  }

  /// Equal within the tolerance, unequal beyond it: a difference of exactly the tolerance is neither.
  friend bool operator==(const PropertyFloat& a, const PropertyFloat& b) {
    return std::abs(a.Value() - b.Value()) < Tolerance;
  }
  friend bool operator!=(const PropertyFloat& a, const PropertyFloat& b) {
    return std::abs(a.Value() - b.Value()) > Tolerance;
  }
  bool Equals(float number) const { return std::abs(Value() - number) < Tolerance; }
  bool Equals(const PropertyFloat& other) const { return *this == other; }
  size_t GetHashCode() const { return std::hash<float>()(Value()); }
  /// The total in the invariant format.
  std::string ToString() const;
  /// The total in a number format string (see "core/text/number_text.h"), in the device's format.
  std::string ToString(std::string_view format) const;
};

/// T is a reference kind (a shared pointer, say); its zero value is the missing one.
template <class T>
class PropertyObject : public PropertyValue<T> {
 public:
  PropertyObject() = default;
  PropertyObject(const T& baseValue) { this->SetBaseValue(baseValue); }  // NOLINT

  T Value() const override { return Extension::IsMissing(this->_buffValue) ? this->_baseValue : this->_buffValue; }
  void SetValue(const T& value) override { this->SetBaseValue(value); }
  operator T() const { return Value(); }  // NOLINT: reads the total
};

}  // namespace Zyn::Data
