#pragma once

// Reads text from a byte stream in an encoding. With `detectEncodingFromByteOrderMarks`, a byte-order mark of UTF-8,
// UTF-16 or UTF-32 at the start picks that encoding and is skipped. The reader refers to the stream, which must
// outlive it; `Close` closes the stream.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "extensions/encoding.h"
#include "extensions/stream.h"

namespace Zyn::Extension {

class StreamReader {
 public:
  /// InvalidOperationError "Stream does not support reading." for a stream that cannot be read.
  explicit StreamReader(Stream& stream, const Encoding& encoding = Encoding::UTF8(),
                        bool detectEncodingFromByteOrderMarks = true);

  /// The next line without its break (CR LF, LF or CR); none at the end.
  std::optional<std::string> ReadLine();
  /// Everything from here to the end.
  std::string ReadToEnd();
  /// The encoding in use: the given one, or the one the byte-order mark named.
  const Encoding& CurrentEncoding() const { return *encoding_; }
  void Close();

 private:
  /// Reads and decodes one more chunk; false at the end of the stream.
  bool Fill();

  Stream* stream_;
  const Encoding* encoding_;
  bool detect_;
  bool started_ = false;
  std::vector<uint8_t> pending_;  // bytes of a character that is not complete yet
  std::string text_;              // decoded and not yet handed out, from `at_`
  size_t at_ = 0;
};

}  // namespace Zyn::Extension
