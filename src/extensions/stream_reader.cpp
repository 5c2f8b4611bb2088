#include "extensions/stream_reader.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/errors.h"

namespace Zyn::Extension {
namespace {

/// How many of the bytes form whole characters of the encoding; the rest waits for more.
size_t CompletePrefix(const Encoding& encoding, std::span<const uint8_t> bytes) {
  switch (encoding.GetKind()) {
    case Encoding::Kind::Utf8: {
      // Step back over at most three continuation bytes to the last lead byte, and keep its sequence when whole.
      size_t lead = bytes.size();
      for (size_t back = 0; back < 4 && lead > 0; ++back) {
        --lead;
        if ((bytes[lead] & 0xC0) != 0x80) break;
      }
      if (lead == bytes.size()) return lead;
      const uint8_t b = bytes[lead];
      const size_t need = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
      return bytes.size() - lead >= need ? bytes.size() : lead;
    }
    case Encoding::Kind::Utf16LittleEndian:
    case Encoding::Kind::Utf16BigEndian: {
      size_t whole = bytes.size() & ~size_t{1};
      if (whole >= 2) {
        const bool big = encoding.GetKind() == Encoding::Kind::Utf16BigEndian;
        const uint16_t last = big ? uint16_t(bytes[whole - 2] << 8 | bytes[whole - 1])
                                  : uint16_t(bytes[whole - 1] << 8 | bytes[whole - 2]);
        if (last >= 0xD800 && last <= 0xDBFF) whole -= 2;  // a high surrogate waits for its pair
      }
      return whole;
    }
    case Encoding::Kind::Utf32LittleEndian: return bytes.size() & ~size_t{3};
    default: return bytes.size();
  }
}

}  // namespace

StreamReader::StreamReader(Stream& stream, const Encoding& encoding, bool detectEncodingFromByteOrderMarks)
    : stream_(&stream), encoding_(&encoding), detect_(detectEncodingFromByteOrderMarks) {
  if (!stream.CanRead()) throw Core::InvalidOperationError("Stream does not support reading.");
}

bool StreamReader::Fill() {
  std::array<uint8_t, 4096> chunk;
  const size_t read = stream_->Read(chunk);
  pending_.insert(pending_.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(read));
  if (!started_ && (pending_.size() >= 4 || read == 0)) {
    started_ = true;
    if (detect_) {
      for (const Encoding* candidate :
           {&Encoding::UTF32(), &Encoding::UTF8(), &Encoding::Unicode(), &Encoding::BigEndianUnicode()}) {
        const auto mark = candidate->Preamble();
        if (pending_.size() >= mark.size() && std::equal(mark.begin(), mark.end(), pending_.begin())) {
          encoding_ = candidate;
          pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(mark.size()));
          break;
        }
      }
    }
  }
  if (!started_) return true;
  // At the end every byte left is decoded, a broken last character as U+FFFD.
  const size_t whole = read == 0 ? pending_.size() : CompletePrefix(*encoding_, pending_);
  if (whole > 0) {
    text_.erase(0, at_);
    at_ = 0;
    text_ += encoding_->GetString(std::span(pending_).first(whole));
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(whole));
  }
  return read > 0;
}

std::optional<std::string> StreamReader::ReadLine() {
  bool more = true;
  while (true) {
    const size_t brk = text_.find_first_of("\r\n", at_);
    // A CR at the very end of what was decoded may still be followed by its LF.
    if (brk != std::string::npos && !(text_[brk] == '\r' && brk + 1 == text_.size() && more)) {
      std::string line = text_.substr(at_, brk - at_);
      at_ = brk + 1;
      if (text_[brk] == '\r' && at_ < text_.size() && text_[at_] == '\n') ++at_;
      return line;
    }
    if (!more) break;
    more = Fill();
  }
  if (at_ >= text_.size()) return std::nullopt;
  std::string line = text_.substr(at_);
  at_ = text_.size();
  return line;
}

std::string StreamReader::ReadToEnd() {
  while (Fill()) {
  }
  std::string rest = text_.substr(at_);
  text_.clear();
  at_ = 0;
  return rest;
}

void StreamReader::Close() { stream_->Close(); }

}  // namespace Zyn::Extension
