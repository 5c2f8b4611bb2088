/*
 * Keeps two tables, the step of each level and the running sum of steps, and derives the level
 * from `NowExp` by searching the sums. No level is stored, so a direct write to `NowExp` takes
 * effect at the next query, but only ChangeExp notifies.
 */
#include "util/data/level_value.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/errors.h"
#include "core/text/number_text.h"
#include "extensions/string_extension.h"

namespace Zyn::Data {
namespace {

// Keeps the low 32 bits, so 2147483648 becomes -2147483648 instead of overflowing a signed int.
int Wrap(int64_t value) { return static_cast<int>(static_cast<uint32_t>(value)); }

int TruncatedStep(double value) {
  const double whole = std::trunc(value);
  // The test is negated so that NaN, which fails every comparison, is rejected as well.
  if (!(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max())) {
    throw Core::OverflowError("The step of a level does not fit an int: " + Core::DoubleToString(value));
  }
  return static_cast<int>(whole);
}

}  // namespace

Maths::FormulaEvaluator& LevelValue::ExpressionParser() {
  static Maths::FormulaEvaluator evaluator;
  return evaluator;
}

LevelValue::LevelValue(int firstExp, int maxLevel, std::string_view formula) : MaxLevel(maxLevel) {
  const int levels = std::max(maxLevel, 1);
  _levelExp.Clear();
  _levelExp[1] = firstExp;
  _levelExpCount[1] = firstExp;
  int total = firstExp;
  for (int level = 2; level <= levels; ++level) {
    // With `firstExp` 100 and the formula "exp+level", level 2 evaluates "100+2" to 102 (sum 202)
    // and level 3 "102+3" to 105 (sum 307).
    std::string text =
        Extension::StringExtension::Detail::ReplaceEach(formula, "exp", Core::IntegerToString(_levelExp[level - 1]));
    text = Extension::StringExtension::Detail::ReplaceEach(text, "level", Core::IntegerToString(level));
    const int step = TruncatedStep(ExpressionParser().Evaluate(text));
    _levelExp[level] = step;
    total = Wrap(static_cast<int64_t>(total) + step);
    _levelExpCount[level] = total;
  }
}

int LevelValue::GetExp(int level) { return _levelExpCount[std::max(std::min(level, MaxLevel), 1)]; }

int LevelValue::NowLevel() {
  // With sums 100, 202 and 307, an experience of 202 first falls short at key 3, giving level 2.
  // The 64-bit key can pass the largest int `MaxLevel` without overflow.
  for (int64_t key = 1; key <= MaxLevel; ++key) {
    if (NowExp < _levelExpCount[static_cast<int>(key)]) return static_cast<int>(key - 1);
  }
  return MaxLevel;
}

int LevelValue::NowLevelGotExp() { return Wrap(static_cast<int64_t>(NowExp) - GetExp(NowLevel())); }

int LevelValue::MaxLevelExp() { return Wrap(static_cast<int64_t>(GetExp(MaxLevel)) - NowExp); }

int LevelValue::NowLevelFullExp() {
  const int level = NowLevel();
  return level == MaxLevel ? 0 : _levelExp[level + 1];
}

float LevelValue::NowLevelExpRate() {
  const int full = NowLevelFullExp();
  if (full == 0) return 0;
  return static_cast<float>(static_cast<int64_t>(NowExp) - GetExp(NowLevel())) / static_cast<float>(full);
}

int LevelValue::NextLevelExp() {
  const int level = NowLevel();
  return level == MaxLevel ? 0 : Wrap(static_cast<int64_t>(GetExp(level + 1)) - NowExp);
}

int LevelValue::ChangeExp(int exp) {
  if (exp >= 1) {
    // With 300 collected and a top sum of 307, adding 50 is cut to 7.
    exp = Wrap(std::min<int64_t>(exp, static_cast<int64_t>(GetExp(MaxLevel)) - NowExp));
  } else if (exp < 0 && static_cast<int64_t>(NowExp) + exp < 0) {
    exp = Wrap(-static_cast<int64_t>(NowExp));
  }
  const int old = NowLevel();
  NowExp = Wrap(static_cast<int64_t>(NowExp) + exp);
  const int now = NowLevel();
  // `NowExp` is already updated when the handler runs, and a change the handler makes to it shows
  // in the returned value.
  if (now != old) OnLevelChanged(old, now);
  return NowExp;
}

}  // namespace Zyn::Data
