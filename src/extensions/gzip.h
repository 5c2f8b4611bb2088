#pragma once

// GZip streams (RFC 1952) in memory.

#include <cstdint>
#include <span>
#include <vector>

namespace Zyn::Extension::GZip {

std::vector<uint8_t> Compress(std::span<const uint8_t> bytes);
/// InvalidDataError for bytes that are no whole gzip stream.
std::vector<uint8_t> Decompress(std::span<const uint8_t> bytes);

}  // namespace Zyn::Extension::GZip
