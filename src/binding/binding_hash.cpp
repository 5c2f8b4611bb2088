/*
 * Reduces values to 32 bits for change detection; the Any overload unpacks the common types so
 * that a boxed value hashes like the bare one.
 */
#include "binding/binding_hash.h"

#include <bit>

namespace Zyn::DataBinding {

int32_t BindingHash(bool value) { return value ? 1 : 0; }
int32_t BindingHash(int32_t value) { return value; }
// The two zeros compare equal but differ in their sign bit, so both are mapped to 0.
int32_t BindingHash(float value) { return value == 0.0f ? 0 : std::bit_cast<int32_t>(value); }

int32_t BindingHash(const Core::Color& value) {
  // Right shifts keep the sign; the left shift works on the unsigned pattern so that it never overflows.
  auto left = [](int32_t h, int n) { return static_cast<int32_t>(static_cast<uint32_t>(h) << n); };
  // Opaque red (1, 0, 0, 1) gives 0x3F800000 ^ 0x1FC00000 = 0x20400000.
  return BindingHash(value.r) ^ left(BindingHash(value.g), 2) ^ (BindingHash(value.b) >> 2) ^
         (BindingHash(value.a) >> 1);
}

int32_t BindingHash(const std::string& value) { return static_cast<int32_t>(std::hash<std::string>()(value)); }

int32_t BindingHash(const Core::Any& value) {
  // False and the integer 0 also hash to 0, so absence has to be tested separately.
  if (!value.HasValue()) return 0;
  if (const bool* flag = value.TryGet<bool>()) return BindingHash(*flag);
  if (const int32_t* number = value.TryGet<int32_t>()) return BindingHash(*number);
  if (const float* real = value.TryGet<float>()) return BindingHash(*real);
  if (const Core::Color* color = value.TryGet<Core::Color>()) return BindingHash(*color);
  if (const std::string* text = value.TryGet<std::string>()) return BindingHash(*text);
  return static_cast<int32_t>(value.Hash());
}

}  // namespace Zyn::DataBinding
