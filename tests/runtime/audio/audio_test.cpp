/*
 * Tests the static Audio calls against a real mixer asset, from group volumes down to the agents
 * that play clips. The fixture creates the AudioManager and maps the six group types to mixer
 * groups, which the calls depend on. Audio then finds or builds a group for a type, and the group
 * finds or builds an agent for a target transform. Sound and fades advance only when the test
 * steps the engine, so checks on them follow a call to Seconds.
 */
#include "runtime/audio/audio.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/resources.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/register_ui_types.h"
#include "engine/ui/slider.h"
#include "runtime/audio/audio_manager.h"
#include "runtime/audio/audio_player.h"
#include "runtime/audio/audio_volume_slider.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"
#include "support/paths.h"

namespace Zyn::Media::Audio {
namespace {

constexpr AudioGroupType AllGroups[] = {AudioGroupType::Master, AudioGroupType::BGM, AudioGroupType::BGS,
                                        AudioGroupType::SE,     AudioGroupType::ME,  AudioGroupType::Voice};

class AudioTest : public testing::Test {
 protected:
  AudioTest() {
    Runtime::RegisterTypes();
    Resources::SetRoot(Testing::SourcePath("content"));
    mixer = Resources::Load<AudioMixer>("sounds/Mixer");
    SceneObject& object = SceneObject::Create("Audio");
    manager = &object.AddComponent<AudioManager>();
    manager->AudioMixer = mixer;
    // NameOf gives the mixer group's name here, and with "Volume" appended it names the mixer
    // parameter that Decibels reads. The content's mixer must use both spellings.
    for (AudioGroupType type : AllGroups) manager->GroupMaps.push_back({type, mixer->FindGroup(NameOf(type))});
  }

  // At 1000 samples a second, Clip(0.5f) is 500 samples. The fixture owns the clip and the
  // returned Ref does not keep it alive, which PlayingNothingFails relies on.
  Ref<AudioClip> Clip(float seconds) {
    clips.push_back(AudioClip::Create("clip", static_cast<int>(seconds * 1000), 1, 1000));
    return Ref<AudioClip>(clips.back().get());
  }
  float Decibels(AudioGroupType type) const {
    // Starts at 1, which no test expects as a level, so a failed read can't pass for a real one.
    float value = 1;
    EXPECT_TRUE(mixer->GetFloat(NameOf(type) + "Volume", value));
    return value;
  }
  static AudioAgent& Agent(IAudioAgent& agent) { return static_cast<AudioAgent&>(agent); }

