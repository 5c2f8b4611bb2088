/*
 * Evaluates formula text with muParser and turns the parser's own exceptions into FormatError.
 */
#include "util/maths/formula_evaluator.h"

#include <muParser.h>

#include <string>

#include "core/errors.h"

namespace Zyn::Maths {

struct FormulaEvaluator::Parser {
  mu::Parser parser;
};

FormulaEvaluator::FormulaEvaluator() : parser_(std::make_unique<Parser>()) {}
// Defaulted here, where Parser is complete, because unique_ptr needs the full type to delete it.
FormulaEvaluator::~FormulaEvaluator() = default;

double FormulaEvaluator::Evaluate(std::string_view text) {
  try {
    parser_->parser.SetExpr(std::string(text));
    return parser_->parser.Eval();
  } catch (const mu::Parser::exception_type& error) {
    throw Core::FormatError("The formula '" + std::string(text) + "' cannot be read: " + error.GetMsg());
  }
}

double FormulaEvaluator::Eval(std::string_view text) {
  // Built on a thread's first call and reused by its later ones.
  thread_local FormulaEvaluator evaluator;
  return evaluator.Evaluate(text);
}

}  // namespace Zyn::Maths
