/*
 * Ties a scene object and its animation together in both directions: the component owns the
 * animation through a shared pointer, and OnCreate gives the animation a link back. After that the
 * lifecycle calls only forward, and the animation's own settings decide what happens at each
 * moment.
 */
#include "tween/engine/movra_player.h"

#include "core/type_builder.h"

namespace Zyn::Movrakit {

MovraPlayer::MovraPlayer() : Animation(std::make_shared<TweenAnimation>()) {}

MovraPlayer::~MovraPlayer() = default;

void MovraPlayer::OnCreate() {
  // Both are set before Animation->OnCreate, which may start playing at once. DeSpawn reads the
  // mode to keep this animation out of the pool, and the link to find the object to destroy.
  Animation->TweenPlayer = this;
  Animation->ControlMode = TweenControlMode::Component;
  Animation->OnCreate();
}

void MovraPlayer::OnEnable() { Animation->OnActivate(); }

void MovraPlayer::OnStart() { Animation->OnFirstFrame(); }

void MovraPlayer::OnDisable() { Animation->OnDeactivate(); }

void MovraPlayer::Reset() { Animation->Reset(); }

void Describe(TypeBuilder<MovraPlayer>& type) {
  type.Name("MovraPlayer", "Zyn.Movrakit").Module("Zyn").Base<Behaviour>().Field("Animation", &MovraPlayer::Animation);
}

namespace TweenPlayerExtension {
namespace {
// A missing player and a missing animation both come out as null, so one test in each caller
// covers both.
TweenAnimation* AnimationOf(MovraPlayer* player) { return player ? player->Animation.get() : nullptr; }
}  // namespace

MovraPlayer* Play(MovraPlayer* player, bool forward) {
  if (TweenAnimation* animation = AnimationOf(player)) animation->Play(forward);
  return player;
}
MovraPlayer* Pause(MovraPlayer* player) {
  if (TweenAnimation* animation = AnimationOf(player)) animation->Pause();
  return player;
}
MovraPlayer* Resume(MovraPlayer* player) {
  if (TweenAnimation* animation = AnimationOf(player)) animation->Resume();
  return player;
}
MovraPlayer* Stop(MovraPlayer* player) {
  if (TweenAnimation* animation = AnimationOf(player)) animation->Stop();
  return player;
}
MovraPlayer* PlayForward(MovraPlayer* player) {
  if (TweenAnimation* animation = AnimationOf(player)) animation->PlayForward();
  return player;
}
MovraPlayer* PlayBackward(MovraPlayer* player) {
  if (TweenAnimation* animation = AnimationOf(player)) animation->PlayBackward();
  return player;
}
}  // namespace TweenPlayerExtension

}  // namespace Zyn::Movrakit
