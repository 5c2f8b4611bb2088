/*
 * Packs bytes into one gzip member and unpacks a series of members with zlib, passing the output
 * through a fixed chunk into a growing vector. Both directions check the input size first, and
 * both release the zlib stream before they throw for bad data or a failed run. Failure turns the
 * inflater's status and message into the error text.
 */
#include "extensions/gzip.h"

#include <zlib.h>

#include <array>
#include <limits>
#include <string>

#include "core/errors.h"

namespace Zyn::Extension::GZip {
namespace {

constexpr int kGzipWindow = 15 + 16;  // the largest window, with the gzip header and trailer
constexpr size_t kChunk = 4096;

// zlib counts input in a uInt, which can be narrower than size_t; without this check the casts
// below could cut the size short.
void CheckSize(std::span<const uint8_t> bytes) {
  if (bytes.size() > std::numeric_limits<uInt>::max()) throw Core::ArgumentOutOfRangeError("Too many bytes.", "bytes");
}

// The two magic bytes of a member; a lone first byte at the end is the start of a cut-off member.
bool StartsMember(std::span<const uint8_t> bytes) {
  return !bytes.empty() && bytes[0] == 0x1f && (bytes.size() == 1 || bytes[1] == 0x8b);
}

// What went wrong in a member, from the inflater's status and message.
std::string Failure(int status, const char* detail) {
  const std::string what = detail ? detail : "";
  // The decompressor offers a fresh output chunk on each call, so lack of progress means that the
  // input ran out.
  if (status == Z_BUF_ERROR) return "The gzip data is truncated.";
  if (what == "incorrect data check" || what == "incorrect length check" || what == "header crc mismatch") {
    return "The gzip data fails its checksum (" + what + ").";
  }
  if (what == "incorrect header check") return "The data is not in gzip format.";
  if (what == "unknown compression method") {
    return "The archive entry was compressed using an unsupported compression method.";
  }
  return "The gzip data is corrupt" + (what.empty() ? std::string(".") : " (" + what + ").");
}

}  // namespace

std::vector<uint8_t> Compress(std::span<const uint8_t> bytes) {
  CheckSize(bytes);
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw Core::InvalidOperationError("The compressor could not start.");
  }
  // The cast only suits zlib's non-const pointer type; deflate does not write to its input.
  stream.next_in = const_cast<Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  std::vector<uint8_t> packed;
  std::array<uint8_t, kChunk> chunk;
  int status;
  do {
    stream.next_out = chunk.data();
    stream.avail_out = static_cast<uInt>(chunk.size());
    // Z_FINISH returns Z_OK while output is still pending, so the loop offers an emptied chunk
    // until Z_STREAM_END. A result of 10000 bytes arrives as 4096, 4096 and 1808.
    status = deflate(&stream, Z_FINISH);
    packed.insert(packed.end(), chunk.data(), chunk.data() + (chunk.size() - stream.avail_out));
  } while (status == Z_OK || status == Z_BUF_ERROR);
  deflateEnd(&stream);
  if (status != Z_STREAM_END) throw Core::InvalidOperationError("The compressor failed.");
  return packed;
}

std::vector<uint8_t> Decompress(std::span<const uint8_t> bytes) {
  CheckSize(bytes);
  // This also rejects empty input, which would otherwise skip the loop and return an empty result.
  if (!StartsMember(bytes)) throw Core::InvalidDataError("The data is not in gzip format.");
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindow) != Z_OK)
    throw Core::InvalidOperationError("The decompressor could not start.");
  std::vector<uint8_t> unpacked;
  std::array<uint8_t, kChunk> chunk;
  size_t at = 0;
  // A file is a series of members, each a whole gzip stream; their data follow one another.
  while (at < bytes.size()) {
    const std::span<const uint8_t> rest = bytes.subspan(at);
    if (!StartsMember(rest)) {
      inflateEnd(&stream);
      throw Core::InvalidDataError("The data after the last gzip member is not a gzip member.");
    }
    // Readies the same stream for the next member without allocating it again.
    inflateReset(&stream);
    stream.next_in = const_cast<Bytef*>(rest.data());
    stream.avail_in = static_cast<uInt>(rest.size());
    int status;
    do {
      stream.next_out = chunk.data();
      stream.avail_out = static_cast<uInt>(chunk.size());
      status = inflate(&stream, Z_NO_FLUSH);
      unpacked.insert(unpacked.end(), chunk.data(), chunk.data() + (chunk.size() - stream.avail_out));
    } while (status == Z_OK);
    if (status != Z_STREAM_END) {
      const std::string message = Failure(status, stream.msg);
      inflateEnd(&stream);
      throw Core::InvalidDataError(message);
    }
    // What the inflater left unread belongs to the next member: with 100 bytes left and a first
    // member of 60, avail_in is 40 and the position moves on by 60.
    at += rest.size() - stream.avail_in;
  }
  inflateEnd(&stream);
  return unpacked;
}

}  // namespace Zyn::Extension::GZip
