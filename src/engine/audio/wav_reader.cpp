/*
 * Decodes the bytes of a WAVE file into interleaved float samples, accepting 16-bit PCM with 1 to
 * 8 channels. ReadWav walks the chunks until it has a format and a data chunk, in either order,
 * lets ReadFormat validate the format, and then converts whole frames. Input it does not accept
 * raises FormatError, but a data chunk cut short by the end of the file is read as far as it goes.
 */
#include "engine/audio/wav_reader.h"

#include <cstdint>
#include <optional>
#include <string>

#include "core/errors.h"

namespace Engine {
namespace {

constexpr uint16_t FormatPcm = 1;
constexpr uint16_t FormatExtensible = 0xFFFE;

uint32_t Read32(std::string_view bytes, size_t at) {
  // Each byte passes through uint8_t because char may be signed, and 0xAC would otherwise widen to
  // a negative value. The lowest byte comes first: 44 AC 00 00 in hex is 44100. The caller makes
  // sure four bytes are there.
  return uint32_t(uint8_t(bytes[at])) | uint32_t(uint8_t(bytes[at + 1])) << 8 | uint32_t(uint8_t(bytes[at + 2])) << 16 |
         uint32_t(uint8_t(bytes[at + 3])) << 24;
}

uint16_t Read16(std::string_view bytes, size_t at) {
  return uint16_t(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8);
}

struct Format {
  int channels;
  int frequency;
};

Format ReadFormat(std::string_view chunk) {
  if (chunk.size() < 16) throw FormatError("WAVE: the format chunk is too short");
  uint16_t encoding = Read16(chunk, 0);
  const uint16_t channels = Read16(chunk, 2);
  const uint32_t frequency = Read32(chunk, 4);
  const uint16_t blockAlign = Read16(chunk, 12);
  const uint16_t bits = Read16(chunk, 14);
  if (encoding == FormatExtensible) {
    // The subformat's first two bytes hold the encoding; the rest is the same for every standard one.
    if (chunk.size() < 26) throw FormatError("WAVE: the extensible format chunk is too short");
    encoding = Read16(chunk, 24);
  }
  if (encoding != FormatPcm) throw FormatError("WAVE: encoding " + std::to_string(encoding) + " is not PCM");
  if (bits != 16) throw FormatError("WAVE: " + std::to_string(bits) + "-bit samples are not supported, only 16-bit");
  if (channels < 1 || channels > 8) throw FormatError("WAVE: " + std::to_string(channels) + " channels");
  // ReadWav counts frames as two bytes per channel, so a block size with padding would misplace
  // the samples; stereo must give 4.
  if (blockAlign != channels * 2) throw FormatError("WAVE: the block size does not match the channels");
  if (frequency < 1000 || frequency > 384000) throw FormatError("WAVE: a rate of " + std::to_string(frequency));
  return {channels, static_cast<int>(frequency)};
}

}  // namespace

WavData ReadWav(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    throw FormatError("not a WAVE file");
  }
  std::optional<Format> format;
  std::optional<std::string_view> data;
  size_t at = 12;
  // A chunk header takes 8 bytes, so a shorter tail is ignored. Bounds come from the actual byte
  // count, not from the size in the RIFF header.
  while (at + 8 <= bytes.size() && !(format && data)) {
    const std::string_view id = bytes.substr(at, 4);
    const size_t size = Read32(bytes, at + 4);
    const size_t body = at + 8;
    const size_t available = bytes.size() - body;
    if (id == "data") {
      data = bytes.substr(body, std::min(size, available));
      // Nothing can follow a truncated data chunk, so the walk ends; if no format came before it,
      // the check below raises.
      if (size > available) break;
    } else if (size > available) {
      throw FormatError("WAVE: the chunk \"" + std::string(id) + "\" runs past the end of the file");
    } else if (id == "fmt ") {
      format = ReadFormat(bytes.substr(body, size));
    }
    // Chunks are padded to an even size.
    at = body + size + (size & 1);
  }
  if (!format) throw FormatError("WAVE: no format chunk");
  if (!data) throw FormatError("WAVE: no data chunk");

  WavData wav;
  wav.channels = format->channels;
  wav.frequency = format->frequency;
  const size_t frameBytes = size_t(wav.channels) * 2;
  // Dividing first drops an incomplete last frame: 10 bytes of stereo make 2 frames, or 4 samples.
  const size_t count = data->size() / frameBytes * wav.channels;
  if (count > size_t(INT32_MAX)) throw FormatError("WAVE: too many samples");
  wav.samples.resize(count);
  // Dividing by 32768 maps -32768 to exactly -1 and 16384 to 0.5, and keeps the largest value,
  // 32767, just below 1.
  for (size_t i = 0; i < count; ++i) wav.samples[i] = float(int16_t(Read16(*data, i * 2))) / 32768.0f;
  return wav;
}

}  // namespace Engine
