/*
 * Spawns entities from a template through a render list and checks their places, their parent and
 * that despawning empties the list without logging an error.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "game/entity/entity_list_render.h"
#include "game/game_types.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"

namespace {

class Icon : public GameEntity {
 public:
  REFLECT(Icon);
};
void Describe(Core::TypeBuilder<Icon>& type) { type.Name("Icon", "Sample").Base<GameEntity>(); }

class IconRow : public EntityListRender<Icon> {
 public:
  // The place depends on the index alone, so item 2 belongs at {2, 0, 0}.
  EntityTransInfo GetTransInfo(int index) override { return {{float(index), 0, 0}, {}, {1, 1, 1}}; }
  REFLECT(IconRow);
};
void Describe(Core::TypeBuilder<IconRow>& type) { type.Name("IconRow", "Sample").Base<GameEntity>(); }

TEST(EntityListRender, InstancesAreLaidOutAgainAfterEverySpawnAndGiveBack) {
  Testing::TestEngine engine;
  Zyn::Runtime::RegisterTypes();
  RegisterGameTypes();
  Engine::SceneObject& source = Engine::SceneObject::Create("Icon");
  source.SetActive(false);
  Icon& icon = source.AddComponent<Icon>();
  Engine::SceneObject& anchor = Engine::SceneObject::Create("Anchor");
  anchor.GetTransform().SetPosition({0, 5, 0});
  IconRow& row = Engine::SceneObject::Create("Row").AddComponent<IconRow>();
  row.Template = Core::Ref<Icon>(&icon);
  row.RenderTrans = Core::Ref<Engine::Transform>(&anchor.GetTransform());

  int spawned = 0;
  EXPECT_EQ(row.Spawn(3, [&](Icon&) { ++spawned; }).size(), 3u);
  EXPECT_EQ(spawned, 3);
  // The anchor stands at {0, 5, 0}, yet the item's position has y 0: the place from GetTransInfo
  // is not shifted by the parent.
  EXPECT_EQ(row.InsList[2]->GetTransform().Position(), (Core::Vector3{2, 0, 0}));
  EXPECT_EQ(row.InsList[0]->GetTransform().Parent(), &anchor.GetTransform());
  // Asking for more than the 3 that exist takes them all, and the call on the list that is then
  // empty is harmless too.
  row.DeSpawn(5);
  EXPECT_TRUE(row.InsList.empty());
  row.DeSpawn();
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
