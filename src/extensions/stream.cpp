/*
 * Implements the shared part of a byte stream on top of a few virtual calls, and a stream over a
 * byte vector. Seek works through Length, Position and SetPosition, and CopyTo through Read and
 * Write, so a derived class gets both by supplying those. The memory stream's position may lie
 * past the end of its bytes: Read then gives 0, and a growing Write fills the gap with zeros.
 */
#include "extensions/stream.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "core/errors.h"

namespace Zyn::Extension {

void Stream::CheckOpen() const {
  if (closed_) throw Core::InvalidOperationError("Cannot access a closed Stream.");
}

// This and the two defaults below throw, so a derived class whose CanSeek gives true must override
// them for Seek to work.
int64_t Stream::Length() const { throw Core::NotSupportedError("Stream does not support seeking."); }

int64_t Stream::Position() const { throw Core::NotSupportedError("Stream does not support seeking."); }

void Stream::SetPosition(int64_t) { throw Core::NotSupportedError("Stream does not support seeking."); }

int64_t Stream::Seek(int64_t offset, SeekOrigin origin) {
  CheckOpen();
  if (!CanSeek()) throw Core::NotSupportedError("Stream does not support seeking.");
  const int64_t base = origin == SeekOrigin::Begin ? 0 : origin == SeekOrigin::Current ? Position() : Length();
  // Tested by subtraction because the sum itself could overflow. With a base of 10 and an offset
  // of the maximum less 5, the room left is 5, so the move is refused.
  if (offset > 0 && base > std::numeric_limits<int64_t>::max() - offset) {
    throw Core::IoError("An attempt was made to move the position beyond what a stream can hold.");
  }
  const int64_t target = base + offset;
  if (target < 0) throw Core::IoError("An attempt was made to move the position before the beginning of the stream.");
  SetPosition(target);
  return target;
}

void Stream::CopyTo(Stream& target, size_t bufferSize) {
  if (bufferSize == 0) throw Core::ArgumentOutOfRangeError("The buffer size must be positive.", "bufferSize");
  std::vector<uint8_t> buffer(bufferSize);
  for (size_t read; (read = Read(buffer)) > 0;) target.Write(std::span(buffer).first(read));
}

MemoryStream::MemoryStream(size_t capacity) { bytes_.reserve(capacity); }

MemoryStream::MemoryStream(std::vector<uint8_t> bytes, bool writable, bool publiclyVisible)
    : bytes_(std::move(bytes)), growable_(false), writable_(writable), publiclyVisible_(publiclyVisible) {}

int64_t MemoryStream::Length() const {
  CheckOpen();
  return static_cast<int64_t>(bytes_.size());
}

int64_t MemoryStream::Position() const {
  CheckOpen();
  return static_cast<int64_t>(position_);
}

void MemoryStream::SetPosition(int64_t position) {
  CheckOpen();
  if (position < 0) throw Core::ArgumentOutOfRangeError("Non-negative number required.", "position");
  position_ = static_cast<size_t>(position);
}

size_t MemoryStream::Read(std::span<uint8_t> buffer) {
  CheckOpen();
  // Also covers a position past the end, where the unsigned subtraction below would wrap around.
  if (position_ >= bytes_.size()) return 0;
  const size_t count = std::min(buffer.size(), bytes_.size() - position_);
  std::memcpy(buffer.data(), bytes_.data() + position_, count);
  position_ += count;
  return count;
}

void MemoryStream::Write(std::span<const uint8_t> bytes) {
  CheckOpen();
  if (!writable_) throw Core::NotSupportedError("Stream does not support writing.");
  const size_t end = position_ + bytes.size();
  // With 4 bytes held and the position at 6, writing 2 bytes gives an end of 8: bytes 4 and 5
  // become zero, 6 and 7 are written. A fixed buffer throws before anything changes.
  if (end > bytes_.size()) {
    if (!growable_) throw Core::NotSupportedError("Memory stream is not expandable.");
    bytes_.resize(end);
  }
  if (!bytes.empty()) std::memcpy(bytes_.data() + position_, bytes.data(), bytes.size());
  position_ = end;
}

void MemoryStream::Close() {
  Stream::Close();
  bytes_.clear();
  bytes_.shrink_to_fit();
}

void MemoryStream::SetLength(int64_t length) {
  CheckOpen();
  if (length < 0) throw Core::ArgumentOutOfRangeError("Non-negative number required.", "length");
  if (!growable_) throw Core::NotSupportedError("Memory stream is not expandable.");
  bytes_.resize(static_cast<size_t>(length));
  // A position beyond the new length is pulled back to it: cutting to 3 bytes moves position 8 to
  // 3.
  position_ = std::min(position_, bytes_.size());
}

std::vector<uint8_t> MemoryStream::ToArray() const { return bytes_; }

std::span<const uint8_t> MemoryStream::GetBuffer() const {
  std::span<const uint8_t> buffer;
  if (!TryGetBuffer(buffer)) throw Core::InvalidOperationError("The memory stream's buffer cannot be accessed.");
  return buffer;
}

bool MemoryStream::TryGetBuffer(std::span<const uint8_t>& buffer) const {
  if (!publiclyVisible_) return false;
  // A view of the live storage, not a copy: a later write that grows the stream, SetLength or
  // Close can invalidate it.
  buffer = bytes_;
  return true;
}

}  // namespace Zyn::Extension
