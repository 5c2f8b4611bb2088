/*
 * Drives audio sources against a silent output, where the tests move time by handing
 * AudioOutput::Update a number of seconds, so positions can be checked by plain arithmetic. Apart
 * from the pitch test, the tests build a Stage, which opens the output and puts a clip on a new
 * source. They then alternate calls on the source with Stage::Frames and read back Time, IsPlaying
 * and the output's count of active sources. The output, the listener's pause and the world's pause
 * are static and act on every source at once.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio_fixture.h"
#include "core/errors.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/system/log.h"

namespace Engine {
namespace {

// Length of one output sample frame in seconds, the tolerance for playback times: a position may
// be off by one sample at most.
constexpr float Frame = 1.0f / AudioOutput::SampleRate;

// A silent output, a source on its own object and a clip of `seconds` at the output rate.
struct Stage {
  explicit Stage(float seconds = 1) {
    AudioOutput::Open(AudioOutput::Mode::Silent);
    clip = Testing::MakeClip(int(seconds * AudioOutput::SampleRate), [](int) { return 0.5f; });
    source = &SceneObject::Create("speaker").AddComponent<AudioSource>();
    source->SetClip(clip.get());
  }
  /// Runs `frames` frames of 1/60 s.
  static void Frames(int frames) {
    // Fifteen frames make 0.25 s and six make 0.1 s; the expected times below are built from these
    // sums.
    for (int i = 0; i < frames; ++i) AudioOutput::Update(1.0 / 60);
  }
  // The stage owns the clip, while the source gets a bare pointer to it; resetting this member is
  // how a test takes a clip away during playback.
  std::unique_ptr<AudioClip> clip;
  AudioSource* source;
};

TEST(AudioSource, SilentOutputKeepsTimeAtEveryPitch) {
  AudioOutput::Open(AudioOutput::Mode::Silent);
  const struct {
    float pitch;
    int clipRate;
    float time;  // after a quarter of a second
  } cases[] = {{1, 44100, 0.25f}, {2, 44100, 0.5f}, {0.5f, 44100, 0.125f}, {1, 22050, 0.25f}, {0, 44100, 0}};
  for (const auto& c : cases) {
    // As many samples as the rate makes the clip one second long at either rate. Even at pitch 2 a
    // quarter of a second only reaches 0.5, so no case runs into the clip's end.
    auto clip = AudioClip::Create("tone", c.clipRate, 1, c.clipRate);
    AudioSource& source = SceneObject::Create("speaker").AddComponent<AudioSource>();
    source.SetClip(clip.get());
    source.pitch = c.pitch;
    source.Play();
    Stage::Frames(15);
    EXPECT_NEAR(source.Time(), c.time, Frame) << c.pitch << " " << c.clipRate;
    // Pitch 0 holds the position at 0 but still counts as playing.
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
  }
}

TEST(AudioSource, ClipEndsOrLoops) {
  Stage stage(0.1f);
  stage.source->Play();
  // Six frames are exactly the clip's 0.1 s, so reaching the end is enough to stop it, rewind it
  // and take it off the output.
  Stage::Frames(6);
  EXPECT_FALSE(stage.source->IsPlaying());
  EXPECT_EQ(stage.source->Time(), 0);
  EXPECT_EQ(AudioOutput::ActiveSourceCount(), 0);

  stage.source->loop = true;
  stage.source->Play();
  Stage::Frames(15);  // 0.25 s of a 0.1 s clip
  EXPECT_TRUE(stage.source->IsPlaying());
  EXPECT_NEAR(stage.source->Time(), 0.05f, Frame);
  // An hour is 36000 whole rounds of the clip, so one huge step must wrap to the same 0.05 s.
  AudioOutput::Update(3600);
  EXPECT_TRUE(stage.source->IsPlaying());
  EXPECT_NEAR(stage.source->Time(), 0.05f, Frame);
}

TEST(AudioSource, PauseHoldsAndPlayContinuesOrRestarts) {
  Stage stage;
  stage.source->Play();
  Stage::Frames(6);
  stage.source->Pause();
  Stage::Frames(6);
  EXPECT_FALSE(stage.source->IsPlaying());
  EXPECT_NEAR(stage.source->Time(), 0.1f, Frame);

  stage.source->Play();  // continues where it paused
  Stage::Frames(6);
  EXPECT_TRUE(stage.source->IsPlaying());
  EXPECT_NEAR(stage.source->Time(), 0.2f, Frame);
  stage.source->Play();  // restarts
  EXPECT_EQ(stage.source->Time(), 0);

  stage.source->Pause();
  // The restart above put the position at 0, so three frames after the pause is lifted give 0.05
  // s.
  stage.source->UnPause();
  Stage::Frames(3);
  EXPECT_NEAR(stage.source->Time(), 0.05f, Frame);

  stage.source->Stop();
  stage.source->SetTime(0.5f);
  stage.source->Play();  // starts where it was put
  Stage::Frames(3);
  EXPECT_NEAR(stage.source->Time(), 0.55f, Frame);
}

TEST(AudioSource, OneShotsPlayUntilTheirEndOrAStop) {
  Stage stage;
  auto shot = Testing::MakeClip(AudioOutput::SampleRate / 10, [](int) { return 1.0f; });
  stage.source->PlayOneShot(shot.get(), 0.5f);
  EXPECT_TRUE(stage.source->IsPlaying());
  // Time belongs to the source's own clip; a one-shot makes the source count as playing without
  // moving it.
  EXPECT_EQ(stage.source->Time(), 0);
  // Seven frames are about 0.117 s, just past the end of the 0.1 s shot.
  Stage::Frames(7);
  EXPECT_FALSE(stage.source->IsPlaying());

  stage.source->loop = true;
  stage.source->Play();
  stage.source->PlayOneShot(shot.get());
  stage.source->PlayOneShot(shot.get());
  // Only 0.033 s pass, so both shots are still sounding when Stop has to silence them along with
  // the looping clip.
  Stage::Frames(2);
  stage.source->Stop();
  EXPECT_FALSE(stage.source->IsPlaying());
  EXPECT_EQ(AudioOutput::ActiveSourceCount(), 0);
  EXPECT_THROW(stage.source->PlayOneShot(nullptr), ArgumentNullError);
}

TEST(AudioSource, OnlyActiveSourcesPlay) {
  Stage stage;
  std::vector<std::string> warnings;
  Log::AddHook([&](const LogEntry& entry) {
    if (entry.kind == LogKind::Warning) warnings.push_back(entry.message);
  });
  stage.source->Play();
  stage.source->Owner().SetActive(false);
  EXPECT_FALSE(stage.source->IsPlaying());
  // Play and PlayOneShot on an inactive object start nothing and log one warning apiece, hence the
  // two counted below.
  stage.source->Play();
  stage.source->PlayOneShot(stage.clip.get());
  EXPECT_FALSE(stage.source->IsPlaying());
  EXPECT_EQ(warnings.size(), 2u);

  // Each enable plays the clip when asked to; a new clip stops the one playing.
  stage.source->Owner().SetActive(true);
  EXPECT_TRUE(stage.source->IsPlaying());
  auto other = Testing::MakeClip(100, [](int) { return 0.0f; });
  // Moves the position off 0, so that the zero read after SetClip shows a real rewind.
  Stage::Frames(1);
  stage.source->SetClip(other.get());
  EXPECT_FALSE(stage.source->IsPlaying());
  EXPECT_EQ(stage.source->Time(), 0);
  stage.source->playOnAwake = false;
  stage.source->SetEnabled(false);
  stage.source->SetEnabled(true);
  EXPECT_FALSE(stage.source->IsPlaying());
}

TEST(AudioSource, ApplicationAndListenerPausesHoldEverySource) {
  Stage stage;
  AudioSource& held = SceneObject::Create("held").AddComponent<AudioSource>();
  held.SetClip(stage.clip.get());
  stage.source->Play();
  held.Play();
  // Paused by its own call, so the resume of the whole application must not set it going.
  held.Pause();

  World::BroadcastPause();
  Stage::Frames(6);
  EXPECT_EQ(stage.source->Time(), 0);
  World::BroadcastResume();
  Stage::Frames(6);
  EXPECT_NEAR(stage.source->Time(), 0.1f, Frame);
  EXPECT_FALSE(held.IsPlaying());

  AudioListener::SetPaused(true);
  Stage::Frames(6);
  AudioListener::SetPaused(false);
  EXPECT_NEAR(stage.source->Time(), 0.1f, Frame);
}

TEST(AudioSource, GoneSourcesAndClipsLeaveTheOutput) {
  Stage stage;
  stage.source->loop = true;
  stage.source->Play();
  AudioSource& other = SceneObject::Create("other").AddComponent<AudioSource>();
  other.PlayOneShot(stage.clip.get());
  EXPECT_EQ(AudioOutput::ActiveSourceCount(), 2);
  // The count drops with no Update in between: destroying the object takes its source off the
  // output at once.
  DestroyImmediate(other.Owner());
  EXPECT_EQ(AudioOutput::ActiveSourceCount(), 1);

  // The clip goes while the source loops over it; after the next update the source must have let
  // go of it.
  stage.clip.reset();
  Stage::Frames(1);
  EXPECT_FALSE(stage.source->IsPlaying());
  EXPECT_EQ(AudioOutput::ActiveSourceCount(), 0);
}

}  // namespace
}  // namespace Engine
