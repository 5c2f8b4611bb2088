/*
 * Writes small models, icons, pictures and YAML assets to a temporary folder, points Resources at
 * it and loads them back by path without an extension. The class asked for decides which file a
 * path means, so one path can give both a sprite and its texture. SetRoot must come before the
 * first Load, and the folder must outlive the loads, since they read from it.
 */
#include "engine/render/render_types.h"

#include <gtest/gtest.h>

#include "engine/assets/content_error.h"
#include "engine/assets/resources.h"
#include "engine/render/image_codec.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

TEST(RenderTypes, LoadModelsIconsAndImagesByPathAndNamesComponents) {
  Testing::TestEngine engine;
  RegisterRenderTypes();
  Testing::TemporaryFolder content;
  content.Write("Models/Crate.model", "color wood\nrbox size 1 1 1 radius 0.1\n");
  content.Write("Models/Broken.model", "box size 1\n");
  content.Write("Icons/Coin.svg", "<svg viewBox='0 0 2 2'><circle cx='1' cy='1' r='1' fill='gold'/></svg>");
  Texture dot(2, 1);
  dot.SetPixel32(0, 0, {255, 0, 0, 255});
  // The picture is encoded by the engine's own codec, so the red pixel read back below has passed
  // through both encoder and decoder.
  const std::vector<uint8_t> png = EncodePng(dot);
  content.Write("Images/Dot.png", std::string(png.begin(), png.end()));
  Resources::SetRoot(content.Path());

  Ref<Mesh> crate = Resources::Load<Mesh>("Models/Crate");
  ASSERT_TRUE(crate.IsAlive());
  EXPECT_EQ(crate->name, "Crate");
  // A plain box has 6 faces of 2 triangles, 12 in all; the rounded edges must add more.
  EXPECT_GT(crate->TriangleCount(), 12);
  EXPECT_EQ(Resources::Load<Mesh>("Models/Crate"), crate);  // cached

  Ref<Texture> coin = Resources::Load<Texture>("Icons/Coin");
  ASSERT_TRUE(coin.IsAlive());
  EXPECT_EQ(coin->Width(), 256);
  // The view box of 2 units becomes 256 pixels, so pixel 128 is the circle's centre and must be
  // nearly opaque gold.
  EXPECT_GT(coin->GetPixel32(128, 128).a, 200);
  Ref<Texture> image = Resources::Load<Texture>("Images/Dot");
  ASSERT_TRUE(image.IsAlive());
  EXPECT_EQ(image->GetPixel32(0, 0).r, 255);
  EXPECT_FALSE(Resources::Load<Texture>("Images/Missing").IsAlive());

  try {
    Resources::Load<Mesh>("Models/Broken");
    ADD_FAILURE() << "a faulty model loaded";
  } catch (const ContentError& error) {
    // The error counts lines from 1: the faulty box is on the first line of the file.
    EXPECT_EQ(error.Line(), 1);
  }
  const Type* type = Type::Find("Engine.MeshRenderer");
  ASSERT_NE(type, nullptr);
  EXPECT_NE(ComponentClasses::Find(*type), nullptr);
}

TEST(RenderTypes, ContentNamesSpritesOfIconsAndMaterialProperties) {
  Testing::TestEngine engine;
  Testing::TemporaryFolder content;
  content.Write("UI/Round.svg",
                "<svg width='256' height='256'><rect width='256' height='256' rx='24' fill='#fff'/></svg>");
  content.Write("UI/Round.yaml", "class: Sprite\ntexture: UI/Round\nborder: [26, 26, 26, 26]\n");
  content.Write("UI/Half.yaml", "class: Sprite\ntexture: UI/Round\nrect: [0, 0, 128, 256]\npivot: [0, 0]\n");
  content.Write("Sea.yaml",
                "class: Material\nshader: Water\nfloats: {_WaveHeight: 0.2}\ncolors: {_ShoreColor: [1, 0.5, 0, 1]}\n");
  Resources::SetRoot(content.Path());

  // The sprite and its texture share a path; each load picks the file of its class.
  const Ref<Sprite> round = Resources::Load<Sprite>("UI/Round");
  ASSERT_TRUE(round);
  // Comparing pointers shows that the sprite uses the very texture a direct load returns, not a
  // second copy.
  EXPECT_EQ(round->Texture().Get(), Resources::Load<Texture>("UI/Round").Get());
  EXPECT_FLOAT_EQ(round->PixelRect().width, 256);
  EXPECT_FLOAT_EQ(round->border.x, 26);
  const Ref<Sprite> half = Resources::Load<Sprite>("UI/Half");
  ASSERT_TRUE(half);
  // The rect is 128 pixels wide and the size comes out as 1.28, so 100 pixels make one world unit.
  EXPECT_FLOAT_EQ(half->Size().x, 1.28f);
  EXPECT_EQ(half->Pivot(), Vector2(0, 0));

  const Ref<Material> sea = Resources::Load<Material>("Sea");
  ASSERT_TRUE(sea);
  EXPECT_FLOAT_EQ(sea->GetFloat("_WaveHeight"), 0.2f);
  EXPECT_EQ(sea->GetColor("_ShoreColor"), Color(1, 0.5f, 0, 1));
  EXPECT_EQ(sea->Floats().at("_WaveHeight"), 0.2f);
  EXPECT_EQ(sea->Colors().size(), 1u);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
}  // namespace Engine
