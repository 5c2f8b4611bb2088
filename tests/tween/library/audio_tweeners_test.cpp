/*
 * Checks the tweeners for audio sources and for the exposed parameters of a mixer. The table test
 * samples one tweener per row and compares the half-way value on the source or mixer. Mixer
 * volumes are tweened on a 0..1 scale that maps linearly to -80..0 dB, and a group's volume is
 * found under the group's name followed by "Volume".
 */
#include "tween/library/audio_tweeners.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"
#include "tween/api/movra_audio.h"
#include "tween/library/sample_cases.h"

namespace Zyn::Movrakit {
namespace {

using namespace Engine;

struct Mixer {
  AudioMixer mixer;
  Mixer() {
    AudioMixerGroup& music = mixer.AddGroup("Music", mixer.Master());
    // The volume tweeners depend on this naming: group "Music" is reached through "MusicVolume",
    // so an exposed name that differs would not be found.
    mixer.ExposeVolume("MasterVolume", mixer.Master());
    mixer.ExposeVolume("MusicVolume", music);
    mixer.ExposeParameter("Cutoff", 22000);
  }
  float Get(const char* name) const {
    float value = -1;
    mixer.GetFloat(name, value);
    return value;
  }
};

TEST(AudioTweeners, EveryRowWritesItsOwnProperty) {
  ::Testing::TestEngine engine;
  AudioSource& source = SceneObject::Create("speaker").AddComponent<AudioSource>();
  Mixer m;
  const std::vector<Testing::SampleCase> cases = {
      {"volume", [&]() -> Tweener& { return Movra::Volume(source, 0.f, 0.5f, 1); },
       [&] { EXPECT_FLOAT_EQ(source.volume, 0.25f); }},
      {"pitch", [&]() -> Tweener& { return Movra::Pitch(source, 1.f, 2.f, 1); },
       [&] { EXPECT_FLOAT_EQ(source.pitch, 1.5f); }},
      {"stereo pan", [&]() -> Tweener& { return Movra::StereoPan(source, -1.f, 0.f, 1); },
       [&] { EXPECT_FLOAT_EQ(source.panStereo, -0.5f); }},
      {"spatial blend", [&]() -> Tweener& { return Movra::SpatialBlend(source, 0.f, 0.2f, 1); },
       [&] { EXPECT_FLOAT_EQ(source.spatialBlend, 0.1f); }},
      {"reverb zone mix", [&]() -> Tweener& { return Movra::ReverbZoneMix(source, 0.f, 0.6f, 1); },
       [&] { EXPECT_FLOAT_EQ(source.reverbZoneMix, 0.3f); }},
      {"priority, whole", [&]() -> Tweener& { return Movra::Priority(source, 0, 11, 1); },
       [&] { EXPECT_TRUE(source.priority == 5 || source.priority == 6) << source.priority; }},
      {"master volume", [&]() -> Tweener& { return Movra::Volume(m.mixer, 0.f, 1.f, 1); },
       [&] { EXPECT_FLOAT_EQ(m.Get("MasterVolume"), -40); }},
      {"group volume", [&]() -> Tweener& { return Movra::Volume(m.mixer, "Music", 0.f, 0.5f, 1); },
       [&] {
         // Half-way to 0.5 is 0.25, and -80 + 80 * 0.25 gives -60 dB. The master keeps the -40 dB
         // of the row before it, which shows that the write reached the named group alone and that
         // the rows' order matters.
         EXPECT_FLOAT_EQ(m.Get("MusicVolume"), -60);
         EXPECT_FLOAT_EQ(m.Get("MasterVolume"), -40);
       }},
      {"property", [&]() -> Tweener& { return Movra::Property(m.mixer, "Cutoff", 500.f, 5000.f, 1); },
       [&] { EXPECT_FLOAT_EQ(m.Get("Cutoff"), 2750); }},
  };
  Testing::RunSampleCases(engine, cases);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST(AudioTweeners, MixerVolumeScaleAndShortcuts) {
  ::Testing::TestEngine engine;
  Mixer m;
  // Read back on the 0..1 scale, -20 dB is (-20 + 80) / 80 = 0.75, the start that the form without
  // a from value picks up.
  m.mixer.SetFloat("MusicVolume", -20);
  TweenAudioMixerVolume& music = AudioMixerExtension::TweenVolume(m.mixer, "Music", 1.f, 2);
  EXPECT_FLOAT_EQ(music.From, 0.75f);
  EXPECT_EQ(music.Group, "Music");
  // Values above 1 are cut before conversion, so 1.5 ends at 0 dB and not at +40.
  music.SetValue(1.5f);
  EXPECT_FLOAT_EQ(m.Get("MusicVolume"), 0);
  // Without a group argument the tweener addresses the master.
  EXPECT_EQ(Movra::Volume(m.mixer, 0.5f, 2).Group, "Master");
  music.SetGroup("Missing");
  EXPECT_FLOAT_EQ(music.Value(), 1);  // an unexposed volume reads as 0 dB

  AudioSource& source = SceneObject::Create("speaker").AddComponent<AudioSource>();
  TweenAudioSourceVolume& shortcut = AudioSourceExtension::TweenVolume(source, 0.f, 1);
  // The shortcut given just an end takes its start from the source, whose volume is still the
  // default 1.
  EXPECT_EQ(shortcut.From, 1);
  EXPECT_EQ(shortcut.To, 0);
  EXPECT_EQ(shortcut.Duration, 1);
  TweenAudioMixerProperty& property = AudioMixerExtension::TweenProperty(m.mixer, "Cutoff", 100.f, 1);
  EXPECT_EQ(property.From, 22000);
}

}  // namespace
}  // namespace Zyn::Movrakit
