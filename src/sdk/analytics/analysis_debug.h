#pragma once

// The analytics log, behind the title "[Analysis]" in green, yellow or red, to the engine's message log. Log always
// writes; Warning and Error only while IsDebug. Main thread only.

#include <string_view>

namespace Zyn::Analysis::AnalysisDebug {

/// True at start.
extern bool IsDebug;

void Log(std::string_view msg);
void Warning(std::string_view msg);
void Error(std::string_view msg);

}  // namespace Zyn::Analysis::AnalysisDebug
