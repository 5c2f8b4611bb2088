#include "extensions/gzip.h"

#include <zlib.h>

#include <array>
#include <limits>

#include "core/errors.h"

namespace Zyn::Extension::GZip {
namespace {

constexpr int kGzipWindow = 15 + 16;  // the largest window, with the gzip header and trailer
constexpr size_t kChunk = 4096;

void CheckSize(std::span<const uint8_t> bytes) {
  if (bytes.size() > std::numeric_limits<uInt>::max()) throw Core::ArgumentOutOfRangeError("Too many bytes.", "bytes");
}

}  // namespace

std::vector<uint8_t> Compress(std::span<const uint8_t> bytes) {
  CheckSize(bytes);
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw Core::InvalidOperationError("The compressor could not start.");
  }
  stream.next_in = const_cast<Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  std::vector<uint8_t> packed;
  std::array<uint8_t, kChunk> chunk;
  int status;
  do {
    stream.next_out = chunk.data();
    stream.avail_out = static_cast<uInt>(chunk.size());
    status = deflate(&stream, Z_FINISH);
    packed.insert(packed.end(), chunk.data(), chunk.data() + (chunk.size() - stream.avail_out));
  } while (status == Z_OK || status == Z_BUF_ERROR);
  deflateEnd(&stream);
  if (status != Z_STREAM_END) throw Core::InvalidOperationError("The compressor failed.");
  return packed;
}

std::vector<uint8_t> Decompress(std::span<const uint8_t> bytes) {
  CheckSize(bytes);
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindow) != Z_OK)
    throw Core::InvalidOperationError("The decompressor could not start.");
  stream.next_in = const_cast<Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  std::vector<uint8_t> unpacked;
  std::array<uint8_t, kChunk> chunk;
  int status;
  do {
    stream.next_out = chunk.data();
    stream.avail_out = static_cast<uInt>(chunk.size());
    status = inflate(&stream, Z_NO_FLUSH);
    unpacked.insert(unpacked.end(), chunk.data(), chunk.data() + (chunk.size() - stream.avail_out));
  } while (status == Z_OK);
  inflateEnd(&stream);
  if (status != Z_STREAM_END) {
    throw Core::InvalidDataError("The archive entry was compressed using an unsupported compression method.");
  }
  return unpacked;
}

}  // namespace Zyn::Extension::GZip
