/*
 * Turns one stream of 64-bit random words into numbers, vectors, colours, dates, lists and
 * strings. The stream lives in a Generator behind Shared(), and the typed functions reach it
 * through NextInt, NextDouble or NextBytes; RandGuid stays outside it. Because draws use up the
 * stream in order, adding, dropping or reordering a single draw changes the later results for a
 * given seed. Some functions take a varying number of draws, so the stream's position afterwards
 * depends on the values drawn.
 */
#include "util/rand_util.h"

#include <cmath>
#include <memory>
#include <string_view>

#include "core/guid.h"
#include "engine/system/environment.h"

namespace Zyn::Util::RandUtil {
namespace {

// xoshiro256**, seeded through splitmix64: small, fast, and the same sequence for a seed on every machine.
class Generator {
 public:
  // The seed is sign-extended to 64 bits, then each state word takes one splitmix64 output. The
  // mixing steps are reversible and the four counters differ, so at most one word can be zero;
  // with all four zero, Next() would return 0 for ever.
  explicit Generator(int seed) {
    uint64_t mixed = static_cast<uint64_t>(static_cast<int64_t>(seed));
    for (uint64_t& word : state_) {
      mixed += 0x9e3779b97f4a7c15ull;
      uint64_t z = mixed;
      z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
      z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
      word = z ^ (z >> 31);
    }
  }

  // The result comes from state_[1] before the update. The order of the XOR lines matters, since
  // later ones read words that earlier ones have just changed, and `shifted` has to be saved
  // before state_[1] is overwritten.
  uint64_t Next() {
    const uint64_t result = Rotate(state_[1] * 5, 7) * 9;
    const uint64_t shifted = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= shifted;
    state_[3] = Rotate(state_[3], 45);
    return result;
  }

  // Keeps the top 53 bits, as many as a double holds exactly, and scales them by 2^-53. The
  // largest result is (2^53 - 1) / 2^53, so 1 is not reached.
  double NextDouble() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

 private:
  // `bits` must lie in 1 to 63: with 0 the right shift would be by 64, which is undefined for a
  // 64-bit value.
  static uint64_t Rotate(uint64_t value, int bits) { return (value << bits) | (value >> (64 - bits)); }
  uint64_t state_[4];
};

// Hands out the owning pointer by reference so that SetRandSeed and ResetRandSeed can swap the
// generator. A Generator& taken earlier dangles after such a swap, so do not keep one across
// calls.
std::unique_ptr<Generator>& Shared() {
  static std::unique_ptr<Generator> generator;
  if (!generator) generator = std::make_unique<Generator>(Engine::Environment::RandomSeed());
  return generator;
}

// Callers pick an alphabet by the length of the prefix they index: 10 for decimal digits, 16 for
// hexadecimal, 36 for digits and letters. Letters begin at index 10, which RandNumAndCharString
// relies on.
constexpr const char* Char = "0123456789abcdefghijklmnopqrstuvwxyz";

}  // namespace

int NextInt(int min, int max) {
  if (min > max) throw ArgumentOutOfRangeError("the lower bound is greater than the upper bound", "min");
  // Equal bounds return without a draw, so such a call does not advance the sequence.
  if (min == max) return min;
  // Widened to 64 bits because the distance from INT32_MIN to INT32_MAX, 4294967295, does not fit
  // an int.
  const uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Multiply-shift maps 32 random bits onto the range without a bias that a test could see.
  const uint64_t scaled = ((Shared()->Next() >> 32) * range) >> 32;
  // `scaled` stays below `range`, so max is not returned. With min 5, max 15 and 32 bits equal to
  // 0x80000000, half of the range of 10 is 5 and the result is 10.
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(scaled));
}

double NextDouble() { return Shared()->NextDouble(); }

// Each draw fills up to eight bytes, lowest byte first. Ten bytes take two draws, and the six
// unused bytes of the second are discarded, not kept for the next call.
void NextBytes(std::vector<uint8_t>& fill) {
  Generator& generator = *Shared();
  for (size_t i = 0; i < fill.size(); i += 8) {
    uint64_t word = generator.Next();
    for (size_t j = i; j < fill.size() && j < i + 8; ++j, word >>= 8) fill[j] = static_cast<uint8_t>(word);
  }
}

