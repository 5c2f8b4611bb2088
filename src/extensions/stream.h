#pragma once

// Byte streams: a sequence of bytes with a current position, which says whether it can be read, written and
// positioned. `MemoryStream` holds its bytes in one buffer, growable or of a fixed size.
//
// A closed stream raises InvalidOperationError on every further use; closing twice is harmless. Positions and
// lengths are byte counts.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Zyn::Extension {

enum class SeekOrigin : uint8_t { Begin, Current, End };

class Stream {
 public:
  virtual ~Stream() = default;

  virtual bool CanRead() const = 0;
  virtual bool CanWrite() const = 0;
  virtual bool CanSeek() const = 0;
  /// The length in bytes; NotSupportedError for a stream that cannot tell.
  virtual int64_t Length() const;
  virtual int64_t Position() const;
  /// NotSupportedError for a stream that cannot be positioned.
  virtual void SetPosition(int64_t position);
  /// Moves relative to `origin`; the new position. A position before the start raises IoError.
  int64_t Seek(int64_t offset, SeekOrigin origin);

  /// Reads up to `buffer.size()` bytes at the position: how many, 0 at the end.
  virtual size_t Read(std::span<uint8_t> buffer) = 0;
  /// Writes all the bytes at the position.
  virtual void Write(std::span<const uint8_t> bytes) = 0;
  virtual void Flush() {}
  /// Releases what the stream holds; it can then be used no more.
  virtual void Close() { closed_ = true; }
  bool IsClosed() const { return closed_; }

  /// Copies the rest of this stream into `target`, `bufferSize` bytes at a time.
  void CopyTo(Stream& target, size_t bufferSize = 4096);

 protected:
  void CheckOpen() const;

 private:
  bool closed_ = false;
};

class MemoryStream : public Stream {
 public:
  /// An empty growable stream.
  MemoryStream() = default;
  /// An empty growable stream with room for `capacity` bytes.
  explicit MemoryStream(size_t capacity);
  /// A stream of a fixed size over a copy of `bytes`, at position 0: writes change bytes but never the length.
  explicit MemoryStream(std::vector<uint8_t> bytes, bool writable = true, bool publiclyVisible = true);

  bool CanRead() const override { return !IsClosed(); }
  bool CanWrite() const override { return !IsClosed() && writable_; }
  bool CanSeek() const override { return !IsClosed(); }
  int64_t Length() const override;
  int64_t Position() const override;
  void SetPosition(int64_t position) override;
  size_t Read(std::span<uint8_t> buffer) override;
  void Write(std::span<const uint8_t> bytes) override;
  void Close() override;

  /// Sets the length: a growable stream grows with zeros or shrinks; a fixed one raises NotSupportedError.
  void SetLength(int64_t length);
  /// The bytes from 0 to the length, as a copy.
  std::vector<uint8_t> ToArray() const;
  /// The buffer itself, when the stream allows handing it out (else UnauthorizedAccess: InvalidOperationError).
  std::span<const uint8_t> GetBuffer() const;
  bool TryGetBuffer(std::span<const uint8_t>& buffer) const;

 private:
  std::vector<uint8_t> bytes_;
  size_t position_ = 0;
  bool growable_ = true;
  bool writable_ = true;
  bool publiclyVisible_ = true;
};

}  // namespace Zyn::Extension
