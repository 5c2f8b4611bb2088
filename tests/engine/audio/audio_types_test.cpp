#include "engine/audio/audio_types.h"

#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "core/any.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

TEST(AudioTypes, ComponentsAreMadeAndDrivenByName) {
  RegisterAudioTypes();
  AudioOutput::Open(AudioOutput::Mode::Silent);
  for (const char* name : {"Engine.AudioSource", "Engine.AudioListener"}) {
    const Type* type = Type::Find(name);
    ASSERT_NE(type, nullptr) << name;
    ASSERT_NE(ComponentClasses::Find(*type), nullptr) << name;
  }
  for (const char* name : {"Engine.AudioClip", "Engine.AudioMixer", "Engine.AudioMixerDescription"}) {
    EXPECT_NE(Type::Find(name), nullptr) << name;
  }

  const Type& type = *Type::Find("AudioSource");
  SceneObject& object = SceneObject::Create("speaker");
  auto& source = static_cast<AudioSource&>(object.AddComponent(type));
  const auto clip = Testing::MakeClip(100, [](int) { return 0.5f; });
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
  EXPECT_EQ(copy.Clip().Get(), clip.get());
  EXPECT_EQ(copy.volume, 0.25f);
  EXPECT_TRUE(copy.loop);
  EXPECT_EQ(copy.outputAudioMixerGroup.Get(), mixer->FindGroup("BGM"));
  EXPECT_TRUE(copy.IsPlaying());  // it plays on awake
}

}  // namespace
}  // namespace Engine
