#pragma once

// Whole-file reads and writes for the helpers, with the file system's failures as IoError (FileNotFoundError for a
// file that is not there).

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace Zyn::Extension::FileAccess {

std::vector<uint8_t> ReadAllBytes(const std::filesystem::path& path);
/// Replaces the file: the bytes go to a temporary file beside it, which then takes its name.
void WriteAllBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes);

/// Runs `action`, turning the file system's errors into IoError.
template <class F>
decltype(auto) Guard(F&& action);

}  // namespace Zyn::Extension::FileAccess

#include <string>
#include <system_error>

#include "core/errors.h"

namespace Zyn::Extension::FileAccess {

template <class F>
decltype(auto) Guard(F&& action) {
  try {
    return action();
  } catch (const std::filesystem::filesystem_error& error) {
    if (error.code() == std::errc::no_such_file_or_directory) throw Core::FileNotFoundError(error.what());
    throw Core::IoError(error.what());
  }
}

}  // namespace Zyn::Extension::FileAccess