  Testing::TestEngine engine;
  Ref<AudioMixer> mixer;
  AudioManager* manager = nullptr;
  std::vector<std::unique_ptr<AudioClip>> clips;
};

TEST_F(AudioTest, GroupVolumesReachTheMixerLinearInDecibels) {
  struct Case {
    float volume;
    float decibels;
    float reads;
  };
  // The volume is first held to 0..1, then mapped as 80 * volume - 80 decibels. So 0.25 gives -60,
  // 1.7 is cut to 1 and gives 0, and -1 is raised to 0 and gives -80.
  const Case cases[] = {{0.5f, -40, 0.5f}, {1, 0, 1}, {0, -80, 0}, {1.7f, 0, 1}, {-1, -80, 0}, {0.25f, -60, 0.25f}};
  for (AudioGroupType type : AllGroups) {
    for (const Case& c : cases) {
      SCOPED_TRACE(NameOf(type) + " at " + std::to_string(c.volume));
      Audio::SetVolume(type, c.volume);
      EXPECT_FLOAT_EQ(Decibels(type), c.decibels);
      EXPECT_FLOAT_EQ(Audio::GetVolume(type), c.reads);
      // A group at volume 0 counts as muted, however it got there.
      EXPECT_EQ(Audio::GetAudioGroup(type).Mute(), c.reads <= 0);
    }
  }
  // Without a group type the call acts on Master.
  Audio::SetVolume(0.5f);
  EXPECT_FLOAT_EQ(Decibels(AudioGroupType::Master), -40);
  EXPECT_FLOAT_EQ(Audio::GetVolume(), 0.5f);
}

TEST_F(AudioTest, UnmutingRestoresTheVolumeFromBeforeTheFirstMute) {
  IAudioGroup& group = Audio::GetAudioGroup(AudioGroupType::BGM);
  group.SetVolume(0.8f);
  group.SetMute(true);
  EXPECT_FLOAT_EQ(Decibels(AudioGroupType::BGM), -80);
  EXPECT_TRUE(group.Mute());
  // Muting again while the volume is already 0 must not save that 0 over the remembered 0.8, or
  // unmuting would stay silent.
  group.SetMute(true);
  group.SetMute(false);
  EXPECT_FLOAT_EQ(group.Volume(), 0.8f);
}

TEST_F(AudioTest, GroupsAndAgentsAreBuiltOnFirstUseAndBoundPerTarget) {
  EXPECT_FALSE(AudioManager::HasGroups());
  const Ref<AudioClip> clip = Clip(1);
  Audio::Play(clip);
  ASSERT_NE(Audio::BGM(), nullptr);
  for (AudioGroupType type : AllGroups) {
    auto& group = static_cast<AudioGroup&>(Audio::GetAudioGroup(type));
    EXPECT_EQ(group.Owner().name, "AudioGroup - " + NameOf(type));
    EXPECT_EQ(group.GetTransform().Parent(), &manager->GetTransform());
    EXPECT_EQ(group.AudioMixerGroup.Get(), mixer->FindGroup(NameOf(type)));
    EXPECT_EQ(Agent(Require(group.DefaultAudioAgent())).Owner().name, "AudioAgent - Default");
  }
  EXPECT_TRUE(Audio::BGM()->DefaultAudioAgent()->IsPlaying()) << "Play without a group is BGM";
  Audio::PlayOneShot(clip);
  EXPECT_TRUE(Audio::SE()->DefaultAudioAgent()->IsPlaying()) << "a one-shot without a group is SE";

  SceneObject& a = SceneObject::Create("CarA");
  SceneObject& b = SceneObject::Create("CarB");
  Audio::Play(AudioGroupType::SE, &a.GetTransform(), clip, true);
  // A second play for the same transform reuses its agent, so the count is 2: the default agent
  // and CarA's.
  Audio::Play(AudioGroupType::SE, &a.GetTransform(), clip, true);
  IAudioGroup& se = *Audio::SE();
  EXPECT_EQ(se.Count(), 2);
  IAudioAgent& agentA = se.GetAudioAgent(&a.GetTransform());
  EXPECT_EQ(Agent(agentA).Owner().name, "AudioAgent - CarA");
  EXPECT_FLOAT_EQ(agentA.SpatialBlend(), 1);
  TransformExtension::Play(b.GetTransform(), AudioGroupType::SE, clip, true);
  EXPECT_EQ(se.Count(), 3);

  TransformExtension::Stop(b.GetTransform(), AudioGroupType::SE);
  EXPECT_FALSE(se.GetAudioAgent(&b.GetTransform()).IsPlaying());
  EXPECT_TRUE(agentA.IsPlaying()) << "a transform's stop reaches only its own agent";
  Audio::Stop(AudioGroupType::SE);
  EXPECT_FALSE(agentA.IsPlaying());
  EXPECT_FALSE(se.DefaultAudioAgent()->IsPlaying());
  EXPECT_TRUE(Audio::BGM()->DefaultAudioAgent()->IsPlaying());
  Audio::Stop();
  EXPECT_FALSE(Audio::BGM()->DefaultAudioAgent()->IsPlaying());

  // A bound agent lets go when its target goes, and serves the next target.
  a.SetActive(false);
  // The agent releases its inactive target during a frame, so the count falls from 3 to 2 only
  // after this step.
  engine.Frames(1);
  EXPECT_EQ(se.Count(), 2);
  EXPECT_FALSE(Agent(agentA).Owner().ActiveSelf());
  SceneObject& c = SceneObject::Create("CarC");
  // Asking for the volume is enough to bind an agent to CarC. The released one is taken again
  // rather than a new one made, so the reference agentA stays usable and its object is renamed.
  EXPECT_FLOAT_EQ(TransformExtension::GetVolume(c.GetTransform(), AudioGroupType::SE), 1);
  EXPECT_EQ(&se.GetAudioAgent(&c.GetTransform()), &agentA);
  EXPECT_EQ(Agent(agentA).Owner().name, "AudioAgent - CarC");
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST_F(AudioTest, PlayingNothingFails) {
  try {
    Audio::Play(AudioGroupType::SE, "sounds/Missing");
    FAIL();
  } catch (const NullReferenceError& error) {
    EXPECT_STREQ(error.what(), "AudioAsset is NULL");
  }
  Ref<AudioClip> gone = Clip(1);
  // Destroys the clip while gone still refers to it. The Ref then reads as null, and playing it
  // fails like a missing asset.
  clips.clear();
  EXPECT_THROW(Audio::PlayOneShot(gone), NullReferenceError);
  DestroyImmediate(manager->Owner());
  EXPECT_THROW(Audio::GetAudioAgent(AudioGroupType::SE), NullReferenceError) << "the manager must outlive its use";
}

// Uses plain TEST instead of the fixture, whose constructor would create the manager.
TEST(AudioWithoutManager, EveryCallFails) {
  Testing::TestEngine engine;
  Runtime::RegisterTypes();
  EXPECT_THROW(Audio::SetVolume(1), NullReferenceError);
}

TEST_F(AudioTest, FadesRampTheVolumeAndAnInstantPlayUndoesAFadeOut) {
  const Ref<AudioClip> clip = Clip(10);
  IAudioAgent& agent = Audio::GetAudioAgent(AudioGroupType::SE);

  agent.SetVolume(0.6f);
  agent.Play(clip, true);
  EXPECT_FLOAT_EQ(agent.Volume(), 0.6f) << "an instant play keeps the volume";
  // A play with a fade starts near silence and climbs to 1, not back to the 0.6 set before.
  agent.Play(clip, true, 0.25f);
  EXPECT_LT(agent.Volume(), 0.2f);
  engine.Seconds(0.3);
  EXPECT_FLOAT_EQ(agent.Volume(), 1);

  agent.Stop(1);
  engine.Seconds(0.5);
  // Halfway through the fade-out the volume is below 1. An instant play cancels the fade and puts
  // back the volume from before it; the further second runs past the point where the fade would
  // have stopped the agent.
  agent.Play(true);
  EXPECT_FLOAT_EQ(agent.Volume(), 1) << "the volume from before the fade-out";
  engine.Seconds(1);
  EXPECT_TRUE(agent.IsPlaying()) << "the cancelled fade-out stops nothing";

  agent.Stop(1);
  engine.Seconds(0.5);
  // A play with a fade cancels the running fade-out too. 1.1 seconds covers its whole ramp.
  agent.Play(true, 1);
  engine.Seconds(1.1);
  EXPECT_TRUE(agent.IsPlaying());
  EXPECT_FLOAT_EQ(agent.Volume(), 1);

  agent.Stop(0.5f);
  engine.Seconds(0.6);
  EXPECT_FALSE(agent.IsPlaying());
  agent.Play(true);
  // Unlike a cancelled fade, a finished one leaves nothing to restore, so the agent plays but is
  // silent until its volume is set again.
  EXPECT_FLOAT_EQ(agent.Volume(), 0) << "after a finished fade-out the volume stays 0";

  agent.SetVolume(1);
  agent.Stop(2);
  Time::SetTimeScale(0);
  engine.Seconds(3);
  EXPECT_TRUE(agent.IsPlaying()) << "the fade waits for game time";
  Time::SetTimeScale(1);
  // Resume replaces the 2 second fade-out, which stood still at scale 0, with a ramp up to 1.
  Audio::Resume(AudioGroupType::SE, 1.5f);
  engine.Seconds(1.6);
  EXPECT_FLOAT_EQ(agent.Volume(), 1);
  EXPECT_FLOAT_EQ(agent.NormalizedTime(), agent.Time() / 10);
}

TEST_F(AudioTest, APlayerPlaysItsListOnceThroughInOrder) {
  SceneObject& object = SceneObject::Create("Jukebox");
  // Inactive while it is set up, because activating the object starts playback and the list must
  // be complete by then.
  object.SetActive(false);
  auto& player = object.AddComponent<AudioPlayer>();
  player.PlayMode = PlayModeType::Sequence;
  player.Loop = false;
  player.AudioClips = {Clip(0.5f), Clip(0.5f), Clip(0.5f)};
  object.SetActive(true);
  EXPECT_TRUE(player.IsPlaying);
  // A second Play during the first pass moves on to the next clip instead of starting a parallel
  // routine. CurrentClip reads one ahead of what sounds: the third clip while the second plays,
  // and nothing while the third plays.
  player.Play();
  EXPECT_EQ(player.CurrentClip(), player.AudioClips[2]);
  engine.Seconds(0.55);
  EXPECT_TRUE(player.IsPlaying);
  EXPECT_FALSE(player.CurrentClip()) << "one routine: the third clip";
  // The interrupted pass is finished; one whole pass follows.
  engine.Seconds(0.5);
  EXPECT_EQ(player.CurrentClip(), player.AudioClips[1]);
  // From the second Play on, five clips of 0.5 seconds sound: two left from the interrupted pass
  // and three of a whole one, 2.5 seconds in all. The player is thus still busy at 2.05 and done
  // at 2.55.
  engine.Seconds(1.0);
  EXPECT_TRUE(player.IsPlaying);
  engine.Seconds(0.5);
  EXPECT_FALSE(player.IsPlaying);

  player.AudioClips.clear();
  player.Play();
  EXPECT_FALSE(player.IsPlaying);
}

TEST_F(AudioTest, AVolumeSliderShowsAndSetsItsGroupsVolume) {
  RegisterUiTypes();
  Audio::SetVolume(AudioGroupType::SE, 0.3f);
  SceneObject& object = SceneObject::Create("Volume");
  object.SetActive(false);
  Slider& slider = object.AddComponent<Slider>();
  // The range 2..12 is 10 wide, so volume 0.3 shows as 2 + 0.3 * 10 = 5, and a slider value of 10
  // sets (10 - 2) / 10 = 0.8.
  slider.SetMinValue(2);
  slider.SetMaxValue(12);
  object.AddComponent<AudioVolumeSlider>().GroupType = AudioGroupType::SE;
  object.SetActive(true);
  EXPECT_FLOAT_EQ(slider.Value(), 5);
  slider.SetValue(10);
  EXPECT_FLOAT_EQ(Audio::GetVolume(AudioGroupType::SE), 0.8f);
  EXPECT_FLOAT_EQ(Audio::GetVolume(AudioGroupType::BGM), 1);
}

}  // namespace
}  // namespace Zyn::Media::Audio
