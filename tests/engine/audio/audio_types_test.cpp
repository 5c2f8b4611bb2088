/*
 * Checks the audio classes as the engine's type registry and content loader see them.
 * RegisterAudioTypes comes first in each test, since the lookups by name, the cloning and the
 * typed loads are tried on registered types. From there one test drives a source purely through
 * reflection, one clones an object and compares the copies, and one loads real content and then a
 * broken file.
 */
#include "engine/audio/audio_types.h"

#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "core/any.h"
#include "engine/assets/content_error.h"
#include "engine/assets/content_loader.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

TEST(AudioTypes, ComponentsAreMadeAndDrivenByName) {
  RegisterAudioTypes();
  AudioOutput::Open(AudioOutput::Mode::Silent);
  for (const char* name : {"Engine.AudioSource", "Engine.AudioListener"}) {
    const Type* type = Type::Find(name);
    // Asserted rather than expected, because the next line dereferences the pointer.
    ASSERT_NE(type, nullptr) << name;
    ASSERT_NE(ComponentClasses::Find(*type), nullptr) << name;
  }
  for (const char* name : {"Engine.AudioClip", "Engine.AudioMixer", "Engine.AudioMixerDescription"}) {
    EXPECT_NE(Type::Find(name), nullptr) << name;
  }

  // The short name finds the type as well as the one with the namespace in front.
  const Type& type = *Type::Find("AudioSource");
  SceneObject& object = SceneObject::Create("speaker");
  auto& source = static_cast<AudioSource&>(object.AddComponent(type));
  const auto clip = Testing::MakeClip(100, [](int) { return 0.5f; });
  // Values cross reflection inside an Any holding the member's own type, here a Ref to the clip
  // and not a bare pointer. clip and isPlaying are reached as properties, loop as a field.
  type.FindProperty("clip")->SetValue(&source, Any(Ref<AudioClip>(clip.get())));
  type.FindField("loop")->SetValue(&source, Any(true));
  type.FindMethod("Play")->Invoke(&source, {});
  EXPECT_TRUE(type.FindProperty("isPlaying")->GetValue(&source).Get<bool>());
  EXPECT_EQ(source.Clip().Get(), clip.get());
}

TEST(AudioTypes, ClonedSourcesShareClipAndGroup) {
  RegisterAudioTypes();
  AudioOutput::Open(AudioOutput::Mode::Silent);
  const auto mixer = Testing::SixGroupMixer();
  const auto clip = Testing::MakeClip(100, [](int) { return 0.5f; });
  SceneObject& object = SceneObject::Create("speaker");
  AudioSource& source = object.AddComponent<AudioSource>();
  source.SetClip(clip.get());
  source.volume = 0.25f;
  source.loop = true;
  source.outputAudioMixerGroup = mixer->FindGroup("BGM");

  const AudioSource& copy = *Instantiate(object).GetComponent<AudioSource>();
  // Same address, so the clone refers to the clip and does not duplicate it; the mixer group below
  // is compared the same way.
  EXPECT_EQ(copy.Clip().Get(), clip.get());
  EXPECT_EQ(copy.volume, 0.25f);
  EXPECT_TRUE(copy.loop);
  EXPECT_EQ(copy.outputAudioMixerGroup.Get(), mixer->FindGroup("BGM"));
  EXPECT_TRUE(copy.IsPlaying());  // it plays on awake
}

TEST(AudioTypes, ContentGivesClipsAndTheMixer) {
  Testing::TestEngine engine;
  RegisterAudioTypes();
  Resources::SetRoot(Testing::SourcePath("content"));

  const Ref<AudioClip> coin = Resources::Load<AudioClip>("sounds/Coin");
  ASSERT_TRUE(coin);
  EXPECT_EQ(coin->name, "Coin");
  EXPECT_EQ(coin->Frequency(), 44100);
  // Loading the same path again gives the same clip, not a second one.
  EXPECT_EQ(Resources::Load<AudioClip>("sounds/Coin"), coin);

  const Ref<AudioMixer> mixer = Resources::Load<AudioMixer>("sounds/Mixer");
  ASSERT_TRUE(mixer);
  std::vector<std::string> paths;
  for (const AudioMixerGroup* group : mixer->Groups()) {
    paths.push_back(group->Path());
    // Starts at 1 so that the 0 read below can only have come from GetFloat.
    float volume = 1;
    EXPECT_TRUE(mixer->GetFloat(group->Name() + "Volume", volume)) << group->Name();
    EXPECT_EQ(volume, 0);
  }
  EXPECT_EQ(paths,
            (std::vector<std::string>{"Master", "Master/BGM", "Master/BGS", "Master/SE", "Master/ME", "Master/Voice"}));

  Testing::TemporaryFolder folder;
  // The file has neither a format nor a data chunk, so the loader has nothing to build a clip
  // from.
  folder.Write("sounds/Broken.wav", "RIFF\x04\0\0\0WAVE");
  Resources::SetRoot(folder.Path());
  // A try block instead of EXPECT_THROW, because the error's file name is checked too: it is
  // relative to the root and carries the extension that the load left out.
  try {
    Resources::Load<AudioClip>("sounds/Broken");
    ADD_FAILURE() << "a broken file loaded";
  } catch (const ContentError& error) {
    EXPECT_EQ(error.File(), "sounds/Broken.wav");
  }
}

}  // namespace
}  // namespace Engine
