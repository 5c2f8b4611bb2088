/*
 * Wraps common stream chores so that callers need not manage readers, buffers or closing
 * themselves. The text paths, ReadToEnd and ToText, run their work through ThenClose, which ties
 * the closing of the stream to the end of that work; the other helpers leave the stream open.
 * Reads, writes and copies start at the stream's current position and move it, so the order of
 * calls on one stream matters.
 */
#include "extensions/stream_extension.h"

#include <array>

#include "core/errors.h"

namespace Zyn::Extension::StreamExtension {
namespace {

/// Runs `action`, then closes the stream, also when the action fails (the action's error wins).
template <class F>
auto ThenClose(Stream& stream, bool close, F action) {
  try {
    // The result is taken before the stream closes, so an action must return something that owns
    // its data, not a view into the stream.
    auto result = action();
    if (close) stream.Close();
    return result;
  } catch (...) {
    if (close) {
      try {
        stream.Close();
      } catch (...) {
      }
    }
    throw;
  }
}

}  // namespace

StreamReader GetReader(Stream& stream) { return StreamReader(stream, Encoding::UTF8(), true); }
StreamReader GetReader(Stream& stream, const Encoding& encoding) { return StreamReader(stream, encoding, true); }
StreamWriter GetWriter(Stream& stream) { return StreamWriter(stream, Encoding::UTF8(), false); }
StreamWriter GetWriter(Stream& stream, const Encoding& encoding) { return StreamWriter(stream, encoding, true); }

std::string ReadToEnd(Stream& stream) { return ReadToEnd(stream, Encoding::UTF8()); }

std::string ReadToEnd(Stream& stream, const Encoding& encoding) {
  // The reader is built inside the action, so its error for an unreadable stream also leads to the
  // stream being closed.
  return ThenClose(stream, true, [&] { return GetReader(stream, encoding).ReadToEnd(); });
}

std::unique_ptr<MemoryStream> CopyToMemory(Stream& stream) {
  // The length only sizes the buffer in advance. A negative one becomes 0 first, since the cast to
  // size_t would turn it into a huge request.
  auto memory = std::make_unique<MemoryStream>(static_cast<size_t>(std::max<int64_t>(stream.Length(), 0)));
  stream.CopyTo(*memory);
  return memory;
}

std::vector<uint8_t> ReadAllBytes(Stream& stream) { return CopyToMemory(stream)->ToArray(); }

std::optional<std::vector<uint8_t>> ReadFixedBuffersize(Stream& stream, int bufferSize) {
  if (bufferSize <= 0) return std::nullopt;
  std::vector<uint8_t> buffer(static_cast<size_t>(bufferSize));
  // Read may deliver less than was asked for, so the loop goes on behind what has arrived: for 10
  // bytes, reads of 4, 4 and 2 move `filled` to 4, 8 and 10. When the stream ends early, the bytes
  // already read stay consumed.
  for (size_t filled = 0; filled < buffer.size();) {
    const size_t read = stream.Read(std::span(buffer).subspan(filled));
    if (read == 0) return std::nullopt;
    filled += read;
  }
  return buffer;
}

Stream& Write(Stream& stream, std::span<const uint8_t> bytes) {
  stream.Write(bytes);
  return stream;
}

Stream& SeekToBegin(Stream& stream) {
  if (!stream.CanSeek()) throw Core::InvalidOperationError("Stream does not support seeking.");
  stream.Seek(0, SeekOrigin::Begin);
  return stream;
}

Stream& SeekToEnd(Stream& stream) {
  if (!stream.CanSeek()) throw Core::InvalidOperationError("Stream does not support seeking.");
  stream.Seek(0, SeekOrigin::End);
  return stream;
}

Stream& CopyTo(Stream& stream, Stream& targetStream) {
  stream.CopyTo(targetStream);
  return stream;
}

Stream& CopyTo(Stream& stream, Stream& targetStream, int bufferSize) {
  if (!stream.CanRead()) throw Core::InvalidOperationError("Source stream does not support reading.");
  if (!targetStream.CanWrite()) throw Core::InvalidOperationError("Target stream does not support writing.");
  if (bufferSize <= 0) throw Core::ArgumentOutOfRangeError("The buffer size must be positive.", "bufferSize");
  stream.CopyTo(targetStream, static_cast<size_t>(bufferSize));
  return stream;
}

std::string ToText(Stream& stream, const Encoding& encoding, bool closed) {
  if (!stream.CanRead()) throw Core::Error("Can not read stream, source.CanRead == false");
  return ThenClose(stream, closed, [&] {
    if (const auto* memory = dynamic_cast<const MemoryStream*>(&stream)) {
      std::span<const uint8_t> buffer;
      // Decodes straight from the memory stream's own buffer when it is exposed; the branch below
      // needs a copy from ToArray.
      if (memory->TryGetBuffer(buffer)) return encoding.GetString(buffer);
      return encoding.GetString(memory->ToArray());
    }
    int64_t length = 0;
    try {
      length = stream.Length();
    } catch (const Core::NotSupportedError&) {
      // A length of 0 stands for unknown here: it skips the stack buffer and leads to the growing
      // memory stream below.
      length = 0;
    }
    // Small streams go through a buffer on the stack; larger ones get one of their length.
    if (length > 0 && length <= 4096) {
      std::array<uint8_t, 4096> scratch;
      size_t filled = 0;
      // The test on `filled` comes first, so no read is made into an empty span once the buffer is
      // full.
      for (size_t read; filled < scratch.size() && (read = stream.Read(std::span(scratch).subspan(filled))) > 0;) {
        filled += read;
      }
      if (filled == scratch.size()) {  // the stream held more than it said: take the rest too
        MemoryStream rest;
        rest.Write(scratch);
        stream.CopyTo(rest);
        return encoding.GetString(rest.ToArray());
      }
      return encoding.GetString(std::span(scratch).first(filled));
    }
    MemoryStream memory(static_cast<size_t>(std::max<int64_t>(length, 0)));
    stream.CopyTo(memory);
    return encoding.GetString(memory.ToArray());
  });
}

}  // namespace Zyn::Extension::StreamExtension
