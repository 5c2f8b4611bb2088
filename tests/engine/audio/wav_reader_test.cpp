/*
 * Feeds the WAV reader files put together byte by byte, then loads the real sounds through it as
 * clips. The small builders nest: U16 and U32 make the numbers, Chunk wraps a body with its id and
 * size, Format fills a format chunk, and Riff puts the file header in front. A test can thus spoil
 * a single field and leave the rest well formed.
 */
#include "engine/audio/wav_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "audio_fixture.h"
#include "core/errors.h"

namespace Engine {
namespace {

// Low byte first, as WAV stores numbers: 0x4000 becomes the bytes 00 40.
std::string U16(uint16_t v) { return {char(v & 0xFF), char(v >> 8)}; }
std::string U32(uint32_t v) { return U16(uint16_t(v & 0xFFFF)) + U16(uint16_t(v >> 16)); }

std::string Chunk(const std::string& id, const std::string& body) {
  std::string chunk = id + U32(uint32_t(body.size())) + body;
  // Chunks start at even offsets, so an odd body gets a padding byte that its size does not count.
  if (body.size() % 2) chunk += '\0';
  return chunk;
}

std::string Format(uint16_t encoding, uint16_t channels, uint32_t rate, uint16_t bits) {
  return Chunk("fmt ", U16(encoding) + U16(channels) + U32(rate) + U32(rate * channels * bits / 8) +
                           U16(uint16_t(channels * bits / 8)) + U16(bits));
}

std::string Riff(const std::string& chunks) { return "RIFF" + U32(uint32_t(chunks.size() + 4)) + "WAVE" + chunks; }

TEST(WavReader, ReadsStereoPcmSkippingOtherChunks) {
  const std::string data = U16(0x7FFF) + U16(0x8000) + U16(0x4000) + U16(0);
  // The three-byte LIST body forces a padding byte; a reader that did not step over it would miss
  // the format chunk behind it.
  const WavData wav = ReadWav(Riff(Chunk("LIST", "odd") + Format(1, 2, 22050, 16) + Chunk("data", data)));
  EXPECT_EQ(wav.channels, 2);
  EXPECT_EQ(wav.frequency, 22050);
  EXPECT_EQ(wav.Frames(), 2);
  // Samples are divided by 32768, so 0x8000 gives exactly -1 while 0x7FFF stays just below 1.
  EXPECT_EQ(wav.samples, (std::vector<float>{32767.0f / 32768, -1.0f, 0.5f, 0.0f}));
}

TEST(WavReader, ReadsTheExtensibleFormatAndATruncatedDataChunk) {
  std::string extensible = Format(0xFFFE, 1, 44100, 16);
  // substr(8) strips the id and size that Format added, leaving the 16-byte body. Behind it come
  // the extension's length of 22 and its fields: valid bits, channel mask, and a 16-byte subformat
  // whose first two bytes hold the real encoding, 1 for PCM.
  extensible = extensible.substr(8) + U16(22) + U16(16) + U32(4) + U16(1) + std::string(14, 'x');
  // The data chunk claims four samples but the file ends after one and a half.
  const std::string file = Riff(Chunk("fmt ", extensible) + "data" + U32(8) + U16(0x4000) + "\x01");
  const WavData wav = ReadWav(file);
  // Three bytes are present: the first two make 0.5 and the odd one is dropped.
  EXPECT_EQ(wav.samples, std::vector<float>{0.5f});
}

TEST(WavReader, RefusesWhatItCannotRead) {
  // A valid pair of 16-bit samples, so that the cases ending in it have only their format to be
  // refused for.
  const std::string data = Chunk("data", U16(1) + U16(2));
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"not a RIFF file", "RIFX" + U32(4) + "WAVE"},
      {"too short", "RIFF"},
      {"no format", Riff(data)},
      {"no data", Riff(Format(1, 1, 44100, 16))},
      {"8-bit samples", Riff(Format(1, 1, 44100, 8) + data)},
      {"floating-point samples", Riff(Format(3, 1, 44100, 32) + data)},
      {"no channels", Riff(Format(1, 0, 44100, 16) + data)},
      {"a rate of zero", Riff(Format(1, 1, 0, 16) + data)},
      {"a short format chunk", Riff(Chunk("fmt ", U16(1) + U16(1)) + data)},
      {"a chunk past the end", Riff(Format(1, 1, 44100, 16) + "LIST" + U32(100) + "ab")},
  };
  for (const auto& c : cases) {
    EXPECT_THROW(ReadWav(c.bytes), FormatError) << c.what;
  }
}

TEST(WavReader, TheSynthesisedSoundsLoadAsClips) {
  const struct {
    const char* name;
    int frequency;
    float length;
  } sounds[] = {{"Click", 44100, 0.04f}, {"Coin", 44100, 0.45f}, {"MusicLoop", 22050, 4.0f}};
  for (const auto& sound : sounds) {
    const auto clip = Testing::ContentClip(sound.name);
    EXPECT_EQ(clip->Channels(), 1) << sound.name;
    EXPECT_EQ(clip->Frequency(), sound.frequency) << sound.name;
    EXPECT_NEAR(clip->Length(), sound.length, 1e-4) << sound.name;
    float peak = 0;
    for (float sample : clip->Data()) peak = std::max(peak, std::abs(sample));
    // The peak bounds show that the sound is neither silent nor at full scale.
    EXPECT_GT(peak, 0.3f) << sound.name;
    EXPECT_LT(peak, 1.0f) << sound.name;
  }
}

}  // namespace
}  // namespace Engine
