#pragma once

// Where handled exceptions are reported with a context text. This build has no crash-reporting service: a report is
// logged as an error, "<context>: <exception>", and counted. Main thread only.

#include <exception>
#include <string_view>

namespace CrashReport {

void Exception(const std::exception& error, std::string_view context);
/// How many reports were made in this run.
int Reported();

}  // namespace CrashReport
