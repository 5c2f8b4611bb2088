/*
 * Checks two families of material tweeners: those that write to a material directly, and those
 * that go through a renderer's slot. The slot family takes a material index, a property name and a
 * mode that decides whether a write goes to the slot's property block, to the shared material or
 * to the renderer's own instance. The tests read back both the place that should change and the
 * one that should not. They also cover slots without a renderer, values left from an earlier use,
 * and start values taken from the target.
 */
#include "tween/library/material_tweeners.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"
#include "tween/api/movra_materials.h"
#include "tween/library/sample_cases.h"

namespace Zyn::Movrakit {
namespace {

using Engine::Material;
using Engine::MaterialPropertyBlock;
using Engine::MeshRenderer;

// Two slots with separate materials let a test show which slot was written. The start and end
// materials differ in one float, 0 against 1, so the value found after a blend equals the blend
// factor.
struct Scene {
  std::shared_ptr<Material> a = std::make_shared<Material>();
  std::shared_ptr<Material> b = std::make_shared<Material>();
  std::shared_ptr<Material> start = std::make_shared<Material>();
  std::shared_ptr<Material> end = std::make_shared<Material>();
  MeshRenderer& renderer = SceneObject::Create("drawn").AddComponent<MeshRenderer>();
  Scene() {
    renderer.SetSharedMaterials({Ref<Material>(a.get()), Ref<Material>(b.get())});
    start->SetFloat("_Glossiness", 0);
    end->SetFloat("_Glossiness", 1);
  }
  // Copies the overrides of one slot into a fresh block, so a check sees what the renderer holds
  // and not the material's own values.
  MaterialPropertyBlock Block(int slot) const {
    MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block, slot);
    return block;
  }
};

TEST(MaterialTweeners, EveryRowWritesItsOwnProperty) {
  ::Testing::TestEngine engine;
  Scene s;
  Material& m = *s.a;
  // The alpha rows need a known colour here, since they change one channel and must carry the
  // other three along.
  m.SetColor("_Color", Color{0.2f, 0.4f, 0.6f, 1});
  const std::vector<Testing::SampleCase> cases = {
      {"material float", [&]() -> Tweener& { return Movra::Float(m, "_Wave", 2.f, 4.f, 1); },
       [&] { EXPECT_FLOAT_EQ(m.GetFloat("_Wave"), 3); }},
      {"material alpha keeps rgb", [&]() -> Tweener& { return Movra::Alpha(m, "_Color", 0.f, 0.5f, 1); },
       [&] {
         EXPECT_EQ(m.GetColor("_Color"), (Color{0.2f, 0.4f, 0.6f, 0.25f}));
       }},
      {"material colour",
       [&]() -> Tweener& {
         // The alpha channel is tweened along with the colour, so half-way gives 0.5 in all four
         // channels.
         return Movra::Color(m, "_Tint", Color{0, 0, 0, 0}, Color{1, 1, 1, 1}, 1);
       },
       [&] {
         EXPECT_EQ(m.GetColor("_Tint"), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
       }},
      {"material vector",
       [&]() -> Tweener& {
         return Movra::Vector4(m, "_V", Vector4{0, 0, 0, 0}, Vector4{2, 4, 6, 8}, 1);
       },
       [&] {
         EXPECT_EQ(m.GetVector("_V"), (Vector4{1, 2, 3, 4}));
       }},
      {"material offset",
       [&]() -> Tweener& {
         return Movra::Offset(m, "_MainTex", Vector2{0, 0}, Vector2{1, 2}, 1);
       },
       [&] {
         EXPECT_EQ(m.GetTextureOffset("_MainTex"), (Vector2{0.5f, 1}));
       }},
      {"material tiling",
       [&]() -> Tweener& {
         return Movra::Tilling(m, "_DetailTex", Vector2{1, 1}, Vector2{3, 5}, 1);
       },
       [&] {
         EXPECT_EQ(m.GetTextureScale("_DetailTex"), (Vector2{2, 3}));
       }},
      {"material blend", [&]() -> Tweener& { return Movra::Properties(m, 0.f, 1.f, *s.start, *s.end, 1); },
       [&] { EXPECT_FLOAT_EQ(m.GetFloat("_Glossiness"), 0.5f); }},
      {"slot float in a block", [&]() -> Tweener& { return Movra::Float(s.renderer, 1, "_Wave", 0.f, 2.f, 1); },
       [&] {
         // The override must appear in slot 1's block, while the material behind it must not even
         // gain the property.
         EXPECT_FLOAT_EQ(s.Block(1).GetFloat("_Wave"), 1);
         EXPECT_FALSE(s.b->HasProperty("_Wave"));
       }},
      {"slot alpha from the material's rgb",
       [&]() -> Tweener& { return Movra::Alpha(s.renderer, "_Color", 0.f, 1.f, 1); },
       [&] {
         // The slot has no colour override yet, so red, green and blue are taken from the material
         // and just the alpha, 0.5, comes from the tween.
         EXPECT_EQ(s.Block(0).GetColor("_Color"), (Color{0.2f, 0.4f, 0.6f, 0.5f}));
       }},
      {"slot colour",
       [&]() -> Tweener& {
         return Movra::Color(s.renderer, 1, "_Tint", Color{0, 0, 0, 0}, Color{1, 0, 0, 1}, 1);
       },
       [&] {
         EXPECT_EQ(s.Block(1).GetColor("_Tint"), (Color{0.5f, 0, 0, 0.5f}));
       }},
      {"slot vector",
       [&]() -> Tweener& {
         return Movra::Vector4(s.renderer, "_V", Vector4{0, 0, 0, 0}, Vector4{4, 4, 4, 4}, 1);
       },
       [&] {
         EXPECT_EQ(s.Block(0).GetVector("_V"), (Vector4{2, 2, 2, 2}));
       }},
      {"slot blend on the renderer's copy",
       [&]() -> Tweener& { return Movra::Properties(s.renderer, 1, *s.start, *s.end, 1); },
       [&] {
         // A blend rewrites a whole material, so it works on a copy belonging to the renderer; the
         // pointer comparison shows that the slot no longer uses the original.
         EXPECT_FLOAT_EQ(s.renderer.MaterialAt(1)->GetFloat("_Glossiness"), 0.5f);
         EXPECT_NE(s.renderer.MaterialAt(1), s.b.get());
       }},
  };
  Testing::RunSampleCases(engine, cases);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST(MaterialTweeners, APropertyBlockWriteKeepsTheSlotsOtherOverrides) {
  ::Testing::TestEngine engine;
  Scene s;
  MaterialPropertyBlock mine;
  mine.SetColor("_Color", Color::red);
  s.renderer.SetPropertyBlock(mine, 1);
  TweenMaterialPropertyFloat& tween = Movra::Float(s.renderer, 1, "_Wave", 0.f, 1.f, 1);
  // Makes the tweener read the renderer before the block changes, so that a block kept from this
  // first read would be out of date at the write.
  tween.SetFrom2Current();
  mine.SetFloat("_Other", 7);  // set after the tweener first saw the renderer
  s.renderer.SetPropertyBlock(mine, 1);
  // The write has to fetch the slot's present block, change one entry and put it back. Setting a
  // block that held just "_Wave" would erase the colour and "_Other".
  tween.SetValue(0.25f);
  EXPECT_EQ(s.Block(1).GetColor("_Color"), Color::red);
  EXPECT_FLOAT_EQ(s.Block(1).GetFloat("_Other"), 7);
  EXPECT_FLOAT_EQ(s.Block(1).GetFloat("_Wave"), 0.25f);
}

TEST(MaterialTweeners, ModesAndGuards) {
  ::Testing::TestEngine engine;
  Scene s;
  // A second renderer on the same material makes the reach of a shared write visible.
  MeshRenderer& other = SceneObject::Create("sharer").AddComponent<MeshRenderer>();
  other.SetSharedMaterial(Ref<Material>(s.a.get()));

  TweenMaterialPropertyFloat& fresh = Movra::CreateWithoutAnimation<TweenMaterialPropertyFloat>();
  fresh.SetTarget(s.renderer);
  fresh.SetPropertyName("_Wave");
  EXPECT_EQ(fresh.Value(), 0);  // index -1 after Reset
  // With index -1 no slot is chosen, so the write is dropped without creating a property block.
  fresh.SetValue(5);
  EXPECT_FALSE(s.renderer.HasPropertyBlock());

  fresh.SetMaterialIndex(0).SetMaterialMode(TweenMaterialMode::Shared).SetValue(3);
  EXPECT_FLOAT_EQ(s.a->GetFloat("_Wave"), 3);
  EXPECT_EQ(other.MaterialAt(0), s.a.get());  // the shared asset, seen by every user

  // Instance mode gives the renderer its own copy first: the copy takes 4 while the shared
  // material keeps the 3 written before.
  fresh.SetMaterialMode(TweenMaterialMode::Instance).SetValue(4);
  EXPECT_FLOAT_EQ(s.renderer.MaterialAt(0)->GetFloat("_Wave"), 4);
  EXPECT_FLOAT_EQ(s.a->GetFloat("_Wave"), 3);

  // The index is stored unchecked and fails at the write. Unlike -1, which means no slot, 5 is
  // past the two slots and throws.
  fresh.SetMaterialIndex(5);
  EXPECT_THROW(fresh.SetValue(1), IndexOutOfRangeError);

  TweenMaterialPropertyTexture& texture = Movra::CreateWithoutAnimation<TweenMaterialPropertyTexture>();
  EXPECT_EQ(texture.From, (Vector4{1, 1, 0, 0}));
  EXPECT_EQ(texture.To, (Vector4{1, 1, 1, 1}));

  TweenMaterialFloat& named = Movra::Float(*s.a, "_Wave", 1.f, 1);
  named.Reset();
  EXPECT_EQ(named.Property, "_Wave");  // the material group keeps its property through Reset
}

// Without a renderer (never set, right after Reset, or destroyed) the renderer group reads zero and writes nothing,
// with no error, even with a slot and a property that would work on a renderer.
TEST(MaterialTweeners, TheRendererGroupWithoutARendererIsInert) {
  ::Testing::TestEngine engine;
  // The two value parameters depend on T and cannot be deduced, so the calls below name the type
  // through operator(). The write value must differ from zero, or the check that the renderer is
  // read again would prove nothing.
  const auto inert = [&]<class T>(const char* name, typename T::ValueType zero, typename T::ValueType write) {
    // Built anew for each type, because the last step destroys the renderer's object.
    Scene s;
    T& fresh = Movra::CreateWithoutAnimation<T>();
    // Slot and property are both valid, so a missing renderer is the one thing left that can stop
    // the read.
    fresh.SetMaterialIndex(0).SetPropertyName("_V");
    EXPECT_EQ(fresh.Value(), zero) << name << " never given a renderer";
    EXPECT_NO_THROW(fresh.SetValue(write)) << name;
    T& used = Movra::CreateWithoutAnimation<T>();
    used.SetTarget(s.renderer);
    // Shared mode puts the value in the material itself, where it can be found again once the
    // renderer is set back.
    used.SetMaterialIndex(0).SetMaterialMode(TweenMaterialMode::Shared).SetPropertyName("_V");
    used.SetValue(write);
    // The cast gives the null a renderer type, so it is passed as a renderer pointer and not as a
    // bare nullptr.
    used.SetTarget(static_cast<Engine::Renderer*>(nullptr));
    EXPECT_EQ(used.Value(), zero) << name << " after its renderer was taken away";
    // Writes zero while no renderer is set. Had it reached the material, the read after the
    // renderer returns would be zero and fail.
    EXPECT_NO_THROW(used.SetValue(zero)) << name;
    used.SetTarget(s.renderer);
    EXPECT_NE(used.Value(), zero) << name << " reads its renderer again";
    // Destroys the owner at once while the tweener still refers to the renderer, so the next read
    // and write must notice that the target is gone.
    Engine::DestroyImmediate(s.renderer.Owner());
    EXPECT_EQ(used.Value(), zero) << name << " after its renderer was destroyed";
    EXPECT_NO_THROW(used.SetValue(write)) << name;
  };
  inert.operator()<TweenMaterialPropertyFloat>("float", 0.f, 0.5f);
  inert.operator()<TweenMaterialPropertyAlpha>("alpha", 0.f, 0.5f);
  inert.operator()<TweenMaterialPropertyColor>("colour", Color{0, 0, 0, 0}, Color{1, 0, 0, 1});
  inert.operator()<TweenMaterialPropertyVector4>("vector", Vector4{0, 0, 0, 0}, Vector4{1, 2, 3, 4});
  inert.operator()<TweenMaterialPropertyTexture>("texture", Vector4{0, 0, 0, 0}, Vector4{1, 1, 0.5f, 0.5f});
  // A reported error would count as a failure too, even though nothing was thrown.
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

// Reset clears each stored value, which the to-form would take as the start of the next use.
TEST(MaterialTweeners, ResetForgetsTheStoredBlend) {
  ::Testing::TestEngine engine;
  // Created without a target, so Value falls back to the stored value and exposes whatever Reset
  // leaves behind.
  TweenMaterial& blend = Movra::CreateWithoutAnimation<TweenMaterial>();
  blend.StoredValue = 0.75f;
  blend.Reset();
  EXPECT_EQ(blend.Value(), 0);
  TweenMaterialProperties& slot = Movra::CreateWithoutAnimation<TweenMaterialProperties>();
  slot.StoredValue = 0.75f;
  slot.Reset();
  EXPECT_EQ(slot.Value(), 0);
}

TEST(MaterialTweeners, GradientAndBlendFormsTakeNoStartFromTheTarget) {
  ::Testing::TestEngine engine;
  Scene s;
  auto gradient = std::make_shared<Gradient>();
  TweenMaterialColor& colour = Movra::Color(*s.a, "_Tint", gradient, 1);
  EXPECT_EQ(colour.ColorMode, ColorMode::Gradient);
  EXPECT_EQ(colour.Gradient, gradient);
  // A blend cannot be read back from a material as a single number, so the form with just an end
  // starts at 0.
  TweenMaterialProperties& blend = Movra::Properties(s.renderer, 0.5f, *s.start, *s.end, 1);
  EXPECT_EQ(blend.MaterialIndex, 0);
  EXPECT_EQ(blend.From, 0);
  EXPECT_EQ(blend.To, 0.5f);
  // Leaving out the index selects slot 0, and writes go to the property block unless another mode
  // is set.
  TweenMaterialPropertyFloat& slot = Movra::Float(s.renderer, "_Glossiness", 1.f, 1);
  EXPECT_EQ(slot.MaterialData.Index, 0);
  EXPECT_EQ(slot.MaterialData.Mode, TweenMaterialMode::Property);
  // A plain float does have a current value: with no override in the slot, the start comes from
  // the material in it.
  EXPECT_FLOAT_EQ(slot.From, s.a->GetFloat("_Glossiness"));
  EXPECT_EQ(&RendererExtension::TweenFloat(s.renderer, 1, "_Wave", 2.f, 1).Target(), &s.renderer);
}

}  // namespace
}  // namespace Zyn::Movrakit
