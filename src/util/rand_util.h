#pragma once

// The one shared pseudo-random generator of the framework and the game, with typed draws, shuffles and weighted
// picks. Every draw comes from the one generator in the order a function's comment gives, so that a seed gives the
// same sequence. The generator starts from the engine's random seed and is replaced whole by SetRandSeed and
// ResetRandSeed. Main thread only: nothing here takes a lock.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/any.h"
#include "core/errors.h"
#include "core/maths/color.h"
#include "core/maths/quaternion.h"
#include "core/maths/vector2.h"
#include "core/maths/vector3.h"
#include "core/maths/vector4.h"
#include "core/time/date_time.h"
#include "extensions/zyn.h"

namespace Zyn::Util::RandUtil {

/// The generator's three draws, on which everything below is built.
/// An integer uniform in [min, max): min when they are equal, ArgumentOutOfRangeError when min > max.
int NextInt(int min, int max);
/// A double uniform in [0, 1).
double NextDouble();
void NextBytes(std::vector<uint8_t>& fill);

/// Replaces the generator by a new one seeded with `seed`.
void SetRandSeed(int seed);
/// Replaces the generator by a new one seeded as at start, from the engine's random seed.
void ResetRandSeed();

/// An integer in [min, max): the upper bound is exclusive.
int RandInt(int min, int max);
/// min + u * (max - min), with one double draw u. A range too wide for a float is formed in double precision, so that
/// the result stays finite.
float RandFloat(float min, float max);
float RandZeroToOne();
/// True when one draw in [0, 1) is greater than `value`.
bool RandBool(float value = 0.5f);
std::vector<uint8_t> RandBytes(int length);
/// Ticks between the two, the product truncated toward zero; unspecified kind.
DateTime RandDateTime(DateTime minValue, DateTime maxValue);
DateTime RandDateTime();

inline constexpr float LowestFloat = -3.40282347e+38f;
inline constexpr float HighestFloat = 3.40282347e+38f;

/// Components drawn x, y (z, w) in that order.
Vector2 RandVector2(float min = LowestFloat, float max = HighestFloat);
Vector2 RandVector2(Vector2 from, Vector2 to);
Vector3 RandVector3(float min = LowestFloat, float max = HighestFloat);
Vector3 RandVector3(Vector3 from, Vector3 to);
Vector4 RandVector4(float min = LowestFloat, float max = HighestFloat);
Vector4 RandVector4(Vector4 from, Vector4 to);
/// The rotation of Euler angles x, y, z in degrees, drawn in that order.
Quaternion RandQuaternion(float min = 0, float max = 360);
/// The raw components x, y, z, w, each between the matching ones; not normalised.
Quaternion RandQuaternion(Quaternion from, Quaternion to);
/// Red, green, blue drawn in that order; alpha as given.
Color RandColor(float min = 0, float max = 1, float alpha = 1);
/// Red, green, blue drawn in [min, max); all four channels divided by 255.
Color RandColor256(float min = 0, float max = 256, float alpha = 256);

/// `count` integers from min to max, max included; distinct unless `allowRepeat`. ArgumentError when max < min,
/// ArgumentOutOfRangeError when the range holds fewer than `count` numbers.
std::vector<int> RandIntList(int min, int max, int count, bool allowRepeat = false);
std::vector<int> RandIntArray(int min, int max, int count, bool allowRepeat = false);

/// Decimal digits.
std::string RandNumString(int length);
/// Digits and lower-case letters; with `randUpOrLow`, each letter is upper-cased by a further draw of 5..9 of 0..9.
std::string RandNumAndCharString(int length, bool randUpOrLow = true);
/// Lower-case hexadecimal digits.
std::string RandHexString(int length);
/// A new random identifier, 8-4-4-4-12 lower-case hexadecimal digits; it does not use the generator.
std::string RandGuid();

/// The characters (not bytes) shuffled by 2 x length random swaps.
std::string StringToRand(const std::string& str);

/// Shuffles in place by 3 x count random swaps, each of two positions drawn in turn; returns the same list.
template <class List>
List& ListToRand(List& list) {
  const int count = static_cast<int>(list.size());
  for (int step = 0; step < 3 * count; ++step) {
    const int a = NextInt(0, count);
    const int b = NextInt(0, count);
    using std::swap;
    swap(list[static_cast<size_t>(a)], list[static_cast<size_t>(b)]);
  }
  return list;
}
template <class Array>
Array& ArrayToRand(Array& array) {
  return ListToRand(array);
}

namespace Detail {
template <class T>
const T& Pick(const std::vector<T>& list, size_t index) {
  if (index >= list.size()) throw ArgumentOutOfRangeError("the weights outnumber the elements", "weights");
  return list[index];
}
}  // namespace Detail

/// A weighted pick: each element is chosen with the chance weight / sum. With every weight 0 the first element.
/// ArgumentOutOfRangeError for an empty weight list, or when the walk reaches an element that the list lacks.
template <class T>
const T& Random(const std::vector<T>& list, const std::vector<int>& weights) {
  if (weights.empty()) throw ArgumentOutOfRangeError("the weight list is empty", "weights");
  int sum = 0;
  for (int weight : weights) sum += weight;
  const int drawn = RandInt(0, sum);
  int total = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    total += weights[i];
    if (total > drawn) return Detail::Pick(list, i);
  }
  return Detail::Pick(list, 0);
}
template <class T>
const T& Random(const std::vector<T>& list, const std::vector<float>& weights) {
  if (weights.empty()) throw ArgumentOutOfRangeError("the weight list is empty", "weights");
  float sum = 0;
  for (float weight : weights) sum += weight;
  const float drawn = RandFloat(0, sum);
  float total = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    total += weights[i];
    if (total > drawn) return Detail::Pick(list, i);
  }
  return Detail::Pick(list, 0);
}

/// One of the enumeration's described values, each as likely; the zero value when it has none.
template <class E>
E RandEnum() {
  const auto& members = Type::Of<E>().EnumMembers();
  if (members.empty()) return E{};
  return static_cast<E>(members[static_cast<size_t>(RandInt(0, static_cast<int>(members.size())))].value);
}

}  // namespace Zyn::Util::RandUtil
