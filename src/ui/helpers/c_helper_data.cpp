// CHelper's files, random picks, text and vector parsing and small maths.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/errors.h"
#include "core/maths/quaternion.h"
#include "core/text/number_text.h"
#include "engine/scene/time.h"
#include "ui/helpers/c_helper.h"
#include "util/rand_util.h"

namespace {

namespace RandUtil = Zyn::Util::RandUtil;

// The result holds at least one part, so callers may read parts[0] without a check: empty text
// gives one empty part. Neighbouring or trailing separators give empty parts too, as "a,,b,"
// becomes "a", "", "b", "".
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

std::string Cleaned(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c != '(' && c != ')' && c != '"') out.push_back(c);
  }
  return out;
}

// The lenient reader for vectors: bad text counts 0, so one broken coordinate leaves the others of
// its vector intact.
float Number(std::string_view text) { return Core::TryParseFloat(text).value_or(0); }

// The strict reader for colour parts, where bad text raises an error instead of turning into a 0
// that would pass for a real channel.
float StrictNumber(std::string_view text) {
  const std::optional<float> value = Core::TryParseFloat(text);
  if (!value) throw Core::FormatError("not a number: " + std::string(text));
  return *value;
}

// A part without a comma gets 0 as its second number, and numbers after the second are ignored.
// "1,2;;3" gives (1, 2), (3, 0), or (2, 1), (0, 3) when `opposite`.
std::vector<Core::Vector2> Pairs(std::string_view text, bool opposite) {
  std::vector<Core::Vector2> pairs;
  for (const std::string& part : Split(text, ';')) {
    if (part.empty()) continue;
    const std::vector<std::string> ab = Split(part, ',');
    const float a = Number(ab[0]);
    const float b = ab.size() > 1 ? Number(ab[1]) : 0;
    pairs.push_back(opposite ? Core::Vector2{b, a} : Core::Vector2{a, b});
  }
  return pairs;
}

}  // namespace

// ---- Files

