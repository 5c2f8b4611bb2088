#pragma once

// A formula with named parameters, filled from designer data: each parameter name is replaced by the text of its
// argument (in the invariant format) before the formula evaluator reads the text. Names are replaced in order, each
// everywhere it occurs, so a name that occurs inside a later one (x inside xy) is replaced there too.

#include <span>
#include <string>
#include <vector>

#include "core/type.h"

namespace Zyn::Maths {

class ExpressionValue {
 public:
  std::string Expression;
  std::vector<std::string> Parameters;
  /// The arguments used when none are given.
  std::vector<float> Args;

  std::string GetExpression() const { return GetExpression(Args); }
  /// Fewer arguments than parameters raise IndexOutOfRangeError; an empty parameter name ArgumentError.
  std::string GetExpression(std::span<const float> args) const;
  /// The value of the formula, narrowed to float; FormatError when it cannot be read.
  float GetValue(std::span<const float> args) const;
  float GetValue() const { return GetValue(Args); }
  /// The value rounded to the nearest int, halves to even; OverflowError when it does not fit.
  int GetIntValue(std::span<const float> args) const;
  int GetIntValue() const { return GetIntValue(Args); }

  REFLECT(ExpressionValue);
};

}  // namespace Zyn::Maths
