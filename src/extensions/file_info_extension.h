#pragma once

// Renaming files and changing their extensions. A file is given by its path, which the helpers update to the new
// one and return. Failures of the file system raise IoError.

#include <filesystem>
#include <span>
#include <string_view>

namespace Zyn::Extension::FileInfoExtension {

/// Moves the file to `newName` inside its own directory; an existing file of that name raises IoError. A path
/// without a directory part (a root) raises NullReferenceError.
std::filesystem::path& Rename(std::filesystem::path& fileInfo, std::string_view newName);
/// Renames to `newName` followed by the file's current extension.
std::filesystem::path& RenameFileWithoutExtension(std::filesystem::path& fileInfo, std::string_view newName);
/// Renames to the file's name without extension followed by `newExtension`, a "." put before it when missing.
std::filesystem::path& ChangeExtension(std::filesystem::path& fileInfo, std::string_view newExtension);
std::span<std::filesystem::path> ChangeExtensions(std::span<std::filesystem::path> fileInfos,
                                                  std::string_view newExtension);
/// Deletes each file in order; a missing one is no error.
void Delete(std::span<const std::filesystem::path> fileInfos);

}  // namespace Zyn::Extension::FileInfoExtension
