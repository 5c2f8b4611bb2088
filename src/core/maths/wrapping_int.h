#pragma once

// 32-bit integer arithmetic for the integer vectors, rects and boxes: sums, differences and products wrap around in
// two's complement, so that an overflow is defined and the same on every machine.
namespace Core::WrappingInt {

constexpr int Add(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b)); }
constexpr int Subtract(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b)); }
constexpr int Multiply(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) * static_cast<unsigned>(b)); }
constexpr int Negate(int a) { return static_cast<int>(0u - static_cast<unsigned>(a)); }

/// Spreads the bits of a key for hashing (the finaliser of MurmurHash3).
constexpr unsigned long long Mix(unsigned long long key) {
  key ^= key >> 33;
  key *= 0xff51afd7ed558ccdULL;
  key ^= key >> 33;
  key *= 0xc4ceb9fe1a85ec53ULL;
  return key ^ key >> 33;
}

/// a / b, truncated toward zero. Throws DivideByZeroError when b is 0 and OverflowError for INT_MIN / -1.
int Divide(int a, int b);

}  // namespace Core::WrappingInt
