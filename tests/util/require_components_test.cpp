/*
 * Checks the two component marks a type can carry: one demands every listed kind on an object, the
 * other is content with one and can return it. The tests add a Camera and then a Light to the same
 * object and query after each step.
 */
#include "util/require_components.h"

#include <gtest/gtest.h>

#include "core/any.h"
#include "core/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"

namespace Zyn::Util {
namespace {

struct Plain {
  REFLECT(Plain);
};
void Describe(Core::TypeBuilder<Plain>& type) { type.Name("RequirePlain", "Tests"); }

struct Needy {
  REFLECT(Needy);
};
// The two lists name the same kinds in opposite order. With Light first in the one-of list, the
// result changes once a Light joins the Camera.
void Describe(Core::TypeBuilder<Needy>& type) {
  type.Name("RequireNeedy", "Tests")
      .Mark(RequireComponents{{&Core::Type::Of<Engine::Camera>(), &Core::Type::Of<Engine::Light>()}})
      .Mark(RequireOneOfComponents{{&Core::Type::Of<Engine::Light>(), &Core::Type::Of<Engine::Camera>()}});
}

TEST(RequireComponents, ChecksTheListedKindsOfAnObject) {
  ::Testing::TestEngine engine;
  Engine::SceneObject& object = Engine::SceneObject::Create("Object");
  const Core::Type& needy = Core::Type::Of<Needy>();
  EXPECT_FALSE(RequireComponents::Check(needy, object));
  // With no listed component present, Find gives null.
  EXPECT_EQ(RequireOneOfComponents::Find(needy, object), nullptr);

  Engine::Camera& camera = object.AddComponent<Engine::Camera>();
  EXPECT_FALSE(RequireComponents::Check(needy, object));
  EXPECT_EQ(RequireOneOfComponents::Find(needy, object), &camera);
  Engine::Light& light = object.AddComponent<Engine::Light>();
  EXPECT_TRUE(RequireComponents::Check(needy, object));
  EXPECT_EQ(RequireOneOfComponents::Find(needy, object), &light) << "the list's order wins";
  EXPECT_TRUE(RequireOneOfComponents::Check(needy, object));

  // A class without the marks asks for nothing.
  EXPECT_TRUE(RequireComponents::Check(Core::Type::Of<Plain>(), object));
  // With no list there is nothing to find, so this check fails where the one above, having nothing
  // to miss, succeeds.
  EXPECT_FALSE(RequireOneOfComponents::Check(Core::Type::Of<Plain>(), object));
}

}  // namespace
}  // namespace Zyn::Util