void SetRandSeed(int seed) { Shared() = std::make_unique<Generator>(seed); }
void ResetRandSeed() { Shared() = std::make_unique<Generator>(Engine::Environment::RandomSeed()); }

int RandInt(int min, int max) { return NextInt(min, max); }

float RandFloat(float min, float max) {
  // Drawn before anything else, so one draw is spent even when min equals max.
  const double u = NextDouble();
  const float range = max - min;
  // The default vector bounds span more than a float holds; their range is formed in double precision instead.
  const double wide = std::isfinite(range) ? static_cast<double>(range) : static_cast<double>(max) - min;
  // With min 2, max 6 and u 0.25 this gives 3. Reversed bounds are not refused; the result then
  // runs downwards from min.
  return static_cast<float>(static_cast<double>(min) + u * wide);
}

float RandZeroToOne() { return static_cast<float>(NextDouble()); }

// `value` is the chance of false: 0.25 gives true about three times in four, and 1 or more gives
// no true at all.
bool RandBool(float value) { return NextDouble() > value; }

std::vector<uint8_t> RandBytes(int length) {
  if (length < 0) throw ArgumentOutOfRangeError("a length cannot be negative", "length");
  std::vector<uint8_t> bytes(static_cast<size_t>(length));
  NextBytes(bytes);
  return bytes;
}

DateTime RandDateTime(DateTime minValue, DateTime maxValue) {
  // Each tick count becomes a double before the subtraction, so the span cannot overflow; beyond
  // 2^53 ticks its lowest bits are lost. Reversed dates give a negative span and a result between
  // them, not an error.
  const double span = static_cast<double>(maxValue.Ticks()) - static_cast<double>(minValue.Ticks());
  const double offset = std::trunc(NextDouble() * span);
  return DateTime::FromTicksClamped(minValue.Ticks() + static_cast<int64_t>(offset));
}

DateTime RandDateTime() { return RandDateTime(DateTime::MinValue(), DateTime::MaxValue()); }

Vector2 RandVector2(float min, float max) {
  const float x = RandFloat(min, max);
  const float y = RandFloat(min, max);
  return {x, y};
}
Vector2 RandVector2(Vector2 from, Vector2 to) {
  const float x = RandFloat(from.x, to.x);
  const float y = RandFloat(from.y, to.y);
  return {x, y};
}
Vector3 RandVector3(float min, float max) {
  const float x = RandFloat(min, max);
  const float y = RandFloat(min, max);
  const float z = RandFloat(min, max);
  return {x, y, z};
}
Vector3 RandVector3(Vector3 from, Vector3 to) {
  const float x = RandFloat(from.x, to.x);
  const float y = RandFloat(from.y, to.y);
  const float z = RandFloat(from.z, to.z);
  return {x, y, z};
}
Vector4 RandVector4(float min, float max) {
  const float x = RandFloat(min, max);
  const float y = RandFloat(min, max);
  const float z = RandFloat(min, max);
  const float w = RandFloat(min, max);
  return {x, y, z, w};
}
Vector4 RandVector4(Vector4 from, Vector4 to) {
  const float x = RandFloat(from.x, to.x);
  const float y = RandFloat(from.y, to.y);
  const float z = RandFloat(from.z, to.z);
  const float w = RandFloat(from.w, to.w);
  return {x, y, z, w};
}

// The draws go into locals first because C++ leaves the evaluation order of function arguments
// open; drawn inside the Euler call, the angles could change places between compilers.
Quaternion RandQuaternion(float min, float max) {
  const float x = RandFloat(min, max);
  const float y = RandFloat(min, max);
  const float z = RandFloat(min, max);
  return Quaternion::Euler(x, y, z);
}
Quaternion RandQuaternion(Quaternion from, Quaternion to) {
  const float x = RandFloat(from.x, to.x);
  const float y = RandFloat(from.y, to.y);
  const float z = RandFloat(from.z, to.z);
  const float w = RandFloat(from.w, to.w);
  return Quaternion{x, y, z, w};
}

