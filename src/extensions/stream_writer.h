#pragma once

// Writes text to a byte stream in an encoding. With `writePreamble`, the encoding's byte-order mark goes first,
// unless the stream is positioned past its start. Each write reaches the stream at once. The writer refers to the
// stream, which must outlive it; `Close` closes the stream.

#include <string>
#include <string_view>

#include "extensions/encoding.h"
#include "extensions/stream.h"

namespace Zyn::Extension {

class StreamWriter {
 public:
  /// InvalidOperationError "Stream does not support writing." for a stream that cannot be written.
  explicit StreamWriter(Stream& stream, const Encoding& encoding = Encoding::UTF8(), bool writePreamble = false);

  void Write(std::string_view text);
  void WriteLine(std::string_view text = {});
  void Flush() { stream_->Flush(); }
  void Close() { stream_->Close(); }
  const Encoding& CurrentEncoding() const { return *encoding_; }

  /// What `WriteLine` ends a line with.
  std::string NewLine = "\n";

 private:
  Stream* stream_;
  const Encoding* encoding_;
  bool preamblePending_;
};

}  // namespace Zyn::Extension
