/*
 * Pairs up a flat argument list, keys as invariant text and values unchanged, with ParamToDic
 * filling a fresh map through AddPairs.
 */
#include "sdk/analytics/analysis_util.h"

#include "extensions/object_extension.h"
#include "sdk/analytics/analysis_debug.h"

namespace Zyn::Analysis::AnalysisUtil {

void AddPairs(EventArgs& into, const std::vector<Core::Any>& args) {
  if (args.size() % 2 != 0) AnalysisDebug::Error("Param should be pair!");
  // The bound `i + 1` keeps the value index inside the list: of five elements the pairs at 0 and 2
  // are added and the one at 4 is left out.
  for (size_t i = 0; i + 1 < args.size(); i += 2) {
    into.Add(Extension::ObjectExtension::AsInvariantString(args[i]), args[i + 1]);
  }
}

EventArgs ParamToDic(const std::vector<Core::Any>& args) {
  EventArgs pairs;
  AddPairs(pairs, args);
  return pairs;
}

}  // namespace Zyn::Analysis::AnalysisUtil
