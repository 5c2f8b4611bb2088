#pragma once

// Helpers on byte streams: text readers and writers, whole-stream reads, copies and seeks, and the stream's content
// as text. Those that return the stream return the one they were given.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "extensions/encoding.h"
#include "extensions/stream.h"
#include "extensions/stream_reader.h"
#include "extensions/stream_writer.h"

namespace Zyn::Extension::StreamExtension {

/// A reader in UTF-8 that heeds a byte-order mark.
StreamReader GetReader(Stream& stream);
/// A reader in `encoding` that heeds a byte-order mark; InvalidOperationError for an unreadable stream.
StreamReader GetReader(Stream& stream, const Encoding& encoding);
/// A writer in UTF-8 without a byte-order mark.
StreamWriter GetWriter(Stream& stream);
/// A writer in `encoding` that writes its byte-order mark first unless the stream is positioned past its start;
/// InvalidOperationError for an unwritable stream.
StreamWriter GetWriter(Stream& stream, const Encoding& encoding);

/// All text from the position to the end; the stream is closed afterwards, also on failure.
std::string ReadToEnd(Stream& stream);
std::string ReadToEnd(Stream& stream, const Encoding& encoding);

/// A new memory stream holding the bytes from the position to the end, positioned at its end. NotSupportedError for
/// a stream that cannot tell its length.
std::unique_ptr<MemoryStream> CopyToMemory(Stream& stream);
std::vector<uint8_t> ReadAllBytes(Stream& stream);
/// Exactly `bufferSize` bytes by repeated reads; none when the stream ends first, or for a size of 0 or less.
std::optional<std::vector<uint8_t>> ReadFixedBuffersize(Stream& stream, int bufferSize);
Stream& Write(Stream& stream, std::span<const uint8_t> bytes);
/// InvalidOperationError "Stream does not support seeking." for a stream that cannot be positioned.
Stream& SeekToBegin(Stream& stream);
Stream& SeekToEnd(Stream& stream);
/// Copies the rest of the stream into `targetStream`, 4096 bytes at a time.
Stream& CopyTo(Stream& stream, Stream& targetStream);
/// The same with a buffer of `bufferSize` bytes; InvalidOperationError for an unreadable source or unwritable target.
Stream& CopyTo(Stream& stream, Stream& targetStream, int bufferSize);

/// The stream's content as text. A memory stream gives all its bytes, wherever its position; another stream the
/// bytes from its position to its end. With `closed` the stream is closed afterwards, also on failure. An unreadable
/// stream raises Error "Can not read stream, source.CanRead == false" and stays open.
std::string ToText(Stream& stream, const Encoding& encoding = Encoding::UTF8(), bool closed = true);

}  // namespace Zyn::Extension::StreamExtension
