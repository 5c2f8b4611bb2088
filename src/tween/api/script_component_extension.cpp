/*
 * Turns each lookup of tween players or their animations into one walk over the components of the
 * given component's object, with or without its descendants. The public functions only choose the
 * walk and the condition: an identifier is wrapped in a predicate, and a null predicate stands for
 * no condition. Players fetches the candidates, then First, All or Animations filters them in the
 * order they came. A lookup for a single animation finds a player first and then takes its
 * animation. Nothing is cached, so each call searches afresh, and the returned pointers own
 * nothing.
 */
#include "tween/api/script_component_extension.h"

#include "engine/scene/scene_object.h"

namespace Zyn::Movrakit::ScriptComponentExtension {

namespace {

std::vector<MovraPlayer*> Players(const Engine::Component& component, bool children) {
  const Engine::SceneObject& object = component.Owner();
  return children ? object.GetComponentsInChildren<MovraPlayer>() : object.GetComponents<MovraPlayer>();
}

// Captures a copy of the identifier, so the predicate does not depend on the caller's argument
// staying alive. It dereferences the player's Animation, which must therefore be set on each
// player it is asked about.
PlayerPredicate Named(const std::optional<std::string>& identifier) {
  return [identifier](MovraPlayer& player) { return player.Animation->Identifier == identifier; };
}

// Returns at the first match, so the predicate does not run on later players, though the whole
// candidate list has been built by then.
MovraPlayer* First(const Engine::Component& component, bool children, const PlayerPredicate& predicate) {
  for (MovraPlayer* player : Players(component, children)) {
    // An empty std::function throws when called, so it is tested first and lets the player
    // through.
    if (!predicate || predicate(*player)) return player;
  }
  return nullptr;
}

std::vector<MovraPlayer*> All(const Engine::Component& component, bool children, const PlayerPredicate& predicate) {
  std::vector<MovraPlayer*> found;
  for (MovraPlayer* player : Players(component, children)) {
    if (!predicate || predicate(*player)) found.push_back(player);
  }
  return found;
}

// Tests the animation rather than its player, hence a loop of its own instead of a pass over the
// result of All. Each matching player adds one entry, and each visited player must have an
// animation, even without a predicate.
std::vector<TweenAnimation*> Animations(const Engine::Component& component, bool children,
                                        const AnimationPredicate& predicate) {
  std::vector<TweenAnimation*> found;
  for (MovraPlayer* player : Players(component, children)) {
    TweenAnimation& animation = *player->Animation;
    if (!predicate || predicate(animation)) found.push_back(&animation);
  }
  return found;
}

// Passes a failed player search on as null, so the single-animation lookups need no check of their
// own.
TweenAnimation* AnimationOf(MovraPlayer* player) { return player ? player->Animation.get() : nullptr; }

AnimationPredicate NamedAnimation(const std::optional<std::string>& identifier) {
  return [identifier](TweenAnimation& animation) { return animation.Identifier == identifier; };
}

}  // namespace

MovraPlayer* GetTweenAnimation(const Engine::Component& c) { return First(c, false, nullptr); }
MovraPlayer* GetTweenAnimationInChildren(const Engine::Component& c) { return First(c, true, nullptr); }
MovraPlayer* GetTweenAnimation(const Engine::Component& c, const std::optional<std::string>& identifier) {
  return First(c, false, Named(identifier));
}
MovraPlayer* GetTweenAnimationInChildren(const Engine::Component& c, const std::optional<std::string>& identifier) {
  return First(c, true, Named(identifier));
}
std::vector<MovraPlayer*> GetTweenAnimations(const Engine::Component& c) { return All(c, false, nullptr); }
std::vector<MovraPlayer*> GetTweenAnimationsInChildren(const Engine::Component& c) { return All(c, true, nullptr); }
std::vector<MovraPlayer*> GetTweenAnimations(const Engine::Component& c, const std::optional<std::string>& identifier) {
  // The wrapped identifier is a PlayerPredicate, so this call picks the predicate overload and
  // does not come back here.
  return GetTweenAnimations(c, Named(identifier));
}
std::vector<MovraPlayer*> GetTweenAnimationsInChildren(const Engine::Component& c,
                                                       const std::optional<std::string>& identifier) {
  return GetTweenAnimationsInChildren(c, Named(identifier));
}
std::vector<MovraPlayer*> GetTweenAnimations(const Engine::Component& c, const PlayerPredicate& predicate) {
  return All(c, false, predicate);
}
std::vector<MovraPlayer*> GetTweenAnimationsInChildren(const Engine::Component& c, const PlayerPredicate& predicate) {
  return All(c, true, predicate);
}
// An exact match for a literal nullptr, which wins over the overloads that would have to convert
// it to a predicate first.
std::vector<MovraPlayer*> GetTweenAnimations(const Engine::Component& c, std::nullptr_t) {
  return All(c, false, nullptr);
}
std::vector<MovraPlayer*> GetTweenAnimationsInChildren(const Engine::Component& c, std::nullptr_t) {
  return All(c, true, nullptr);
}

TweenAnimation* GetTweenData(const Engine::Component& c) { return AnimationOf(GetTweenAnimation(c)); }
TweenAnimation* GetTweenDataInChildren(const Engine::Component& c) {
  return AnimationOf(GetTweenAnimationInChildren(c));
}
TweenAnimation* GetTweenData(const Engine::Component& c, const std::optional<std::string>& identifier) {
  return AnimationOf(GetTweenAnimation(c, identifier));
}
TweenAnimation* GetTweenDataInChildren(const Engine::Component& c, const std::optional<std::string>& identifier) {
  return AnimationOf(GetTweenAnimationInChildren(c, identifier));
}
std::vector<TweenAnimation*> GetTweenDatas(const Engine::Component& c) { return Animations(c, false, nullptr); }
std::vector<TweenAnimation*> GetTweenDatasInChildren(const Engine::Component& c) {
  return Animations(c, true, nullptr);
}
std::vector<TweenAnimation*> GetTweenDatas(const Engine::Component& c, const std::optional<std::string>& identifier) {
  // NamedAnimation, not Named: the condition here receives the animation itself.
  return GetTweenDatas(c, NamedAnimation(identifier));
}
std::vector<TweenAnimation*> GetTweenDatasInChildren(const Engine::Component& c,
                                                     const std::optional<std::string>& identifier) {
  return GetTweenDatasInChildren(c, NamedAnimation(identifier));
}
std::vector<TweenAnimation*> GetTweenDatas(const Engine::Component& c, const AnimationPredicate& predicate) {
  return Animations(c, false, predicate);
}
std::vector<TweenAnimation*> GetTweenDatasInChildren(const Engine::Component& c, const AnimationPredicate& predicate) {
  return Animations(c, true, predicate);
}
std::vector<TweenAnimation*> GetTweenDatas(const Engine::Component& c, std::nullptr_t) {
  return Animations(c, false, nullptr);
}
std::vector<TweenAnimation*> GetTweenDatasInChildren(const Engine::Component& c, std::nullptr_t) {
  return Animations(c, true, nullptr);
}

}  // namespace Zyn::Movrakit::ScriptComponentExtension
