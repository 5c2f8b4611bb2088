/*
 * Checks that physics components can be made and set up by name alone, and that layer names turn
 * into numbers and masks. RegisterPhysicsTypes runs before the lookups by name; properties are
 * then written through reflection and read back through the ordinary getters. The layer test
 * replaces the name table halfway, so its later checks rest on the new names.
 */
#include <gtest/gtest.h>

#include "engine/physics/layer_mask.h"
#include "engine/physics/register_physics_types.h"
#include "physics_fixture.h"

namespace Engine::Testing {
namespace {

TEST(Types, ComponentsAreMadeByNameAndSetThroughTheirProperties) {
  RegisterPhysicsTypes();
  SceneObject& object = MakeObject("made", Vector3::zero);
  for (const char* name : {"BoxCollider", "SphereCollider", "CapsuleCollider", "MeshCollider", "Rigidbody",
                           "BoxCollider2D", "CircleCollider2D", "PolygonCollider2D", "Rigidbody2D"}) {
    SCOPED_TRACE(name);
    const Type* type = Type::Find(name);
    ASSERT_NE(type, nullptr);
    const ComponentClass* info = ComponentClasses::Find(*type);
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->create, nullptr);
    EXPECT_EQ(&object.AddComponent(*type).GetType(), type);
  }
  // The base class is registered too, but has no create function, so it cannot be made by name.
  EXPECT_EQ(ComponentClasses::Find(*Type::Find("Collider"))->create, nullptr);

  auto* box = object.GetComponent<BoxCollider>();
  const Type& boxType = box->GetType();
  boxType.FindProperty("size")->SetValue(box, Any(Vector3{2, 4, 6}));
  boxType.FindProperty("isTrigger")->SetValue(box, Any(true));
  EXPECT_TRUE(box->IsTrigger());
  EXPECT_EQ(box->GetBounds().extents, (Vector3{1, 2, 3}));
  auto* body = object.GetComponent<Rigidbody>();
  const Type& bodyType = body->GetType();
  bodyType.FindProperty("isKinematic")->SetValue(body, Any(true));
  bodyType.FindProperty("constraints")->SetValue(body, Any(RigidbodyConstraints::FreezeRotation));
  // The suffix makes the boxed value a float rather than a double.
  bodyType.FindProperty("mass")->SetValue(body, Any(3.f));
  EXPECT_TRUE(body->IsKinematic());
  EXPECT_EQ(body->Constraints(), RigidbodyConstraints::FreezeRotation);
  EXPECT_EQ(body->Mass(), 3);
  EXPECT_EQ(Type::Of<RigidbodyConstraints>().EnumName(int64_t(RigidbodyConstraints::FreezeRotation)), "FreezeRotation");
}

TEST(Types, LayerNamesAndMasks) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
  EXPECT_EQ(LayerMask::NameToLayer("Rubbish"), -1);
  // An empty name finds no layer, even though unnamed layers such as 3 give back an empty name.
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
  EXPECT_EQ(LayerMask::LayerToName(2), "Ignore Raycast");
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  EXPECT_EQ(LayerMask::LayerToName(32), "");
  // Unknown names add no bit: layers 0 and 5 give 1 | 32.
  EXPECT_EQ(LayerMask::GetMask("Default", "UI", "Nothing").value, 1 | 32);

  std::array<std::string, 32> names;
  names[0] = "Default";
  names[8] = "Player";
  names[9] = "Rubbish";
  names[31] = "Last";
  LayerMask::SetLayerNames(names);
  EXPECT_EQ(LayerMask::NameToLayer("Rubbish"), 9);
  EXPECT_EQ(LayerMask::NameToLayer("Water"), -1);
  const LayerMask mask = LayerMask::GetMask("Player", "Last");
  // Layers 8 and 31 give 0x100 and 0x80000000; the top bit makes the int negative, and the mask
  // must keep it.
  EXPECT_EQ(mask.value, int(0x80000100u));
  // A mask passes for the plain integer and back.
  const int bits = mask;
  EXPECT_EQ(LayerMask(bits), mask);
}

}  // namespace
}  // namespace Engine::Testing
