/*
 * Reads a file in chunks into memory, and writes one through a temporary neighbour that is renamed
 * over the target only once its bytes are written and flushed. A failed write therefore leaves the
 * old file in place.
 */
#include "extensions/file_access.h"

#include <cstdio>
#include <memory>

namespace Zyn::Extension::FileAccess {
namespace {

struct Closer {
  // unique_ptr calls its deleter only for a non-null pointer, so a failed fopen never reaches
  // fclose.
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Closer>;

}  // namespace

std::vector<uint8_t> ReadAllBytes(const std::filesystem::path& path) {
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    if (!std::filesystem::exists(path)) throw Core::FileNotFoundError("Could not find file '" + path.string() + "'.");
    throw Core::IoError("Could not open file '" + path.string() + "'.");
  }
  std::vector<uint8_t> bytes;
  uint8_t chunk[4096];
  for (size_t read; (read = std::fread(chunk, 1, sizeof chunk, file.get())) > 0;) {
    bytes.insert(bytes.end(), chunk, chunk + read);
  }
  // fread returns 0 both at the end of the file and on an error; only ferror tells them apart.
  if (std::ferror(file.get())) throw Core::IoError("Could not read file '" + path.string() + "'.");
  return bytes;
}

void WriteAllBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  {
    // The inner scope closes the file before the rename below.
    File file(std::fopen(temporary.c_str(), "wb"));
    if (!file) throw Core::IoError("Could not write file '" + path.string() + "'.");
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    if (!written || std::fflush(file.get()) != 0) {
      // Closed first, since some platforms refuse to remove an open file.
      file.reset();
      std::remove(temporary.c_str());
      throw Core::IoError("Could not write file '" + path.string() + "'.");
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::remove(temporary.c_str());
    throw Core::IoError("Could not replace file '" + path.string() + "': " + error.message());
  }
}

}  // namespace Zyn::Extension::FileAccess