Color RandColor(float min, float max, float alpha) {
  const float r = RandFloat(min, max);
  const float g = RandFloat(min, max);
  const float b = RandFloat(min, max);
  return Color{r, g, b, alpha};
}
// Takes bounds and alpha on the 0 to 255 scale: a drawn 51 becomes 0.2, and an alpha of 255
// becomes 1.
Color RandColor256(float min, float max, float alpha) {
  const float r = RandFloat(min, max);
  const float g = RandFloat(min, max);
  const float b = RandFloat(min, max);
  return Color{r / 255.f, g / 255.f, b / 255.f, alpha / 255.f};
}

std::vector<int> RandIntList(int min, int max, int count, bool allowRepeat) {
  if (max < min) throw ArgumentError("the upper bound is below the lower bound", "max");
  // Counted in 64 bits so that a wide range does not overflow. The check holds with `allowRepeat`
  // too: seven numbers from 1 to 6 are refused either way.
  if (static_cast<int64_t>(max) - min + 1 < count) {
    throw ArgumentOutOfRangeError("the range holds fewer numbers than asked for", "count");
  }
  std::vector<int> list;
  while (static_cast<int>(list.size()) < count) {
    // NextInt leaves out its upper bound, so max + 1 is passed to include max: 1 to 6 is drawn
    // from [1, 7). INT32_MAX is passed as it is, since adding 1 would overflow.
    const int drawn = static_cast<int>(NextInt(min, max == INT32_MAX ? max : max + 1));
    bool held = false;
    if (!allowRepeat) {
      // A linear search over the numbers kept so far. A duplicate is dropped and drawn again, so
      // the number of draws varies and grows as `count` nears the size of the range.
      for (int value : list) held = held || value == drawn;
    }
    if (!held) list.push_back(drawn);
  }
  return list;
}

std::vector<int> RandIntArray(int min, int max, int count, bool allowRepeat) {
  return RandIntList(min, max, count, allowRepeat);
}

std::string RandNumString(int length) {
  std::string text;
  for (int i = 0; i < length; ++i) text += Char[RandInt(0, 10)];
  return text;
}

std::string RandNumAndCharString(int length, bool randUpOrLow) {
  std::string text;
  for (int i = 0; i < length; ++i) {
    const int index = RandInt(0, 36);
    char c = Char[index];
    // The tests run from left to right, so a digit costs one draw and a letter two when
    // `randUpOrLow` is set. Moving the RandInt call forward would change the sequence for a seed.
    if (randUpOrLow && index >= 10 && RandInt(0, 10) >= 5) c = static_cast<char>(c - 'a' + 'A');
    text += c;
  }
  return text;
}

std::string RandHexString(int length) {
  std::string text;
  for (int i = 0; i < length; ++i) text += Char[RandInt(0, 16)];
  return text;
}

std::string RandGuid() { return Guid::NewGuid().ToString(); }

std::string StringToRand(const std::string& str) {
  // Characters, not bytes, change places, so that no character of UTF-8 text is cut.
  std::vector<std::string_view> characters;
  for (size_t start = 0; start < str.size();) {
    // A character is its first byte plus the continuation bytes (10xxxxxx) after it, so a
    // three-byte character becomes one view of length 3. A combining mark counts as a character of
    // its own and can move away from its letter.
    size_t end = start + 1;
    while (end < str.size() && (static_cast<unsigned char>(str[end]) & 0xC0) == 0x80) ++end;
    characters.emplace_back(str.data() + start, end - start);
    start = end;
  }
  const int length = static_cast<int>(characters.size());
  for (int step = 0; step < 2 * length; ++step) {
    const int a = NextInt(0, length);
    // The views point into `str`, so a swap moves only pointer and length. Equal positions change
    // nothing but still use two draws.
    const std::string_view remembered = characters[static_cast<size_t>(a)];
    const int b = NextInt(0, length);
    characters[static_cast<size_t>(a)] = characters[static_cast<size_t>(b)];
    characters[static_cast<size_t>(b)] = remembered;
  }
  std::string shuffled;
  shuffled.reserve(str.size());
  for (std::string_view character : characters) shuffled += character;
  return shuffled;
}

}  // namespace Zyn::Util::RandUtil