void CHelper::WriteFile(const std::string& filePath, std::string_view text) {
  // Binary mode keeps line breaks and encrypted bytes exactly as given; the stream closes itself
  // at the end of the function.
  std::ofstream out(filePath, std::ios::binary | std::ios::trunc);
  if (out) out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void CHelper::WriteFile(const std::string& filePath, const std::vector<uint8_t>& bytes) {
  // The view carries its own length, so zero bytes in the data are written like any others and do
  // not end the text.
  WriteFile(filePath, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<uint8_t>> CHelper::ReadFile(const std::string& filePath) {
  std::ifstream in(filePath, std::ios::binary);
  if (!in) return std::nullopt;
  // The extra parentheses around the first iterator keep the line from being read as a function
  // declaration. An empty file gives an empty vector, which callers can tell from the nullopt of a
  // file that does not open.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

void CHelper::DeleteFile(const std::string& filePath) {
  std::error_code error;
  // The overload with an error code reports failure there instead of throwing, and a file that
  // does not exist is no error.
  std::filesystem::remove(filePath, error);
}

std::string CHelper::GetFileName(const std::string& fullpath) {
  // Searches for either separator, so a mixed path such as "a/b\c.png" gives "c.png"; a path that
  // ends in a separator gives empty text.
  const size_t at = fullpath.find_last_of("/\\");
  return at == std::string::npos ? std::string() : fullpath.substr(at + 1);
}

// ---- Random picks

int CHelper::RandomIntBoth(int Min, int Max) {
  if (Max < Min) return Min;
  // The width is computed in double and the sum in 64 bits, so that a range as wide as int itself
  // does not overflow. For 2 to 5 the width is 4, and a draw of 0.5 gives 2 + 2 = 4.
  return static_cast<int>(Min + static_cast<int64_t>(RandUtil::NextDouble() * (static_cast<double>(Max) - Min + 1)));
}

int CHelper::RandomInt(int Min, int Max) { return Max <= Min ? Min : RandUtil::NextInt(Min, Max); }

// Max is excluded here, unlike in RandomIntBoth; GetRandomArrayElements relies on that for its
// odds.
int CHelper::RandomNumBoth(int Min, int Max) { return Max <= Min ? Min : RandUtil::NextInt(Min, Max); }

int CHelper::GetRandomCountByStr(const std::string& s, char t) {
  if (s.empty()) return 0;
  const std::vector<std::string> parts = Split(s, t);
  const auto whole = [](const std::string& part) {
    const std::optional<int> value = Core::TryParseInt<int>(part);
    if (!value) throw Core::FormatError("not an integer: " + part);
    return *value;
  };
  const int lower = whole(parts[0]);
  // A single number serves as both bounds, so "3" gives 3. Parts after the second are ignored, and
  // a reversed range such as "5-2" gives its first number, because RandomIntBoth returns Min when
  // Max is smaller.
  const int upper = parts.size() > 1 ? whole(parts[1]) : lower;
  return RandomIntBoth(lower, upper);
}

int CHelper::GetPlusOrMinus() { return RandUtil::RandZeroToOne() > 0.5f ? 1 : -1; }

namespace {

// A generator of its own for the seeded draws (splitmix64), so that they leave the shared one untouched.
int SeededDraw(int min, int max, int64_t seed) {
  uint64_t z = static_cast<uint64_t>(seed) + 0x9e3779b97f4a7c15ull;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  z ^= z >> 31;
  // Needs max > min, which RandomMeth checks first. The subtraction is done in 64 bits because the
  // distance between two ints can exceed an int.
  const uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Scales the upper 32 bits of z to 0 .. range - 1 without a division. With min 10 and max 20,
  // upper bits of 0x80000000 are half of the scale, giving 5 and so 15.
  return static_cast<int>(min + static_cast<int64_t>(((z >> 32) * range) >> 32));
}

}  // namespace

int CHelper::RandomMeth(int min, int max, int seed) const {
  if (max <= min) return min;
  // Truncated to whole tenths: 12.34 seconds give the seed 123. A caller who wants a repeatable
  // draw must pass a seed other than 0, since 0 selects this clock value.
  const int64_t tenths = static_cast<int64_t>(Engine::Time::RealtimeSinceStartupAsDouble() * 10);
  return SeededDraw(min, max, seed != 0 ? seed : tenths);
}

std::vector<int> CHelper::RandomSeveralByNumBoth(int Min, int Max, int several) {
  if (several < 0) throw Core::ArgumentOutOfRangeError("a negative count", "several");
  if (Max < Min) return {};
  std::vector<std::pair<double, int>> keyed;
  // The counter is 64 bits wide so that the loop ends even when Max is the largest int. The whole
  // range is built and sorted however small `several` is, so cost grows with the range.
  for (int64_t value = Min; value <= Max; ++value) keyed.emplace_back(RandUtil::NextDouble(), static_cast<int>(value));
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<int> picked;
  // Asking for more numbers than the range holds gives all of them, without repeats.
  for (size_t i = 0; i < keyed.size() && i < static_cast<size_t>(several); ++i) picked.push_back(keyed[i].second);
  return picked;
}

std::vector<int> CHelper::GetRandomArrayElements(const std::vector<int>& list, int count) {
  if (count > static_cast<int>(list.size())) throw Core::ArgumentOutOfRangeError("more than the list holds", "count");
  std::vector<int> copy = list;
  int wanted = count;
  // Walks from the back with i + 1 candidates left and takes each with the chance wanted / (i +
  // 1). Once as many are left as are wanted, every draw succeeds, so exactly `count` are taken. A
  // count of zero or less returns the plain copy.
  for (int i = static_cast<int>(list.size()) - 1; i >= 0 && wanted > 0; --i) {
    // Reads from `list`, not `copy`, because front places may already be overwritten. From {10,
    // 20, 30, 40} with count 2, picking 40 and then 20 gives {20, 40, 30, 40}: a picked element
    // also stays at its old place.
    if (RandomNumBoth(0, i + 1) < wanted) copy[static_cast<size_t>(--wanted)] = list[static_cast<size_t>(i)];
  }
  return copy;
}

// ---- Text and vectors

Core::Vector3 CHelper::GetVecFromStr(const std::string& str) {
  if (str.empty()) return {};
  const std::vector<std::string> parts = Split(Cleaned(str), ',');
  if (parts.size() == 3) return {Number(parts[0]), Number(parts[1]), Number(parts[2])};
  // Two numbers are taken as a position on the ground, so "3,4" gives (3, 0, 4).
  if (parts.size() == 2) return {Number(parts[0]), 0, Number(parts[1])};
  return {};
}

Core::Vector2 CHelper::GetVec2FromStr(const std::string& str) {
  const std::vector<std::string> parts = Split(Cleaned(str), ',');
  return parts.size() == 2 ? Core::Vector2{Number(parts[0]), Number(parts[1])} : Core::Vector2{};
}

Core::Vector3 CHelper::GetVec3FromStr(const std::string& str) {
  const std::vector<std::string> parts = Split(Cleaned(str), ',');
  // More than three parts are accepted here and the surplus ignored, whereas GetVecFromStr gives
  // zero for four parts.
  if (parts.size() < 3) return {};
  return {Number(parts[0]), Number(parts[1]), Number(parts[2])};
}

std::vector<Core::Vector2> CHelper::GetVecListFromStr(const std::string& str) {
  std::vector<Core::Vector2> list;
  // Empty parts are kept as (0, 0), unlike in StrToArray: empty text gives one such point, and a
  // trailing ";" adds one. "1,2,3" gives (1, 3) since y is dropped, and "1,2" gives (1, 2).
  for (const std::string& part : Split(Cleaned(str), ';')) {
    const Core::Vector3 v = GetVecFromStr(part);
    list.push_back({v.x, v.z});
  }
  return list;
}

std::vector<Core::Vector2> CHelper::StrToArray(const std::string& str) {
  return str.empty() ? std::vector<Core::Vector2>{} : Pairs(Cleaned(str), false);
}

std::vector<Core::Vector2> CHelper::StrToArrayOpposite(const std::string& str) { return Pairs(str, true); }

float CHelper::GetValueFT(const std::string& str) { return Number(str); }

int CHelper::GetInt(const std::string& str) { return Core::TryParseInt<int>(str).value_or(0); }

std::string CHelper::GetVec3Str(Core::Vector3 vector) {
  return Core::FloatToString(vector.x) + "," + Core::FloatToString(vector.y) + "," + Core::FloatToString(vector.z);
}

std::string CHelper::GetStringFromVec2(Core::Vector2 vector) {
  // Casting a float outside the range of int is undefined, so infinite, NaN and very large values
  // give 0. The cast drops the fraction: (2.9, -2.9) gives "2,-2".
  const auto whole = [](float value) {
    return std::isfinite(value) && std::fabs(value) < 2.1e9f ? static_cast<int>(value) : 0;
  };
  return std::to_string(whole(vector.x)) + "," + std::to_string(whole(vector.y));
}

std::string CHelper::GetStrFromListVec(const std::vector<Core::Vector2>& list) {
  std::string text;
  for (size_t i = 0; i < list.size(); ++i) text += (i ? ";" : "") + list[i].ToString();
  return text;
}

std::string CHelper::GetStringForIntZu(const std::vector<std::vector<int>>& grid) {
  std::string text;
  for (const std::vector<int>& row : grid) {
    // The numbers run together, so a row of 1 and 12 gives "112".
    for (const int value : row) text += std::to_string(value);
    text += "\r\n";
  }
  return text;
}

std::string CHelper::GetStringForListString(const std::vector<std::string>& list, const std::string& fuhao) {
  std::string text;
  for (const std::string& element : list) text += element + fuhao;
  return text;
}

Core::Color CHelper::GetColorFromStr(const std::string& str, bool RGBA01) {
  if (str.find(',') == std::string::npos) return {1, 1, 1, 1};
  const std::vector<std::string> parts = Split(str, ',');
  if (parts.size() < 3) return {1, 1, 1, 1};
  const float scale = RGBA01 ? 1.0f : 255.0f;
  // Without a fourth part the colour is opaque. "255,0,51" gives (1, 0, 0.2, 1) when RGBA01 is
  // false.
  const float alpha = parts.size() > 3 ? StrictNumber(parts[3]) / scale : 1.0f;
  return {StrictNumber(parts[0]) / scale, StrictNumber(parts[1]) / scale, StrictNumber(parts[2]) / scale, alpha};
}

std::vector<Core::Vector2> CHelper::FlipArray(const std::vector<Core::Vector2>& array) {
  float m = 0;
  for (const Core::Vector2& p : array) m = std::max(m, std::trunc(p.y));
  std::vector<Core::Vector2> out;
  for (const Core::Vector2& p : array) out.push_back({p.x, m - p.y - 1});
  return out;
}

std::vector<Core::Vector2> CHelper::RotateArray(const std::vector<Core::Vector2>& array) {
  // Starting at 0 means that a list with only negative x values turns with m = 0. For (0, 0) and
  // (2, 1), m is 2 and the results are (2, 0) and (1, 2).
  float m = 0;
  for (const Core::Vector2& p : array) m = std::max(m, std::trunc(p.x));
  std::vector<Core::Vector2> out;
  for (const Core::Vector2& p : array) out.push_back({m - p.y, p.x});
  return out;
}

// ---- Maths

float CHelper::Lerp(float a, float b, float per, bool isClamp) {
  // Without the clamp the result runs past the ends: from 10 to 20 at 1.5 gives 25, with it 20.
  if (isClamp) per = Clamp01(per);
  return a + (b - a) * per;
}

Core::Vector3 CHelper::LerpPos(Core::Vector3 a, Core::Vector3 b, float per, bool isClamp) {
  return {Lerp(a.x, b.x, per, isClamp), Lerp(a.y, b.y, per, isClamp), Lerp(a.z, b.z, per, isClamp)};
}

bool CHelper::IsLessThan(Core::Vector2 pos1, Core::Vector2 pos2, float lenth) {
  // Comparing squares saves the square root. The test is strict, so a length of 0 is never met,
  // even by equal points.
  return (pos1 - pos2).SqrMagnitude() < lenth * lenth;
}

bool CHelper::IsLessThan(Core::Vector3 pos1, Core::Vector3 pos2, float lenth) {
  return (pos1 - pos2).SqrMagnitude() < lenth * lenth;
}

Core::Vector2 CHelper::NearestPos(Core::Vector2 myPos, const std::vector<Core::Vector2>& list) {
  Core::Vector2 best{};
  // The start value doubles as the search limit. A result of (0, 0) can mean either no point
  // within it or a real point at the origin.
  float bestSum = 100;
  for (const Core::Vector2& p : list) {
    const float sum = std::fabs(p.x - myPos.x) + std::fabs(p.y - myPos.y);
    if (sum < bestSum) {
      bestSum = sum;
      best = p;
    }
  }
  return best;
}

// addV must not be negative, or the value would move away from the target; CheckAddVec3 takes
// absolute values for this reason. From 9 towards 10 by 3 gives 10.
float CHelper::CheckAddFloat(float nowV, float targetV, float addV) {
  if (nowV < targetV) return std::min(nowV + addV, targetV);
  if (nowV > targetV) return std::max(nowV - addV, targetV);
  return nowV;
}

Core::Vector3 CHelper::CheckAddVec3(Core::Vector3 now, Core::Vector3 target, float step) {
  return CheckAddVec3(now, target, Core::Vector3{step, step, step});
}

Core::Vector3 CHelper::CheckAddVec3(Core::Vector3 now, Core::Vector3 target, Core::Vector3 step) {
  // The components move independently, so the path need not be straight: from (0, 0, 0) to (1, 5,
  // 0) with step 1, x arrives after one call and y after five.
  return {CheckAddFloat(now.x, target.x, std::fabs(step.x)), CheckAddFloat(now.y, target.y, std::fabs(step.y)),
          CheckAddFloat(now.z, target.z, std::fabs(step.z))};
}

Core::Vector3 CHelper::Rotate(Core::Vector3 source, Core::Vector3 axis, float angle) {
  return Core::Quaternion::AngleAxis(angle, axis) * source;
}

Core::Vector3 CHelper::RotateFoward(Core::Vector3 targetPos, Core::Vector3 worldPos, float angel, Core::Vector3 axis) {
  // Only the offset from worldPos is turned, so the distance to it stays the same. (2, 0, 0)
  // turned 180 degrees about (1, 0, 0) on the z axis ends at (0, 0, 0).
  return worldPos + Rotate(targetPos - worldPos, axis, angel);
}

Core::Vector3 CHelper::DealWithVector3(Core::Vector3 euler) {
  float c = 0;
  float x = 0;
  if (std::fabs(euler.x - 90) < 30) {
    x = 90;
    // With x at a quarter turn, y and z turn about the same line, so both can be folded into one
    // angle and y set to 0: their difference near 90, their sum near 270.
    c = euler.z - euler.y;
    if (c < 0) c += 360;
  } else if (std::fabs(euler.x - 270) < 30) {
    x = 270;
    c = std::fmod(euler.z + euler.y, 360.0f);
  } else {
    return euler;
  }
  const float d = std::floor(c / 90);
  const float e = std::fabs(std::fmod(c, 90.0f));
  // e is the angle past the last quarter turn. Below 30 it snaps back, above 60 forward, and
  // anything between leaves the input unchanged.
  if (!(e < 30 || std::fabs(e - 90) < 30)) return euler;
  // The remainder by 4 turns a full circle into 0. (85, 20, 100) has c = 80, which snaps forward
  // to (90, 0, 90); (92, 0, 350) has c = 350, which reaches quarter 4 and gives (90, 0, 0).
  const float quarter = std::fabs(std::fmod(e > 60 ? d + 1 : d, 4.0f));
  return {x, 0, quarter * 90};
}

std::vector<Core::Vector3> CHelper::GetPosListByCount(int iCount, float multiplication) {
  std::vector<Core::Vector3> list;
  if (iCount < 1) return list;
  // b is at least 1 because smaller counts have returned, so the division below is defined. For
  // 11, b and c are both 3: nine places in the block and two left over.
  const int b = static_cast<int>(std::floor(std::sqrt(static_cast<double>(iCount))));
  const int c = iCount / b;
  for (int i = 0; i < b; ++i) {
    for (int j = -(c / 2); j < -(c / 2) + c; ++j) {
      list.push_back({static_cast<float>(i - b / 2) * multiplication, 0, static_cast<float>(j) * multiplication});
    }
  }
  // The remainder of the division is smaller than b, so one row takes it. It lies one step beyond
  // the block's last z: for 11, the block spans z -1 to 1 and the two extra places have z 2,
  // before scaling.
  for (int k = 0; k < iCount - b * c; ++k) {
    list.push_back({static_cast<float>(k - b / 2) * multiplication, 0, static_cast<float>(c - c / 2) * multiplication});
  }
  return list;
}

namespace {

std::vector<Core::Vector3> Heap(Core::Vector3 counts, Core::Vector3 space, Core::Vector3 offset, int count,
                                bool alongX) {
  const double capacity = std::floor(static_cast<double>(counts.x) * counts.y * counts.z);
  // The capacity is cast only when it is below `count`, so it fits an int; a negative capacity
  // gives an empty list.
  if (count > capacity) count = static_cast<int>(std::max(0.0, capacity));
  // Layer and row sizes are kept at 1 or more because both are divisors below.
  const int layer = std::max(1, static_cast<int>(std::floor(counts.x * counts.z)));
  const int perRow = std::max(1, static_cast<int>(alongX ? counts.x : counts.z));
  std::vector<Core::Vector3> list;
  for (int i = 0; i < count; ++i) {
    // Splits the index into layer, row and column. With counts (2, 3, 4) along x, a layer holds 8
    // and a row 2, so index 13 is layer 1, row 2, column 1: one step in x, one in y, two in z.
    const int d = i / layer;
    const int f = i - d * layer;
    const int row = f / perRow;
    const int column = f % perRow;
    const float h = static_cast<float>(alongX ? column : row);
    const float g = static_cast<float>(alongX ? row : column);
    list.push_back(Core::Vector3{space.x * h, space.y * static_cast<float>(d), space.z * g} + offset);
  }
  return list;
}

}  // namespace

std::vector<Core::Vector3> CHelper::GetHeapVecPosList1(Core::Vector3 posCountVec, Core::Vector3 posSpaceVec,
                                                       Core::Vector3 offset, int count) {
  return Heap(posCountVec, posSpaceVec, offset, count, true);
}

std::vector<Core::Vector3> CHelper::GetHeapVecPosList2(Core::Vector3 posCountVec, Core::Vector3 posSpaceVec,
                                                       Core::Vector3 offset, int count) {
  return Heap(posCountVec, posSpaceVec, offset, count, false);
}

std::vector<Core::Vector3> CHelper::GetBackpackVecPosList(Core::Vector2 posCountVec, Core::Vector2 posSpaceVec,
                                                          Core::Vector3 offset, int count) {
  const double capacity = std::floor(static_cast<double>(posCountVec.x) * posCountVec.y);
  if (count > capacity) count = static_cast<int>(std::max(0.0, capacity));
  // posCountVec.x only limits the total; posCountVec.y sets how many places are stacked before the
  // next row starts.
  const int perRow = std::max(1, static_cast<int>(posCountVec.y));
  std::vector<Core::Vector3> list;
  for (int i = 0; i < count; ++i) {
    const int a = i / perRow;
    const int b = i % perRow;
    // posSpaceVec.x is the spacing upwards and posSpaceVec.y the spacing backwards. With counts
    // (2, 3), index 4 is one step up and one step back.
    list.push_back(Core::Vector3{0, posSpaceVec.x * static_cast<float>(b), -posSpaceVec.y * static_cast<float>(a)} +
                   offset);
  }
  return list;
}
