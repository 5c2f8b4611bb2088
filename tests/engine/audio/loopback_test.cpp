// What is heard, measured through the loopback device.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "audio_fixture.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr int Rate = AudioOutput::SampleRate;

/// Hands `frames` frames to the loopback device and renders them back.
std::vector<float> Hear(int frames) {
  AudioOutput::Update(double(frames) / Rate);
  // The result is interleaved stereo, two floats a frame: left at 2 * i, right at 2 * i + 1.
  return AudioOutput::RenderLoopback(frames);
}

AudioSource& MakeSource(AudioClip& clip) {
  AudioSource& source = SceneObject::Create("speaker").AddComponent<AudioSource>();
  // The source does not take ownership, so callers keep the clip in a local for as long as they
  // listen.
  source.SetClip(&clip);
  return source;
}

TEST(Loopback, GroupVolumesInDecibelsAreWhatIsHeard) {
  AudioOutput::Open(AudioOutput::Mode::Loopback);
  const auto music = Testing::ContentClip("MusicLoop");
  const auto mixer = Testing::SixGroupMixer();
  AudioSource& source = MakeSource(*music);
  source.outputAudioMixerGroup = mixer->FindGroup("SE");

  auto level = [&](float master, float se) {
    mixer->SetFloat("MasterVolume", master);
    mixer->SetFloat("SEVolume", se);
    // Starting from the top after the Stop of the previous call makes every measurement cover the
    // same half second of music, so that two levels differ by their gains alone.
    source.Play();
    const double rms = Testing::LeftRms(Hear(Rate / 2));
    source.Stop();
    return rms;
  };
  const double full = level(0, 0);
  // The cases divide by this level, so it must be well above silence.
  ASSERT_GT(full, 0.05);
  // Decibels add along the path from group to master: each pair sums to -40, an amplitude factor
  // of 0.01.
  const struct {
    float master, se;
  } cases[] = {{0, -40}, {-20, -20}, {-40, 0}, {-10, -30}};
  for (const auto& c : cases) {
    EXPECT_NEAR(20 * std::log10(level(c.master, c.se) / full), -40, 0.5) << c.master << " " << c.se;
  }
  // Another group's volume does not reach SE.
  mixer->SetFloat("BGMVolume", -40);
  EXPECT_NEAR(level(0, 0), full, full * 1e-5);
  // As a plain gain -80 dB would leave 0.0001 of the signal; the exact 0 shows it is treated as
  // silence.
  EXPECT_EQ(level(-80, 0), 0);
}

TEST(Loopback, OneShotsLayerOverTheClipAndStopWithIt) {
  AudioOutput::Open(AudioOutput::Mode::Loopback);
  const auto bed = Testing::MakeClip(Rate, [](int) { return 0.25f; });
  const auto shot = Testing::MakeClip(Rate / 10, [](int) { return 0.5f; });
  AudioSource& source = MakeSource(*bed);
  source.loop = true;
  source.Play();
  source.PlayOneShot(shot.get());
  source.PlayOneShot(shot.get(), 0.5f);

  const std::vector<float> layered = Hear(Rate / 20);
  // 0.25 from the clip, 0.5 from the first shot and 0.5 * 0.5 from the second make 1.0.
  EXPECT_FLOAT_EQ(layered[0], 1.0f);
  EXPECT_FLOAT_EQ(layered.back(), 1.0f);
  source.Stop();
  for (float sample : Hear(Rate / 20)) ASSERT_EQ(sample, 0);

  // A one-shot follows the source's volume and ends by itself.
  source.volume = 0.5f;
  source.Play();
  source.PlayOneShot(shot.get());
  // (0.25 + 0.5) * 0.5 = 0.375. After 0.15 s in all the 0.1 s shot is over, leaving 0.25 * 0.5 =
  // 0.125.
  EXPECT_FLOAT_EQ(Hear(Rate / 20)[10], 0.375f);
  EXPECT_FLOAT_EQ(Hear(Rate / 10).back(), 0.125f);
}

TEST(Loopback, ALoopingClipRepeatsSampleForSample) {
  AudioOutput::Open(AudioOutput::Mode::Loopback);
  const auto click = Testing::ContentClip("Click");
  const int period = click->Samples();
  AudioSource& source = MakeSource(*click);
  source.loop = true;
  source.Play();
  // Three periods cross two loop seams; the exact comparison below allows no gap, repeat or blend
  // there.
  const std::vector<float> heard = Hear(3 * period);
  for (int i = 0; i < 3 * period; ++i) {
    ASSERT_EQ(heard[size_t(2 * i)], click->Data()[size_t(i % period)]) << i;
    ASSERT_EQ(heard[size_t(2 * i + 1)], heard[size_t(2 * i)]) << i;
  }

  // Three whole periods leave the position at the clip's start, so one more period is heard before
  // silence. That is 2 * period floats, where the check begins.
  source.loop = false;
  const std::vector<float> tail = Hear(2 * period);
  for (size_t i = size_t(2 * period); i < tail.size(); ++i) ASSERT_EQ(tail[i], 0) << i;
  EXPECT_FALSE(source.IsPlaying());
}

TEST(Loopback, AClipAtHalfTheRateIsInterpolatedAndPanned) {
  AudioOutput::Open(AudioOutput::Mode::Loopback);
  const auto music = Testing::ContentClip("MusicLoop");
  ASSERT_EQ(music->Frequency(), Rate / 2);
  AudioSource& source = MakeSource(*music);
  source.panStereo = 0.5f;
  source.Play();
  // 2000 output frames use up 1000 clip frames, which is why the second half of the test reads the
  // clip from (2000 + frame) / 2.
  const std::vector<float> heard = Hear(2000);
  const auto data = music->Data();
  // Output frame 2i is clip frame i; frame 2i + 1 lies halfway to the next. Panned right by half, the left
  // channel is at half the gain.
  for (int i = 0; i < 999; ++i) {
    ASSERT_EQ(heard[size_t(4 * i + 1)], data[size_t(i)]) << i;
    ASSERT_FLOAT_EQ(heard[size_t(4 * i + 3)], (data[size_t(i)] + data[size_t(i + 1)]) / 2) << i;
    ASSERT_FLOAT_EQ(heard[size_t(4 * i)], heard[size_t(4 * i + 1)] / 2) << i;
  }
  source.panStereo = 1;
  AudioListener::SetVolume(0.5f);
  const std::vector<float> right = Hear(2000);
  // Past the ramp of the changed gains, only the right channel sounds, at the listener's volume.
  for (size_t frame = 500; frame < 2000; frame += 2) {
    ASSERT_EQ(right[2 * frame], 0) << frame;
    ASSERT_FLOAT_EQ(right[2 * frame + 1], data[(2000 + frame) / 2] * 0.5f) << frame;
  }
}

}  // namespace
}  // namespace Engine
