/*
 * Builds paths below the source and build folders, which come in as string literal macros, and
 * manages a temporary folder's life on disk.
 */
#include "support/paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace Testing {

std::string SourcePath(const std::string& relative) { return SWEEP_SOURCE_DIR "/" + relative; }
std::string BuildPath(const std::string& relative) { return SWEEP_BINARY_DIR "/" + relative; }

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "sweep-isle-XXXXXX") {
  // mkdtemp replaces the six X's in place, so path_ then holds the real name.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code, a failed removal does not throw from the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryFolder::Write(const std::string& relative, const std::string& bytes) const {
  const std::filesystem::path file = *this / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}

}  // namespace Testing
