/*
 * Carries out arithmetic, stepping, comparison, hashing and typed reads on a value whose kind is
 * known only at run time. For the binary operators `Arithmetic` picks a type from the left
 * operand's kind, and `Combine` reads both operands as that type and passes them to the helper for
 * integers, floats or text, or to the decimal's own operators. Equality, hashing and the untyped
 * `Get` use `Visit` to reach the value in its own type. Two tables link kinds to runtime types,
 * the second built from the first.
 */
#include "util/data/variant_value.h"

#include <cmath>
#include <limits>

#include "core/errors.h"

namespace Zyn::Data {
namespace {

// A missing text becomes an empty `Any`, so callers see no value instead of an `Any` that wraps an
// empty optional.
template <class T>
Core::Any AnyOf(const T& value) {
  if constexpr (std::same_as<T, std::optional<std::string>>) {
    return value ? Core::Any(*value) : Core::Any();
  } else {
    return Core::Any(value);
  }
}

enum class Op { Add, Subtract, Multiply, Divide };

[[noreturn]] void ThrowDivideByZero() { throw Core::DivideByZeroError("Attempted to divide by zero."); }

/// Two's-complement arithmetic that wraps, for signed and unsigned integers alike.
template <std::integral T>
T Integral(T a, T b, Op op) {
  using U = std::make_unsigned_t<T>;
  // Signed overflow is undefined in C++, so the work is done in the unsigned type and cast back:
  // for int32_t, 2147483647 + 1 gives -2147483648.
  const U ua = static_cast<U>(a);
  const U ub = static_cast<U>(b);
  switch (op) {
    case Op::Add: return static_cast<T>(static_cast<U>(ua + ub));
    case Op::Subtract: return static_cast<T>(static_cast<U>(ua - ub));
    // Unsigned types narrower than int would be promoted to signed int, so the product is taken in 64 bits.
    case Op::Multiply: return static_cast<T>(static_cast<U>(static_cast<uint64_t>(ua) * static_cast<uint64_t>(ub)));
    case Op::Divide:
      // Must come before the division, which is undefined for an integer zero divisor.
      if (b == 0) ThrowDivideByZero();
      if constexpr (std::is_signed_v<T>) {
        // The one quotient that does not fit: the smallest value divided by -1 wraps to itself.
        if (b == -1) return static_cast<T>(static_cast<U>(U{0} - ua));
      }
      // Rounds toward zero: -7 / 2 is -3.
      return static_cast<T>(a / b);
  }
  return T{};
}

// Has no zero check, unlike the integers: IEEE division gives infinity for 1 / 0 and NaN for 0 /
// 0.
template <class T>
T Floating(T a, T b, Op op) {
  switch (op) {
    case Op::Add: return a + b;
    case Op::Subtract: return a - b;
    case Op::Multiply: return a * b;
    case Op::Divide: return a / b;
  }
  return T{};
}

// Adding joins the texts, subtracting removes each occurrence of the right one, and multiplying or
// dividing returns the left one unchanged.
std::optional<std::string> Text(const std::optional<std::string>& lhs, const std::optional<std::string>& rhs, Op op) {
  switch (op) {
    case Op::Add:
      // Two missing texts add up to an empty text, not a missing one.
      if (!lhs) return rhs ? rhs : std::optional<std::string>(std::string());
      return *lhs + (rhs ? *rhs : std::string());
    case Op::Subtract: {
      // An empty right text must leave here: `find` would match it at `start` each time without
      // moving on, and the loop below would never end.
      if (!lhs || lhs->empty() || !rhs || rhs->empty()) return lhs;
      std::string result;
      size_t start = 0;
      // Searches the original text, so a match formed by joining the remains is kept: "aabb" minus
      // "ab" gives "ab".
      for (size_t at; (at = lhs->find(*rhs, start)) != std::string::npos; start = at + rhs->size()) {
        result.append(*lhs, start, at - start);
      }
      result.append(*lhs, start);
      return result;
    }
    case Op::Multiply:
    case Op::Divide: return lhs;
  }
  return lhs;
}

/// Both operands read as T, combined by `op`, and stored as R.
template <class T, class R = T>
VariantValue Combine(const VariantValue& lhs, const VariantValue& rhs, Op op) {
  VariantValue result;
  if constexpr (std::same_as<T, std::string>) {
    result.Set(Text(lhs.Get<std::optional<std::string>>(), rhs.Get<std::optional<std::string>>(), op));
  } else {
    const T a = lhs.Get<T>();
    const T b = rhs.Get<T>();
    if constexpr (std::same_as<T, Core::Decimal>) {
      switch (op) {
        case Op::Add: result.Set(a + b); break;
        case Op::Subtract: result.Set(a - b); break;
        case Op::Multiply: result.Set(a * b); break;
        case Op::Divide: result.Set(a / b); break;
      }
    } else if constexpr (std::is_floating_point_v<T>) {
      result.Set(Floating(a, b, op));
    } else {
      // Operands are first read as the narrow T and only then widened to R, so the result does not
      // wrap at T's range: Byte 200 + Byte 100 gives 300, not 44.
      result.Set(Integral<R>(static_cast<R>(a), static_cast<R>(b), op));
    }
  }
  return result;
}

// The left kind alone decides, so operand order matters: Int32 + Float64 is computed in int32_t,
// Float64 + Int32 in double. A Null on the left returns at once, so even Null / 0 does not throw.
VariantValue Arithmetic(const VariantValue& lhs, const VariantValue& rhs, Op op) {
  switch (lhs.Type) {
    case VariantType::Null: return {};
    case VariantType::Boolean:
    case VariantType::Int32: return Combine<int32_t>(lhs, rhs, op);
    case VariantType::Byte: return Combine<uint8_t, int32_t>(lhs, rhs, op);
    case VariantType::UInt16: return Combine<uint16_t, int32_t>(lhs, rhs, op);
    case VariantType::Int16: return Combine<int16_t, int32_t>(lhs, rhs, op);
    case VariantType::UInt32: return Combine<uint32_t>(lhs, rhs, op);
    case VariantType::UInt64: return Combine<uint64_t>(lhs, rhs, op);
    case VariantType::Int64: return Combine<int64_t>(lhs, rhs, op);
    case VariantType::Float32: return Combine<float>(lhs, rhs, op);
    case VariantType::Float64: return Combine<double>(lhs, rhs, op);
    case VariantType::Float128: return Combine<Core::Decimal>(lhs, rhs, op);
    case VariantType::String: return Combine<std::string>(lhs, rhs, op);
  }
  return {};
}

/// `value` plus `step` (1 or -1) by the kind rules of `++` and `--`.
VariantValue Step(const VariantValue& value, int step) {
  switch (value.Type) {
    case VariantType::Null:
    case VariantType::Boolean:
    case VariantType::String: return value;
    // The narrow kinds step in 32 bits, so Byte 255 goes up to 256 instead of wrapping to 0.
    case VariantType::Byte:
    case VariantType::UInt16:
    case VariantType::Int16:
    case VariantType::Int32: return Integral<int32_t>(value.Get<int32_t>(), step, Op::Add);
    // A step of -1 casts to 4294967295, and adding that wraps round to one less: 5 becomes 4. The
    // 64-bit case works the same way.
    case VariantType::UInt32: return Integral<uint32_t>(value.Get<uint32_t>(), static_cast<uint32_t>(step), Op::Add);
    case VariantType::UInt64:
      return Integral<uint64_t>(value.Get<uint64_t>(), static_cast<uint64_t>(static_cast<int64_t>(step)), Op::Add);
    case VariantType::Int64: return Integral<int64_t>(value.Get<int64_t>(), step, Op::Add);
    case VariantType::Float32: return value.Get<float>() + static_cast<float>(step);
    case VariantType::Float64: return value.Get<double>() + step;
    case VariantType::Float128: return value.Get<Core::Decimal>() + Core::Decimal(step);
  }
  return value;
}

// Must agree with `==`: values that compare equal need equal hashes. Text is therefore hashed by
// content, and a missing text gets a fixed number.
template <class T>
size_t HashOf(const T& value) {
  if constexpr (std::same_as<T, std::optional<std::string>>) {
    return value ? std::hash<std::string>()(*value) : 0x5bd1e995u;
  } else if constexpr (std::is_floating_point_v<T>) {
    if (value == 0) return 0;  // 0 and -0 are equal
    // NaN has many bit patterns; one fixed result keeps the hash from depending on them.
    if (std::isnan(value)) return 0x7fc00000u;
    return std::hash<T>()(value);
  } else {
    return std::hash<T>()(value);
  }
}

}  // namespace

// Null has no row, so a lookup for it finds nothing; readers must rule it out before they
// dereference a result.
const Core::OrderedMap<VariantType, const Core::Type*>& VariantValue::VariantTypeDic() {
  static const Core::OrderedMap<VariantType, const Core::Type*> table = {
      {VariantType::Boolean, &Core::Type::Of<bool>()},           {VariantType::Byte, &Core::Type::Of<uint8_t>()},
      {VariantType::UInt16, &Core::Type::Of<uint16_t>()},        {VariantType::Int16, &Core::Type::Of<int16_t>()},
      {VariantType::UInt32, &Core::Type::Of<uint32_t>()},        {VariantType::Int32, &Core::Type::Of<int32_t>()},
      {VariantType::UInt64, &Core::Type::Of<uint64_t>()},        {VariantType::Int64, &Core::Type::Of<int64_t>()},
      {VariantType::Float32, &Core::Type::Of<float>()},          {VariantType::Float64, &Core::Type::Of<double>()},
      {VariantType::Float128, &Core::Type::Of<Core::Decimal>()}, {VariantType::String, &Core::Type::Of<std::string>()},
  };
  return table;
}

// Inverts the table above on first use, which works because no type appears there twice. Keys are
// addresses of type objects, not names.
const Core::OrderedMap<const Core::Type*, VariantType>& VariantValue::TypeVariantDic() {
  static const Core::OrderedMap<const Core::Type*, VariantType> table = [] {
    Core::OrderedMap<const Core::Type*, VariantType> made;
    for (const auto& [kind, type] : VariantTypeDic()) made.Add(type, kind);
    return made;
  }();
  return table;
}

Core::Any VariantValue::Get() const {
  Core::Any result;
  Visit([&](const auto& value) { result = AnyOf(value); });
  return result;
}

// Reads the same payload under another kind without converting it: the bits of Float32 1.0 read as
// Int32 give 1065353216. A kind without a row in the table, Null included, gives an empty `Any`.
Core::Any VariantValue::Get(VariantType variantType) const {
  VariantValue reading;
  reading.Type = variantType;
  reading.value_ = value_;
  return VariantTypeDic().Contains(variantType) ? reading.Get() : Core::Any();
}

// Converts the value to the requested type, unlike the overload above, which reinterprets the
// payload. A type outside the table raises InvalidCastError.
Core::Any VariantValue::Get(const Core::Type& type) const {
  // Has to come first, since the lookups by `Type` below dereference their result and Null has no
  // row.
  if (Type == VariantType::Null) return {};
  const VariantType* kind = TypeVariantDic().Find(&type);
  if (!kind) {
    if (*VariantTypeDic().Find(Type) == &type) return Get();
    throw Core::InvalidCastError("Invalid cast from '" + (*VariantTypeDic().Find(Type))->Name() + "' to '" +
                                 type.Name() + "'.");
  }
  switch (*kind) {
    case VariantType::Boolean: return Get<bool>();
    case VariantType::Byte: return Get<uint8_t>();
    case VariantType::UInt16: return Get<uint16_t>();
    case VariantType::Int16: return Get<int16_t>();
    case VariantType::UInt32: return Get<uint32_t>();
    case VariantType::Int32: return Get<int32_t>();
    case VariantType::UInt64: return Get<uint64_t>();
    case VariantType::Int64: return Get<int64_t>();
    case VariantType::Float32: return Get<float>();
    case VariantType::Float64: return Get<double>();
    case VariantType::Float128: return Get<Core::Decimal>();
    case VariantType::String: return AnyOf(Get<std::optional<std::string>>());
    case VariantType::Null: break;
  }
  return {};
}

VariantValue operator+(const VariantValue& lhs, const VariantValue& rhs) { return Arithmetic(lhs, rhs, Op::Add); }
VariantValue operator-(const VariantValue& lhs, const VariantValue& rhs) { return Arithmetic(lhs, rhs, Op::Subtract); }
VariantValue operator*(const VariantValue& lhs, const VariantValue& rhs) { return Arithmetic(lhs, rhs, Op::Multiply); }
VariantValue operator/(const VariantValue& lhs, const VariantValue& rhs) { return Arithmetic(lhs, rhs, Op::Divide); }

VariantValue& VariantValue::operator++() { return *this = Step(*this, 1); }
VariantValue& VariantValue::operator--() { return *this = Step(*this, -1); }
VariantValue VariantValue::operator++(int) {
  // The copy keeps the old value, and its kind, for the caller; the step may change both.
  VariantValue before = *this;
  *this = Step(*this, 1);
  return before;
}
VariantValue VariantValue::operator--(int) {
  VariantValue before = *this;
  *this = Step(*this, -1);
  return before;
}

bool operator==(const VariantValue& a, const VariantValue& b) {
  // There is no conversion between kinds, so Int32 1 and Int64 1 are unequal.
  if (a.Type != b.Type) return false;
  bool equal = true;  // two Nulls
  a.Visit([&](const auto& left) {
    using T = std::remove_cvref_t<decltype(left)>;
    // The nested visits compile for every pair of types, so the comparison is limited to matching
    // ones. As the kinds are equal by now, the pair met at run time does match.
    b.Visit([&](const auto& right) {
      if constexpr (std::same_as<T, std::remove_cvref_t<decltype(right)>>) equal = left == right;
    });
  });
  return equal;
}

size_t VariantValue::Hash() const {
  size_t hash = 0;
  Visit([&](const auto& value) { hash = HashOf(value); });
  // Mixes in the kind, so that equal numbers of different kinds, which are unequal, tend to hash
  // apart; the multiplication spreads the small kind number over the whole word.
  return hash ^ (static_cast<size_t>(Type) * 0x9E3779B97F4A7C15ull);
}

std::string VariantValue::ToString() const { return Get<std::string>(); }

}  // namespace Zyn::Data
