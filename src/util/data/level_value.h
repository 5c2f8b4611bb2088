#pragma once

// Experience and levels. The constructor builds the experience that each level's step takes from a formula: level 1
// takes `firstExp`, and level n (2 to maxLevel) takes the formula with every "exp" replaced by the step of level
// n - 1 and then every "level" replaced by n, evaluated and truncated toward zero. A level is reached when the
// collected experience reaches the sum of the steps up to it, so a new value, with no experience, is at level 0.
//
// The tables are built once: a later `MaxLevel` changes only the limits. They are read with the defaulting read of
// KeyValueSetOf, so a level beyond the built ones is stored with 0 when it is asked for.

#include "core/delegate.h"
#include "util/data/key_value_set.h"
#include "util/maths/formula_evaluator.h"

namespace Zyn::Data {

class LevelValue {
 public:
  static constexpr int MinLevel = 1;

  int MaxLevel = 0;
  int NowExp = 0;
  /// Fired once per change of level with the old and the new level, however many levels were crossed.
  Core::ActionOf<int, int> OnLevelChanged = [](int, int) {};

  /// FormatError when the formula cannot be read; OverflowError when a step is not a number that fits an int.
  LevelValue(int firstExp, int maxLevel, std::string_view formula);

  /// The evaluator that every level value shares; main thread only.
  static Maths::FormulaEvaluator& ExpressionParser();

  int NowLevel();
  int NowLevelGotExp();
  /// The step of the next level; 0 at the top.
  int NowLevelFullExp();
  bool IsMaxLevel() { return NowLevel() == MaxLevel; }
  /// The part of the next level's step collected so far; 0 at the top.
  float NowLevelExpRate();
  /// The experience still missing for the next level; 0 at the top.
  int NextLevelExp();
  /// The experience still missing for the top level.
  int MaxLevelExp();

  /// Adds experience, at most up to the top level's and at least down to 0; the new `NowExp`.
  int ChangeExp(int exp);
  /// Sets the experience at which `level` (limited to 1 .. MaxLevel) is reached; no notification.
  void SetLevel(int level) { NowExp = GetExp(level); }

 private:
  /// The experience at which the level, limited to at most MaxLevel and then at least 1, is reached.
  int GetExp(int level);

  KeyValueSetOf<int, int> _levelExp;
  KeyValueSetOf<int, int> _levelExpCount;
};

}  // namespace Zyn::Data
