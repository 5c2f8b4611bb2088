/*
 * Checks the mixer's tree of groups and its named parameters. Several tests start from the shared
 * six-group mixer, write decibels through parameter names and read the effect on the groups;
 * others add groups, search by path or build mixers from descriptions. A parameter name that is
 * not known gives false, while bad values, taken names and faulty descriptions throw.
 */
#include "engine/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio_fixture.h"
#include "core/errors.h"
#include "engine/audio/audio_mixer_group.h"

namespace Engine {
namespace {

std::vector<std::string> Paths(const std::vector<AudioMixerGroup*>& groups) {
  std::vector<std::string> paths;
  for (const AudioMixerGroup* group : groups) paths.push_back(group->Path());
  return paths;
}

TEST(AudioMixer, GroupGainsMultiplyDownTheTree) {
  const auto mixer = Testing::SixGroupMixer();
  AudioMixerGroup& se = *mixer->FindGroup("SE");
  AudioMixerGroup& bgm = *mixer->FindGroup("BGM");
  EXPECT_EQ(se.Parent(), &mixer->Master());
  EXPECT_FLOAT_EQ(se.Gain(), 1);

  EXPECT_TRUE(mixer->SetFloat("MasterVolume", -20));
  EXPECT_TRUE(mixer->SetFloat("SEVolume", -6));
  // Decibels become a factor of 10^(dB/20): -20 gives 0.1 and -6 gives 0.501187, so SE ends near
  // 0.0501. BGM has no cut of its own and takes only the master's.
  EXPECT_NEAR(se.Gain(), 0.1 * 0.501187, 1e-6);
  EXPECT_NEAR(bgm.Gain(), 0.1, 1e-7);

  // The bottom of the range is silence, and writes stay within the range.
  EXPECT_TRUE(mixer->SetFloat("SEVolume", -200));
  float value = 1;
  EXPECT_TRUE(mixer->GetFloat("SEVolume", value));
  EXPECT_EQ(value, AudioMixerGroup::MinVolume);
  EXPECT_EQ(se.Gain(), 0);
  EXPECT_TRUE(mixer->SetFloat("SEVolume", 50));
  EXPECT_TRUE(mixer->GetFloat("SEVolume", value));
  EXPECT_EQ(value, AudioMixerGroup::MaxVolume);
  // NaN cannot be clamped to the range like -200 and 50 above, so it is refused.
  EXPECT_THROW(mixer->SetFloat("SEVolume", std::nanf("")), ArgumentError);

  EXPECT_TRUE(mixer->ClearFloat("SEVolume"));
  EXPECT_EQ(se.Volume(), 0);
}

TEST(AudioMixer, UnknownParametersChangeNothing) {
  const auto mixer = Testing::SixGroupMixer();
  float value = 7;
  // SE is a group but not a parameter, and names are case-sensitive, so sevolume misses too. The
  // value must still be 7 afterwards: a failed read leaves it alone.
  EXPECT_FALSE(mixer->GetFloat("SE", value));
  EXPECT_FALSE(mixer->SetFloat("sevolume", -10));
  EXPECT_FALSE(mixer->ClearFloat("Nothing"));
  EXPECT_EQ(value, 7);
  EXPECT_EQ(mixer->FindGroup("SE")->Volume(), 0);
}

TEST(AudioMixer, PlainParametersHoldTheirValue) {
  const auto mixer = Testing::SixGroupMixer();
  mixer->ExposeParameter("Cutoff", 500);
  // No group is attached, so 5000 is stored as given instead of being held to the volume range.
  EXPECT_TRUE(mixer->SetFloat("Cutoff", 5000));
  float value = 0;
  EXPECT_TRUE(mixer->GetFloat("Cutoff", value));
  EXPECT_EQ(value, 5000);
  EXPECT_EQ(mixer->ExposedParameters().back(), "Cutoff");
  EXPECT_THROW(mixer->ExposeParameter("Cutoff", 1), DuplicateKeyError);
  EXPECT_THROW(mixer->ExposeVolume("MasterVolume", mixer->Master()), DuplicateKeyError);
}

TEST(AudioMixer, FindsGroupsByWholeNamesOfTheirPaths) {
  const auto mixer = Testing::SixGroupMixer();
  mixer->AddGroup("Steps", *mixer->FindGroup("SE"));
  // Whole names must match side by side: E does not find SE, and Master/Steps fails because it
  // skips SE. A match brings in the groups below it.
  const struct {
    const char* subPath;
    std::vector<std::string> found;
  } cases[] = {
      {"SE", {"Master/SE", "Master/SE/Steps"}},
      {"Master/SE", {"Master/SE", "Master/SE/Steps"}},
      {"SE/Steps", {"Master/SE/Steps"}},
      {"E", {}},
      {"Master/Steps", {}},
      {"", Paths(mixer->Groups())},
  };
  for (const auto& c : cases) EXPECT_EQ(Paths(mixer->FindMatchingGroups(c.subPath)), c.found) << c.subPath;
  // Steps was added last but is listed right after its parent, since the order follows the tree.
  EXPECT_EQ(Paths(mixer->Groups()), (std::vector<std::string>{"Master", "Master/BGM", "Master/BGS", "Master/SE",
                                                              "Master/SE/Steps", "Master/ME", "Master/Voice"}));
}

TEST(AudioMixer, DescriptionsMustNameWhatTheyList) {
  using D = AudioMixerDescription;
  const struct {
    const char* what;
    D description;
  } cases[] = {
      {"no groups", D{{}, {}}},
      {"a parent listed later", D{{{"Master", "", 0}, {"SE", "Sound", 0}, {"Sound", "Master", 0}}, {}}},
      {"an unknown group", D{{{"Master", "", 0}}, {{"SEVolume", "SE", 0}}}},
      {"a parameter twice", D{{{"Master", "", 0}}, {{"Gain", "", 0}, {"Gain", "Master", 0}}}},
  };
  for (const auto& c : cases) EXPECT_THROW(AudioMixer::Create(c.description), ArgumentError) << c.what;

  const D layout{{{"Top", "", -6}, {"Music", "Top", -3}}, {{"Gain", "", 2}, {"MusicVolume", "Music", -3}}};
  const auto mixer = AudioMixer::Create(layout);
  EXPECT_EQ(mixer->Master().Name(), "Top");
  EXPECT_EQ(mixer->FindGroup("Music")->Volume(), -3);
  // Adding decibels is multiplying gains: -6 at Top and -3 at Music make -9.
  EXPECT_NEAR(mixer->FindGroup("Music")->Gain(), AudioMixerGroup::DecibelsToGain(-9), 1e-7);
  EXPECT_EQ(mixer->ExposedParameters(), (std::vector<std::string>{"Gain", "MusicVolume"}));
  EXPECT_EQ(mixer->Layout(), layout);

  // A layout that fails leaves the mixer as it was.
  EXPECT_THROW(mixer->SetLayout(cases[1].description), ArgumentError);
  EXPECT_EQ(mixer->Layout(), layout);
}

TEST(AudioMixer, GroupsOfAnotherMixerAreRefused) {
  const auto one = Testing::SixGroupMixer();
  AudioMixer other;
  // X is unused in other, so the refusal can only be due to the foreign group.
  EXPECT_THROW(other.AddGroup("X", one->Master()), ArgumentError);
  EXPECT_THROW(other.ExposeVolume("X", one->Master()), ArgumentError);
}

}  // namespace
}  // namespace Engine
