#pragma once

// GZip (RFC 1952) of byte arrays and files, at zlib's default level.
//
// Files: `Compress` writes "<file>.gz" beside a file, `Decompress` writes the file named without its last extension
// beside a ".gz" one; an existing output is replaced. Outputs are written whole to a temporary file that then takes
// the output's name, so a failure never leaves a half-written or emptied file behind. The source is never changed.
// A hidden file is one whose name starts with ".". Directory forms handle the regular files directly inside the
// directory, in name order.
//
// Failures reach the caller: FileNotFoundError for a missing file or directory, IoError for other file-system errors,
// InvalidDataError for input that is no whole GZip stream.

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace Zyn::Util::CompressUtil {

std::vector<uint8_t> Compress(std::span<const uint8_t> inputBytes);
std::vector<uint8_t> Decompress(std::span<const uint8_t> inputBytes);

/// Writes "<file>.gz"; a hidden file or one whose extension is ".gz" is left alone (the file must still exist).
void Compress(const std::filesystem::path& fileToCompress);
/// Writes the data into the file named without the last extension ("a.txt.gz" gives "a.txt"). A name without an
/// extension would name the input itself: ArgumentError, and nothing is touched.
void Decompress(const std::filesystem::path& fileToDecompress);

/// `Compress` of each file in the directory.
void CompressDirectory(const std::filesystem::path& dir);
/// `Decompress` of each file in the directory whose extension is ".gz".
void DecompressDirectory(const std::filesystem::path& dir);

}  // namespace Zyn::Util::CompressUtil
