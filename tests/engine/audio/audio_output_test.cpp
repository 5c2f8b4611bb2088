/*
 * Checks how the audio output picks its mode and moves sources forward in time. The mode comes
 * from environment variables or from an explicit Open, and is settled before a source starts. Time
 * advances either by calling Update with seconds or by running the engine's frame loop, and is
 * then read back from the source.
 */
#include "engine/audio/audio_output.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "audio_fixture.h"
#include "core/errors.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

// The sound library's null backend stands for a sound card: it takes frames in real time and plays them nowhere.
void UseNullSoundCard() {
  // The last argument overwrites a value already set. The other two variables are removed so that
  // the surroundings cannot ask for silence.
  setenv("ALSOFT_DRIVERS", "null", 1);
  unsetenv("SWEEP_AUDIO");
  unsetenv("SDL_AUDIODRIVER");
}

TEST(AudioOutput, TheEnvironmentCanAskForSilence) {
  UseNullSoundCard();
  const struct {
    const char* variable;
    const char* value;
    AudioOutput::Mode mode;
  } cases[] = {
      {"SWEEP_AUDIO", "on", AudioOutput::Mode::Device},        {"SWEEP_AUDIO", "off", AudioOutput::Mode::Silent},
      {"SWEEP_AUDIO", "0", AudioOutput::Mode::Silent},         {"SWEEP_AUDIO", "none", AudioOutput::Mode::Silent},
      {"SWEEP_AUDIO", "silent", AudioOutput::Mode::Silent},    {"SDL_AUDIODRIVER", "dummy", AudioOutput::Mode::Silent},
      {"SDL_AUDIODRIVER", "pulse", AudioOutput::Mode::Device},
  };
  for (const auto& c : cases) {
    setenv(c.variable, c.value, 1);
    AudioOutput::Open();
    EXPECT_EQ(AudioOutput::Current(), c.mode) << c.variable << "=" << c.value;
    // Cleared at once so that the next case sees only its own variable.
    unsetenv(c.variable);
  }
}

TEST(AudioOutput, SourcesKeepTimeWhateverTheDeviceTakes) {
  UseNullSoundCard();
  ASSERT_EQ(AudioOutput::Current(), AudioOutput::Mode::Device);
  const auto music = Testing::ContentClip("MusicLoop");
  AudioSource& source = SceneObject::Create("speaker").AddComponent<AudioSource>();
  source.SetClip(music.get());
  source.Play();
  // Far faster than real time: the device's queue fills and the rest is passed over.
  for (int i = 0; i < 90; ++i) AudioOutput::Update(1.0 / 60);
  // 90 steps of 1/60 second make 1.5 seconds.
  EXPECT_NEAR(source.Time(), 1.5f, 1e-4);
  // One huge step runs the clip past its end; the negative and NaN steps that follow must not set
  // it playing again.
  AudioOutput::Update(1e9);
  AudioOutput::Update(-1);
  AudioOutput::Update(std::nan(""));
  EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioOutput, TheFrameLoopMovesSourcesOnAndTheApplicationsPauseHoldsThem) {
  Testing::TestEngine engine;
  AudioOutput::Open(AudioOutput::Mode::Silent);
  // Two seconds long, so the clip cannot end within the 61 unpaused frames, about one second.
  const auto clip = Testing::MakeClip(2 * AudioOutput::SampleRate, [](int) { return 0.5f; });
  AudioSource& source = SceneObject::Create("speaker").AddComponent<AudioSource>();
  source.SetClip(clip.get());
  source.Play();
  auto run = [&](int frames) { engine.Frames(frames); };
  run(31);
  const float time = source.Time();
  EXPECT_NEAR(time, 0.5f, 1.0f / 60);
  Application::SetPaused(true);
  run(30);
  // Compared exactly: a paused source must not move at all, yet it still counts as playing.
  EXPECT_EQ(source.Time(), time);
  EXPECT_TRUE(source.IsPlaying());
  Application::SetPaused(false);
  run(30);
  EXPECT_NEAR(source.Time(), time + 0.5f, 1e-4);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST(AudioOutput, OnlyALoopbackDeviceRendersToMemory) {
  AudioOutput::Open(AudioOutput::Mode::Silent);
  EXPECT_THROW(AudioOutput::RenderLoopback(10), InvalidOperationError);
  AudioOutput::Open(AudioOutput::Mode::Loopback);
  // Ten frames of two channels make 20 samples, zero because nothing was started here.
  EXPECT_EQ(AudioOutput::RenderLoopback(10), std::vector<float>(20, 0.0f));
}

}  // namespace
}  // namespace Engine
