#pragma once

// Arithmetic formulas from text: numbers with "." as the decimal point, + - * / ^, parentheses, and the usual
// functions (sin, cos, sqrt, abs, min, max, ...). Text that is no formula raises FormatError with the reason.
// One evaluator is used by one thread at a time; `Eval` may be called from any thread.

#include <memory>
#include <string_view>

namespace Zyn::Maths {

class FormulaEvaluator {
 public:
  FormulaEvaluator();
  ~FormulaEvaluator();
  FormulaEvaluator(const FormulaEvaluator&) = delete;
  FormulaEvaluator& operator=(const FormulaEvaluator&) = delete;

  double Evaluate(std::string_view text);
  /// The same with an evaluator of the calling thread's own.
  static double Eval(std::string_view text);

 private:
  struct Parser;
  std::unique_ptr<Parser> parser_;
};

}  // namespace Zyn::Maths
