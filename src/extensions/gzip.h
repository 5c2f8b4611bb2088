#pragma once

// GZip streams (RFC 1952) in memory.

#include <cstdint>
#include <span>
#include <vector>

namespace Zyn::Extension::GZip {

std::vector<uint8_t> Compress(std::span<const uint8_t> bytes);
/// The data of every member, in order. InvalidDataError, saying what failed, for bytes that are not gzip, a member
/// that is cut off, corrupt or fails its checksum, and bytes after the last member that are not a member.
std::vector<uint8_t> Decompress(std::span<const uint8_t> bytes);

}  // namespace Zyn::Extension::GZip
