#pragma once

// Finds the tween players on a component's object (`GetTweenAnimation...`), or their animations (`GetTweenData...`),
// by the animation's `Identifier` or any condition. "InChildren" searches the object and its descendants, skipping
// inactive objects; results come in the order of that search. An identifier matches exactly: a missing one only
// missing ones, an empty one only empty ones. Every list is new; single results are null when nothing matches.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "tween/engine/movra_player.h"

namespace Zyn::Movrakit::ScriptComponentExtension {

using PlayerPredicate = std::function<bool(MovraPlayer&)>;
using AnimationPredicate = std::function<bool(TweenAnimation&)>;

MovraPlayer* GetTweenAnimation(const Engine::Component& component);
MovraPlayer* GetTweenAnimationInChildren(const Engine::Component& component);
MovraPlayer* GetTweenAnimation(const Engine::Component& component, const std::optional<std::string>& identifier);
MovraPlayer* GetTweenAnimationInChildren(const Engine::Component& component,
                                         const std::optional<std::string>& identifier);
std::vector<MovraPlayer*> GetTweenAnimations(const Engine::Component& component);
std::vector<MovraPlayer*> GetTweenAnimationsInChildren(const Engine::Component& component);
std::vector<MovraPlayer*> GetTweenAnimations(const Engine::Component& component,
                                             const std::optional<std::string>& identifier);
std::vector<MovraPlayer*> GetTweenAnimationsInChildren(const Engine::Component& component,
                                                       const std::optional<std::string>& identifier);
/// A null predicate keeps every player.
std::vector<MovraPlayer*> GetTweenAnimations(const Engine::Component& component, const PlayerPredicate& predicate);
std::vector<MovraPlayer*> GetTweenAnimationsInChildren(const Engine::Component& component,
                                                       const PlayerPredicate& predicate);
std::vector<MovraPlayer*> GetTweenAnimations(const Engine::Component& component, std::nullptr_t);
std::vector<MovraPlayer*> GetTweenAnimationsInChildren(const Engine::Component& component, std::nullptr_t);

TweenAnimation* GetTweenData(const Engine::Component& component);
TweenAnimation* GetTweenDataInChildren(const Engine::Component& component);
TweenAnimation* GetTweenData(const Engine::Component& component, const std::optional<std::string>& identifier);
TweenAnimation* GetTweenDataInChildren(const Engine::Component& component,
                                       const std::optional<std::string>& identifier);
std::vector<TweenAnimation*> GetTweenDatas(const Engine::Component& component);
std::vector<TweenAnimation*> GetTweenDatasInChildren(const Engine::Component& component);
std::vector<TweenAnimation*> GetTweenDatas(const Engine::Component& component,
                                           const std::optional<std::string>& identifier);
std::vector<TweenAnimation*> GetTweenDatasInChildren(const Engine::Component& component,
                                                     const std::optional<std::string>& identifier);
/// A null predicate keeps every animation.
std::vector<TweenAnimation*> GetTweenDatas(const Engine::Component& component, const AnimationPredicate& predicate);
std::vector<TweenAnimation*> GetTweenDatasInChildren(const Engine::Component& component,
                                                     const AnimationPredicate& predicate);
std::vector<TweenAnimation*> GetTweenDatas(const Engine::Component& component, std::nullptr_t);
std::vector<TweenAnimation*> GetTweenDatasInChildren(const Engine::Component& component, std::nullptr_t);

}  // namespace Zyn::Movrakit::ScriptComponentExtension
