/*
 * Checks how tween players are found through a scene object's transform: by identifier, by a
 * condition, and through its children. The one test builds up a single scene, from no players to
 * three on the root, then one on an active child and one on a deactivated child, so each
 * expectation depends on what was added before it.
 */
#include "tween/api/script_component_extension.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/engine_fixture.h"

namespace Zyn::Movrakit {
namespace {

using namespace ScriptComponentExtension;

MovraPlayer& Player(SceneObject& object, std::optional<std::string> identifier) {
  MovraPlayer& player = object.AddComponent<MovraPlayer>();
  player.Animation->Identifier = std::move(identifier);
  return player;
}

TEST(ScriptComponentExtension, FindsPlayersAndAnimationsByIdentifier) {
  ::Testing::TestEngine engine;
  SceneObject& object = SceneObject::Create("root");
  Engine::Transform& self = object.GetTransform();
  EXPECT_EQ(GetTweenAnimation(self), nullptr);
  EXPECT_EQ(GetTweenData(self), nullptr);
  EXPECT_TRUE(GetTweenDatas(self).empty());
  EXPECT_TRUE(GetTweenAnimationsInChildren(self, std::string("x")).empty());

  MovraPlayer& open = Player(object, "open");
  MovraPlayer& close = Player(object, "close");
  MovraPlayer& unnamed = Player(object, std::nullopt);
  // Without an identifier the first player added is the answer.
  EXPECT_EQ(GetTweenAnimation(self), &open);
  EXPECT_EQ(GetTweenData(self, std::string("close")), close.Animation.get());
  // A missing identifier is a value to search for: it finds the player that has none, while the
  // empty string below finds nothing.
  EXPECT_EQ(GetTweenAnimation(self, std::nullopt), &unnamed);
  EXPECT_EQ(GetTweenAnimation(self, std::string("")), nullptr);
  EXPECT_TRUE(GetTweenAnimations(self, std::string("jump")).empty());
  // A null condition filters nothing.
  EXPECT_EQ(GetTweenDatas(self, nullptr), GetTweenDatas(self));
  EXPECT_EQ(GetTweenDatas(self).size(), 3u);
  const auto named = GetTweenAnimations(self, [](MovraPlayer& p) { return p.Animation->Identifier.has_value(); });
  EXPECT_EQ(named, (std::vector<MovraPlayer*>{&open, &close}));

  SceneObject& child = SceneObject::Create("child");
  child.GetTransform().SetParent(&self, false);
  MovraPlayer& deep = Player(child, "open");
  SceneObject& hidden = SceneObject::Create("hidden");
  hidden.GetTransform().SetParent(&self, false);
  Player(hidden, "open");
  // Also named "open", so only its deactivation keeps it out of the result below.
  hidden.SetActive(false);
  EXPECT_EQ(GetTweenDatasInChildren(self, std::string("open")),
            (std::vector<TweenAnimation*>{open.Animation.get(), deep.Animation.get()}));
  // The search includes the object itself: this child has no children.
  EXPECT_EQ(GetTweenDataInChildren(child.GetTransform()), deep.Animation.get());
}

}  // namespace
}  // namespace Zyn::Movrakit
