#pragma once

#include <string>
#include <string_view>

#include "engine/fwd.h"

namespace Engine {

/// The folder where the game keeps its preferences and files (`Environment::DataFolderPath()`, by default
/// `$XDG_DATA_HOME/sweep-isle`). One process holds it at a time: opening it takes an exclusive lock on the file "lock"
/// inside, which the process keeps until it ends.
class DataFolder {
 public:
  /// The folder's path: the one opened, or else the one `Open` would open.
  static std::string Path();
  /// `Path()` joined with a file name.
  static std::string File(std::string_view name);

  /// Creates the folder and its parents when missing and locks it. Later calls do nothing. Throws an IoError with one
  /// plain sentence when the folder cannot be made, is not writable, or is held by another process ("the data
  /// folder <path> is in use by another Sweep Isle process").
  static void Open();
  static bool IsOpen();

  /// Replaces the file at `path` by `bytes` so that, whenever the process or the machine stops, the file holds either
  /// its old content or the new: the bytes go to a new file in the same folder, are forced to the disk, and that file
  /// is renamed over `path`; then the folder is forced to the disk. Throws an IoError naming `path` when any step
  /// fails, leaving the old file as it was.
  static void ReplaceFile(const std::string& path, std::string_view bytes);
};

}  // namespace Engine
