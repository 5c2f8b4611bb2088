#pragma once

// Where handled exceptions are reported with a context text. This build has no crash-reporting service: a report is
// logged as an error, "<context>: <exception>", and counted. Main thread only.

#include <exception>
#include <string_view>

namespace CrashReport {

void Exception(const std::exception& error, std::string_view context);
/// A report without an exception: a title, the message and the stack text (may be empty), logged as an error
/// "<title>: <message>" with the stack on the lines after it.
void Report(std::string_view title, std::string_view message, std::string_view stack);
/// How many reports were made in this run.
int Reported();

}  // namespace CrashReport
