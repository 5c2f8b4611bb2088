/*
 * Turns a formula with named parameters into a number in steps: GetExpression fills in the
 * arguments, GetValue evaluates that text, and GetIntValue converts the resulting float.
 */
#include "util/maths/expression_value.h"

#include <limits>

#include "core/errors.h"
#include "core/text/number_text.h"
#include "core/type_builder.h"
#include "extensions/object_extension.h"
#include "extensions/string_extension.h"
#include "util/maths/formula_evaluator.h"

namespace Zyn::Maths {

void Describe(Core::TypeBuilder<ExpressionValue>& type) {
  type.Name("ExpressionValue", "Zyn.Maths")
      .Module("Zyn")
      .Field("Expression", &ExpressionValue::Expression)
      .Field("Parameters", &ExpressionValue::Parameters)
      .Field("Args", &ExpressionValue::Args);
}

std::string ExpressionValue::GetExpression(std::span<const float> args) const {
  std::string text = Expression;
  // Runs over the parameters, so surplus arguments are ignored. "a*b" with 2 and 0.5 becomes
  // "2*b", then "2*0.5".
  for (size_t i = 0; i < Parameters.size(); ++i) {
    const float argument = Core::At(args, static_cast<long long>(i));
    text = Extension::StringExtension::Detail::ReplaceEach(text, Parameters[i], Core::FloatToString(argument));
  }
  return text;
}

float ExpressionValue::GetValue(std::span<const float> args) const {
  const double value = FormulaEvaluator::Eval(GetExpression(args));
  // Beyond the float range the nearest float is an infinity.
  if (value > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
  // The lower bound is -max() because min() is the smallest positive normal float. NaN fails both
  // comparisons and stays NaN.
  if (value < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

// Going through float costs precision: 16777217 arrives as 16777216.
int ExpressionValue::GetIntValue(std::span<const float> args) const {
  return Extension::ObjectExtension::ChangeType(Core::Any(GetValue(args)), Core::Type::Of<int>()).Get<int>();
}

}  // namespace Zyn::Maths
