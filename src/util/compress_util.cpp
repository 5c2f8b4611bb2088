/*
 * Wraps the GZip calls for byte arrays and builds the file forms on them: read the whole file,
 * convert it in memory, write the result under a derived name. The directory forms list the files
 * first and then handle them one by one, so an error stops the pass and leaves earlier outputs in
 * place.
 */
#include "util/compress_util.h"

#include <algorithm>
#include <string>

#include "core/errors.h"
#include "extensions/file_access.h"
#include "extensions/gzip.h"

namespace Zyn::Util::CompressUtil {
namespace {

namespace fs = std::filesystem;
using Extension::FileAccess::Guard;

bool IsHidden(const fs::path& file) { return file.filename().string().starts_with('.'); }

/// The regular files directly in `dir`, by name.
std::vector<fs::path> FilesIn(const fs::path& dir) {
  return Guard([&] {
    if (!fs::is_directory(dir))
      throw Core::FileNotFoundError("Could not find a part of the path '" + dir.string() + "'.");
    // Collecting the paths before returning keeps outputs written during a pass out of that pass.
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directory iteration has no specified order.
    std::sort(files.begin(), files.end());
    return files;
  });
}

}  // namespace

std::vector<uint8_t> Compress(std::span<const uint8_t> inputBytes) { return Extension::GZip::Compress(inputBytes); }

std::vector<uint8_t> Decompress(std::span<const uint8_t> inputBytes) { return Extension::GZip::Decompress(inputBytes); }

void Compress(const fs::path& fileToCompress) {
  // The comparison is case-sensitive: "a.GZ" is compressed to "a.GZ.gz".
  if (IsHidden(fileToCompress) || fileToCompress.extension() == ".gz") {
    if (!Guard([&] { return fs::is_regular_file(fileToCompress); })) {
      throw Core::FileNotFoundError("Could not find file '" + fileToCompress.string() + "'.");
    }
    return;
  }
  const std::vector<uint8_t> content = Extension::FileAccess::ReadAllBytes(fileToCompress);
  fs::path target = fileToCompress;
  // `+=` appends to the name itself; `/=` would add a path component.
  target += ".gz";
  Extension::FileAccess::WriteAllBytes(target, Compress(content));
}

void Decompress(const fs::path& fileToDecompress) {
  // A leading dot starts no extension, so ".profile" is refused too.
  if (!fileToDecompress.has_extension()) {
    throw Core::ArgumentError("The file name has no extension to remove: " + fileToDecompress.string(),
                              "fileToDecompress");
  }
  const std::vector<uint8_t> data = Decompress(Extension::FileAccess::ReadAllBytes(fileToDecompress));
  fs::path target = fileToDecompress;
  target.replace_extension();
  Extension::FileAccess::WriteAllBytes(target, data);
}

void CompressDirectory(const fs::path& dir) {
  for (const fs::path& file : FilesIn(dir)) Compress(file);
}

void DecompressDirectory(const fs::path& dir) {
  for (const fs::path& file : FilesIn(dir)) {
    // Hidden files are not skipped here: ".a.gz" is unpacked to ".a".
    if (file.extension() == ".gz") Decompress(file);
  }
}

}  // namespace Zyn::Util::CompressUtil
