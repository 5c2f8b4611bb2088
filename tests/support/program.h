#pragma once

// Runs a program of the system with fixed arguments and no shell, for tests that compare with standard tools.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Testing {

/// The program's standard output when it exits with 0, given `input` on its standard input; none when it cannot be
/// started or fails. Its standard error is dropped.
std::optional<std::vector<uint8_t>> RunProgram(const std::string& path, const std::vector<std::string>& arguments,
                                               const std::vector<uint8_t>& input = {});

}  // namespace Testing
