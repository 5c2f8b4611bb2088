// What the player hears in the shipped game scene, measured through the loopback device: the level's music and the
// game's sounds, and the settings' music and sound switches, at once and as stored for the next start.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "desktop/java/stand_in.h"
#include "engine/audio/audio_output.h"
#include "engine/system/data_folder.h"
#include "game/flow/game_settings.h"
#include "runtime/audio/audio.h"
#include "storage/s_bool.h"
#include "support/engine_fixture.h"
#include "ui/launch/game_content.h"
#include "ui/settings/sound_switches.h"

namespace {

using Zyn::Media::Audio::Audio;
using Zyn::Media::Audio::AudioGroupType;

constexpr int Rate = Engine::AudioOutput::SampleRate;

class GameSoundTest : public testing::Test {
 protected:
  /// Stores the switches as a player left them at the end of an earlier run.
  static void Store(bool sound, bool music) {
    Engine::DataFolder::Open();
    Zyn::Data::Persistent::sBool("EnableSound", true).SetValue(sound);
    Zyn::Data::Persistent::sBool("EnableMusic", true).SetValue(music);
  }

  /// Loads the game scene and plays until the level runs; the output is the loopback device from then on.
  void Play() {
    Testing::PlayShippedGame(engine);
    Engine::AudioOutput::Open(Engine::AudioOutput::Mode::Loopback);
  }

  /// The loudest sample of what the next half second of play sounds like, past its first tenth of a second, where a
  /// volume that just changed still glides to its new level.
  double Peak() {
    engine.Seconds(0.5);
    const std::vector<float> heard = Engine::AudioOutput::RenderLoopback(Rate / 2);
    double peak = 0;
    for (size_t i = 2 * size_t(Rate / 10); i < heard.size(); ++i) peak = std::max(peak, double(std::fabs(heard[i])));
    return peak;
  }

  /// A sound of the game, played as the game plays its one-shots.
  static void Ring() { Audio::PlayOneShot(AudioGroupType::SE, nullptr, AudioSetting::Ins().CashFx, 1); }

  Testing::TestEngine engine;
  const Desktop::Java::StandInScope javaSide;
};

TEST_F(GameSoundTest, TheSwitchesSilenceWhatTheyNameAtOnce) {
  Store(true, true);
  Play();
  ASSERT_TRUE(AudioSetting::Ins().BackBGM && AudioSetting::Ins().CashFx);
  const double music = Peak();
  EXPECT_GT(music, 0.01) << "the level's music is heard";

  SoundSwitches::FlipMusic();
  EXPECT_EQ(Peak(), 0) << "music off: the music is not heard";
  Ring();
  EXPECT_GT(Peak(), 0.01) << "music off leaves the game's sounds";

  SoundSwitches::FlipSound();
  Ring();
  EXPECT_EQ(Peak(), 0) << "sound off: silence";
  SoundSwitches::FlipMusic();
  EXPECT_EQ(Peak(), 0) << "music on under sound off stays silent";

  SoundSwitches::FlipSound();
  EXPECT_GT(Peak(), 0.01) << "both on again: the music is back";
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

// A start with the switches as an earlier run stored them (each test runs in a process of its own: one start each).
TEST_F(GameSoundTest, StoredMusicOffHoldsAtTheNextStart) {
  Store(true, false);
  Play();
  EXPECT_FALSE(SoundSwitches::MusicOn());
  EXPECT_EQ(Peak(), 0) << "the level's music stays silent";
  Ring();
  EXPECT_GT(Peak(), 0.01) << "the game's sounds are heard";
}

TEST_F(GameSoundTest, StoredSoundOffHoldsAtTheNextStart) {
  Store(false, true);
  Play();
  EXPECT_FALSE(SoundSwitches::SoundOn());
  Ring();
  EXPECT_EQ(Peak(), 0) << "nothing is heard";
}

}  // namespace
