#pragma once

#include <string>

namespace Testing {

/// A path below the root of the source tree.
std::string SourcePath(const std::string& relative);
/// A path below the build folder; the programs are in "bin/".
std::string BuildPath(const std::string& relative);

/// A new, empty folder that is removed again with all it holds.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& relative) const { return path_ + "/" + relative; }
  /// Writes a file below the folder, making the folders on the way, and returns its path.
  std::string Write(const std::string& relative, const std::string& bytes) const;

 private:
  std::string path_;
};

}  // namespace Testing
