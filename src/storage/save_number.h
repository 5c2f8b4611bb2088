#pragma once

// The numeric persistent values sInt (32-bit), sLong (64-bit) and sFloat, which game code uses almost like plain
// numbers. The arithmetic operators read the value and store nothing; integer arithmetic wraps at the type's width
// and division truncates toward zero (a zero divisor raises DivideByZeroError, the one overflowing quotient
// OverflowError). ++ and -- read, store the value plus or minus one (calling the key's callback once) and yield the
// same instance. See save_value.h for reading and writing.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>

#include "core/errors.h"
#include "core/text/number_format.h"
#include "core/text/number_text.h"
#include "storage/save_value.h"
#include "storage/value_conversions.h"

namespace Zyn::Data::Persistent {

/// A plain operand for a value of type T.
template <class U, class T>
concept Operand =
    std::is_arithmetic_v<U> && !std::is_same_v<U, bool> && (std::is_floating_point_v<T> || std::is_integral_v<U>);

template <class T, class Self>
class SaveNumberOf : public SaveValueOf<T>, public ValueConversions {
 public:
  using ValueConversions::ToString;

  // Templates, so that a plain operand of any width picks these rather than the built-in operator on the
  // converted value; an integer value takes integer operands only.
  template <Operand<T> U>
  T operator+(U rhs) {
    return Add(this->Value(), static_cast<T>(rhs));
  }
  template <Operand<T> U>
  T operator-(U rhs) {
    return Subtract(this->Value(), static_cast<T>(rhs));
  }
  template <Operand<T> U>
  T operator*(U rhs) {
    return Multiply(this->Value(), static_cast<T>(rhs));
  }
  template <Operand<T> U>
  T operator/(U rhs) {
    return Divide(this->Value(), static_cast<T>(rhs));
  }
  Self& operator++() { return Step(T(1)); }
  Self& operator++(int) { return Step(T(1)); }
  Self& operator--() { return Step(T(-1)); }
  Self& operator--(int) { return Step(T(-1)); }

  operator T() { return this->Value(); }  // NOLINT: reads as the plain number
  /// Plain comparison (for sFloat NaN is unequal to itself).
  bool operator==(SaveNumberOf& other) { return this->Value() == other.Value(); }
  bool Equals(T rhs) { return this->Value() == rhs; }
  /// InvalidCastError unless `other` is of this class.
  bool Equals(SaveValue& other) {
    auto* same = dynamic_cast<Self*>(&other);
    if (!same) throw Core::InvalidCastError();
    return *this == *same;
  }
  size_t Hash() { return std::hash<T>()(this->Value()); }
  /// The value in the device's format: decimal digits, or a float's general form.
  std::string ToString() override {
    const T value = this->Value();
    if constexpr (std::is_floating_point_v<T>) {
      return Core::FloatToString(value, Core::NumberFormat::Current());
    } else {
      return Core::FormatInteger(value, {}, Core::NumberFormat::Current());
    }
  }
  Core::TypeKind GetTypeCode() const override { return Core::Type::Of<T>().Kind(); }

 protected:
  SaveNumberOf(std::string key, T defaultValue) : SaveValueOf<T>(std::move(key), defaultValue) {}
  Core::Any Plain() override { return Core::Any(this->Value()); }

 private:
  using Unsigned = std::make_unsigned_t<std::conditional_t<std::is_integral_v<T>, T, int>>;
  static T Add(T a, T b) {
    if constexpr (std::is_floating_point_v<T>)
      return a + b;
    else
      return static_cast<T>(static_cast<Unsigned>(a) + static_cast<Unsigned>(b));
  }
  static T Subtract(T a, T b) {
    if constexpr (std::is_floating_point_v<T>)
      return a - b;
    else
      return static_cast<T>(static_cast<Unsigned>(a) - static_cast<Unsigned>(b));
  }
  static T Multiply(T a, T b) {
    if constexpr (std::is_floating_point_v<T>)
      return a * b;
    else
      return static_cast<T>(static_cast<Unsigned>(a) * static_cast<Unsigned>(b));
  }
  static T Divide(T a, T b) {
    if constexpr (std::is_floating_point_v<T>) {
      return a / b;
    } else {
      if (b == 0) throw Core::DivideByZeroError("Attempted to divide by zero.");
      if (a == std::numeric_limits<T>::min() && b == -1) {
        throw Core::OverflowError("Arithmetic operation resulted in an overflow.");
      }
      return a / b;
    }
  }
  Self& Step(T delta) {
    this->SetValue(Add(this->Value(), delta));
    return static_cast<Self&>(*this);
  }
};

class sInt final : public SaveNumberOf<int32_t, sInt> {
 public:
  sInt(std::string key, int32_t defaultValue) : SaveNumberOf(std::move(key), defaultValue) {}
};

class sLong final : public SaveNumberOf<int64_t, sLong> {
 public:
  sLong(std::string key, int64_t defaultValue) : SaveNumberOf(std::move(key), defaultValue) {}
};

class sFloat final : public SaveNumberOf<float, sFloat> {
 public:
  sFloat(std::string key, float defaultValue) : SaveNumberOf(std::move(key), defaultValue) {}
};

}  // namespace Zyn::Data::Persistent
