/*
 * Renames and deletes files by path, with the extension helpers building a new name and handing it
 * to Rename, which does the move and updates the caller's path.
 */
#include "extensions/file_info_extension.h"

#include <string>

#include "core/errors.h"
#include "extensions/file_access.h"
#include "extensions/list_extension.h"
#include "extensions/string_extension.h"

namespace Zyn::Extension::FileInfoExtension {

namespace fs = std::filesystem;

fs::path& Rename(fs::path& fileInfo, std::string_view newName) {
  return FileAccess::Guard([&]() -> fs::path& {
    const fs::path full = fs::absolute(fileInfo);
    if (!full.has_filename() || full == full.root_path()) throw Core::NullReferenceError("directoryName");
    const fs::path target = full.parent_path() / fs::path(std::string(newName));
    // Checked beforehand because rename replaces an existing file on POSIX systems.
    if (fs::exists(target))
      throw Core::IoError("Cannot create a file when that file already exists: " + target.string());
    fs::rename(full, target);
    // Assigned only after the move succeeded, so a failure leaves the caller's path as it was.
    fileInfo = target;
    return fileInfo;
  });
}

fs::path& RenameFileWithoutExtension(fs::path& fileInfo, std::string_view newName) {
  return Rename(fileInfo, std::string(newName) + fileInfo.extension().string());
}

fs::path& ChangeExtension(fs::path& fileInfo, std::string_view newExtension) {
  // Only the last extension is replaced: "a.tar.gz" with "zip" becomes "a.tar.zip".
  return Rename(fileInfo, fileInfo.stem().string() + StringExtension::EnsureStartsWith(newExtension, "."));
}

std::span<fs::path> ChangeExtensions(std::span<fs::path> fileInfos, std::string_view newExtension) {
  IListExtension::ForEach(fileInfos, [&](fs::path& file) { ChangeExtension(file, newExtension); });
  return fileInfos;
}

void Delete(std::span<const fs::path> fileInfos) {
  for (const fs::path& file : fileInfos) {
    // A failure throws out of the loop; earlier files stay deleted and later ones are not tried.
    FileAccess::Guard([&] { fs::remove(file); });
  }
}

}  // namespace Zyn::Extension::FileInfoExtension
