/*
 * Encodes each text and passes it on unbuffered, deciding about the byte-order mark at the first
 * write, not at construction.
 */
#include "extensions/stream_writer.h"

#include "core/errors.h"

namespace Zyn::Extension {

StreamWriter::StreamWriter(Stream& stream, const Encoding& encoding, bool writePreamble)
    : stream_(&stream), encoding_(&encoding), preamblePending_(writePreamble) {
  if (!stream.CanWrite()) throw Core::InvalidOperationError("Stream does not support writing.");
}

void StreamWriter::Write(std::string_view text) {
  if (preamblePending_) {
    preamblePending_ = false;
    // A stream that cannot seek is never asked for its position and gets the mark.
    if (!stream_->CanSeek() || stream_->Position() == 0) stream_->Write(encoding_->Preamble());
  }
  stream_->Write(encoding_->GetBytes(text));
}

void StreamWriter::WriteLine(std::string_view text) {
  Write(text);
  Write(NewLine);
}

}  // namespace Zyn::Extension
