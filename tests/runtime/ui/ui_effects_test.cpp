/*
 * Checks the effects that change a label's or image's mesh, text or material: gradient, letter
 * spacing, bold, typewriter and grey. The fixture sets up a screen, a camera and a canvas, and
 * each test that needs an element adds it under that canvas. Mesh effects are checked by
 * rebuilding the graphic and then reading vertex positions, colours or counts. The typewriter is
 * checked by running frames and reading the label's text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/register_ui_types.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "runtime/runtime_types.h"
#include "runtime/ui/text_bold.h"
#include "runtime/ui/text_spacing.h"
#include "runtime/ui/type_writer_effect.h"
#include "runtime/ui/ui_gradient.h"
#include "runtime/ui/ui_grey.h"
#include "support/engine_fixture.h"

namespace Zyn::UI {
namespace {

class UIEffectsTest : public testing::Test {
 protected:
  UIEffectsTest() {
    // Both sets of types are registered before the first component is added.
    RegisterUiTypes();
    Runtime::RegisterTypes();
    engine.OpenScreen(270, 480);
    SceneObject::Create("Camera").AddComponent<Camera>();
    canvas = &UiTest::MakeCanvas();
  }

  SceneObject& Element(const std::string& name) {
    return UiTest::Element(name, &canvas->GetTransform(), {}, {900, 600});
  }

  /// The x of each character quad's first vertex.
  static std::vector<float> QuadXs(Text& label) {
    // Marked dirty first, so that Rebuild makes the mesh again with the present settings.
    label.SetVerticesDirty();
    label.Rebuild();
    std::vector<float> xs;
    const auto& vertices = label.Mesh().Vertices();
    // Each character has four vertices. Testing at + 3 avoids an unsigned wrap on an empty mesh
    // and leaves out a partial quad.
    for (size_t at = 0; at + 3 < vertices.size(); at += 4) xs.push_back(vertices[at].position.x);
    return xs;
  }

  Testing::TestEngine engine;
  SceneObject* canvas = nullptr;
};

TEST_F(UIEffectsTest, GradientColoursEachQuadAndBlends) {
  SceneObject& panel = Element("Panel");
  UiTest::AddImage(panel);
  auto& gradient = panel.AddComponent<UIGradient>();
  VertexHelper vh;
  const UIVertex corner = UIVertex::Simple({}, {255, 255, 255, 128}, {});
  const UIVertex quad[4] = {corner, corner, corner, corner};
  vh.AddUIVertexQuad(quad);
  gradient.ModifyMesh(vh);
  std::vector<UIVertex> stream;
  vh.GetUIVertexStream(stream);
  ASSERT_EQ(stream.size(), 6u);
  // The quad comes out as two triangles over corners 0, 1, 2 and 2, 3, 0. Corners 0 and 1 are
  // white, 2 and 3 black, and the alpha of 128 must stay as it was.
  const int white[6] = {1, 1, 0, 0, 0, 1};
  for (int at = 0; at < 6; ++at) {
    EXPECT_EQ(stream[at].color.r, white[at] ? 255 : 0) << at;
    EXPECT_EQ(stream[at].color.a, 128) << at;
  }

  struct Case {
    ColorBlendMode mode;
    Color expected;
  };
  const Color old{0.2f, 0.2f, 0.2f, 1};
  const Color given{0.5f, 0, 0, 0};
  // The blends cover alpha too: Multiply gives 1 * 0 = 0, while Additive and Minus keep 1. Minus
  // is not clamped, so red becomes 0.2 - 0.5 = -0.3, and only the change to Color32 below brings
  // it to 0.
  for (const Case& c :
       {Case{ColorBlendMode::Override, given}, Case{ColorBlendMode::Additive, {0.7f, 0.2f, 0.2f, 1}},
        Case{ColorBlendMode::Multiply, {0.1f, 0, 0, 0}}, Case{ColorBlendMode::Minus, {-0.3f, 0.2f, 0.2f, 1}}}) {
    const Color blended = UIGradient::BlendColor(old, given, c.mode);
    for (int channel = 0; channel < 4; ++channel) EXPECT_NEAR(blended[channel], c.expected[channel], 1e-6f);
  }
  EXPECT_EQ(static_cast<Color32>(UIGradient::BlendColor(old, given, ColorBlendMode::Minus)).r, 0);
}

TEST_F(UIEffectsTest, SpacingKeepsTheAlignment) {
  struct Case {
    const char* text;
    TextAnchor anchor;
    std::vector<float> offsets;  // per character, line breaks included
  };
  // With a spacing of 10, character n of a line moves by 10 * n less a shift for the alignment. In
  // the text with a break, the centred line abc shifts by half of two gaps, 10, and de by half of
  // one, 5. A text of a single line counts a gap for every character, so abc shifts by 15 when
  // centred and by 30 at the right.
  const Case cases[] = {
      {"abc\nde", TextAnchor::MiddleCenter, {-10, 0, 10, 20, -5, 5}},
      {"abc\nde", TextAnchor::UpperRight, {-20, -10, 0, 10, -10, 0}},
      {"abc\nde", TextAnchor::LowerLeft, {0, 10, 20, 30, 0, 10}},
      {"abc", TextAnchor::MiddleCenter, {-15, -5, 5}},
      {"abc", TextAnchor::MiddleRight, {-30, -20, -10}},
  };
  for (const Case& c : cases) {
    SceneObject& object = Element("Label");
    Text& label = UiTest::AddText(object, c.text, 40, c.anchor);
    auto& spacing = object.AddComponent<TextSpacing>();
    // Measured on the same label before the spacing is set, so the differences below come from the
    // spacing alone.
    const std::vector<float> plain = QuadXs(label);
    spacing.Spacing = 10;
    const std::vector<float> spaced = QuadXs(label);
    ASSERT_EQ(spaced.size(), c.offsets.size()) << c.text;
    for (size_t at = 0; at < spaced.size(); ++at) {
      EXPECT_NEAR(spaced[at] - plain[at], c.offsets[at], 1e-3f) << c.text << " character " << at;
    }
  }
}

TEST_F(UIEffectsTest, BoldDrawsTheTaggedCharactersAgain) {
  SceneObject& object = Element("Label");
  Text& label = UiTest::AddText(object, "");
  auto& bold = object.AddComponent<TextBold>();
  bold.SetText("<b>ab</b>cd");
  EXPECT_EQ(label.GetText(), "abcd") << "the text shows before the first rebuild";
  label.Rebuild();
  // These vertices come six to a quad: four characters give 24, and the two bold ones add 12.
  EXPECT_EQ(label.Mesh().Vertices().size(), 24u + 12u) << "two quads drawn again";

  bold.SetText("abcd");
  label.SetVerticesDirty();
  label.Rebuild();
  EXPECT_EQ(label.Mesh().Vertices().size(), 24u) << "a text without tags has nothing bold";

  SceneObject& plain = Element("Plain");
  Text& whole = UiTest::AddText(plain, "abcd");
  plain.AddComponent<TextBold>().Strength = 2;
  whole.Rebuild();
  // Strength is the number of extra copies, so 2 gives three times the vertices.
  EXPECT_EQ(whole.Mesh().Vertices().size(), 24u * 3) << "without SetText: the whole text, twice";
}

TEST_F(UIEffectsTest, TypeWriterRevealsAtItsPaceAndPausesAfterSentences) {
  struct Case {
    const char* text;
    float delayOnPeriod;
    float seconds;  // from the first frame to the last character
  };
  // Each character after the first takes 0.05 s, so 20 characters need 19 * 0.05 = 0.95 s. A
  // sentence mark adds the pause only when white space follows it, which leaves abc.efg and 1.5
  // without one. A run of marks pauses once: a... b takes 5 * 0.05 + 0.5 = 0.75 s.
  const Case cases[] = {
      {"abcdefghijklmnopqrst", 0, 0.95f},
      {"abc. efg", 0.5f, 0.85f},
      {"abc.efg", 0.5f, 0.30f},
      {"1.5 ab", 0.5f, 0.25f},
      {"a... b", 0.5f, 0.75f},
      {"a?\nb", 0.5f, 0.65f},
  };
  for (const Case& c : cases) {
    SceneObject& object = Element("Writer");
    Text& label = UiTest::AddText(object, c.text);
    // Switched off while the writer is added and set up, so that typing starts with these settings
    // when the object is switched on again.
    object.SetActive(false);
    auto& writer = object.AddComponent<TypeWriterEffect>();
    writer.DelayOnPeriod = c.delayOnPeriod;
    int finished = 0;
    writer.OnFinished = [&finished] { ++finished; };
    object.SetActive(true);
    engine.Frames();
    EXPECT_EQ(label.GetText(), std::string(c.text).substr(0, 1)) << c.text;
    int frames = 0;
    // The cap of 200 frames, over 3 seconds, ends the loop should the writer never finish.
    while (!finished && frames < 200) {
      engine.Frames();
      ++frames;
    }
    EXPECT_EQ(finished, 1) << c.text;
    EXPECT_NEAR(frames / 60.0, c.seconds, 0.02) << c.text;
    EXPECT_EQ(label.GetText(), c.text);
    EXPECT_FALSE(writer.IsActive());
    object.SetActive(false);
  }
}

TEST_F(UIEffectsTest, TypeWriterFadesPiecesInThroughColourTags) {
  // Only the low byte is kept: 300 - 256 = 44, which is 2C. Small values are padded to two digits.
  EXPECT_EQ(TypeWriterEffect::DecimalToHex8(300), "2C");
  EXPECT_EQ(TypeWriterEffect::DecimalToHex8(10), "0A");
  SceneObject& object = Element("Writer");
  Text& label = UiTest::AddText(object, "ab");
  label.SetColor({1, 0, 0, 1});
  object.SetActive(false);
  auto& writer = object.AddComponent<TypeWriterEffect>();
  writer.FadeInTime = 1;
  writer.KeepFullDimensions = true;
  object.SetActive(true);
  engine.Frames();
  // One frame of a one-second fade gives 255 / 60, about 4, hence alpha 04 in the label's red.
  // With full dimensions kept, the b still to come is already there but fully transparent, so the
  // text keeps its size.
  EXPECT_EQ(label.GetText(), "<color=#FF000004>a</color><color=#00000000>b</color>");
  // An alpha above 1 is held at FF.
  EXPECT_EQ(writer.EncodeAlpha("x", 2), "<color=#FF0000FF>x</color>");
  writer.Finish();
  EXPECT_EQ(label.GetText(), "ab");
}

TEST_F(UIEffectsTest, GreyMaterialSwapsInAndOut) {
  SceneObject& panel = Element("Panel");
  Image& image = UiTest::AddImage(panel);
  UIGrey::Init();
  const auto original = std::make_shared<Material>("UI/Default");
  UIGrey::SetGreyMaterial(image, true, original);
  EXPECT_TRUE(UIGrey::IsGrey(image));
  EXPECT_TRUE(image.IsGrey());
  // Switching grey off puts back the material passed in here.
  UIGrey::SetGreyMaterial(image, false, original);
  EXPECT_FALSE(UIGrey::IsGrey(image));
  EXPECT_EQ(image.Material(), original);
}

}  // namespace
}  // namespace Zyn::UI
