/*
 * Resolves each facade call to a group of the current audio manager and passes it on. Volume,
 * pause, resume and stop act on the group itself, while the play calls go one step further to an
 * agent of the group, chosen by the bind target. One-shots must also be admitted by a shared
 * budget before they reach the agent.
 */
#include "runtime/audio/audio.h"

#include "engine/assets/resources.h"
#include "engine/scene/time.h"
#include "runtime/audio/audio_manager.h"
#include "runtime/audio/one_shot_budget.h"

namespace Zyn::Media::Audio {
namespace {

// Looks the manager up on every call and keeps no reference, so a replaced manager is picked up by
// the next call.
IAudioGroup& GroupOf(AudioGroupType type) { return Require(AudioManager::Ins()).GetAudioGroup(type); }

}  // namespace

IAudioGroup* Audio::Master() { return Require(AudioManager::Ins()).Master; }
IAudioGroup* Audio::BGM() { return Require(AudioManager::Ins()).BGM; }
IAudioGroup* Audio::BGS() { return Require(AudioManager::Ins()).BGS; }
IAudioGroup* Audio::SE() { return Require(AudioManager::Ins()).SE; }
IAudioGroup* Audio::ME() { return Require(AudioManager::Ins()).ME; }
IAudioGroup* Audio::Voice() { return Require(AudioManager::Ins()).Voice; }

float Audio::GetVolume(AudioGroupType type) { return GroupOf(type).Volume(); }
void Audio::SetVolume(AudioGroupType type, float volume) { GroupOf(type).SetVolume(volume); }
IAudioGroup& Audio::GetAudioGroup(AudioGroupType groupType) { return GroupOf(groupType); }
IAudioAgent& Audio::GetAudioAgent(AudioGroupType groupType, Transform* target) {
  return GroupOf(groupType).GetAudioAgent(target);
}
Ref<AudioClip> Audio::GetAudioClip(std::string_view path) { return Resources::Load<AudioClip>(path); }

void Audio::PlayOneShot(AudioGroupType groupType, Transform* bindTarget, const Ref<AudioClip>& clip,
                        float volumeScale) {
  // The agent is fetched before the budget is asked, so a missing manager raises an error even for
  // a one-shot that would be left out. The budget is given unscaled time, which keeps its spacing
  // independent of the game's time scale.
  IAudioAgent& agent = GroupOf(groupType).GetAudioAgent(bindTarget);
  // A copy of a clip that has only just started, or that sounds too often already, is left out of the mix.
  if (const AudioClip* played = clip.Get();
      played && !OneShotBudget::Shared().Admit(played, played->Length(), Engine::Time::UnscaledTime()))
    return;
  // A null clip skips the budget and still arrives here.
  agent.PlayOneShot(clip, volumeScale);
}
void Audio::Play(AudioGroupType groupType, Transform* bindTarget, const Ref<AudioClip>& clip, bool loop,
                 float fadeInTime) {
  // Goes straight to the agent; the one-shot budget neither limits nor counts these plays.
  GroupOf(groupType).GetAudioAgent(bindTarget).Play(clip, loop, fadeInTime);
}
void Audio::Pause(AudioGroupType groupType, float fadeOutTime) { GroupOf(groupType).Pause(fadeOutTime); }
void Audio::Resume(AudioGroupType groupType, float fadeInTime) { GroupOf(groupType).Resume(fadeInTime); }
void Audio::Stop(AudioGroupType groupType, float fadeOutTime) { GroupOf(groupType).Stop(fadeOutTime); }

namespace TransformExtension {
IAudioAgent& GetAudioAgent(Transform& transform, AudioGroupType groupType) {
  // Passes the transform's address, so the target is never null and the group's default agent is
  // not used.
  return Audio::GetAudioAgent(groupType, &transform);
}
}  // namespace TransformExtension

}  // namespace Zyn::Media::Audio
