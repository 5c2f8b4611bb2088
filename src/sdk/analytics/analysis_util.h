#pragma once

// Event arguments given as a flat list of key, value, key, value...

#include <vector>

#include "core/any.h"
#include "sdk/analytics/analysis_types.h"

namespace Zyn::Analysis::AnalysisUtil {

/// The pairs in order (each key turned into text); an odd last element is dropped after the error "Param should be
/// pair!" is logged. A repeated key raises DuplicateKeyError.
EventArgs ParamToDic(const std::vector<Core::Any>& args);
/// Adds the pairs of `args` to `into`, with the same rules.
void AddPairs(EventArgs& into, const std::vector<Core::Any>& args);

}  // namespace Zyn::Analysis::AnalysisUtil
