/*
 * Plays the tweeners for Text and TextMeshLabel and checks what the labels show. The first test
 * samples a table of cases halfway, with one label of each kind shared by its rows. The other two
 * call SetValue, PreSample, RestoreObject and Reset directly, to follow the state a tweener keeps
 * between calls: the recorded text, the stored progress or number, and the rich text switch.
 */
#include "tween/text/text_tweeners.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"
#include "tween/library/sample_cases.h"
#include "tween/text/movra_text.h"

namespace Zyn::Movrakit {
namespace {

using namespace Engine;

// Content tweens replace text from the front: halfway from abcd to wxyz, the first two new
// characters are followed by the first two old ones, giving wxab. In the same way ab to yz gives
// ya.
TEST(TextTweeners, EveryRowWritesItsOwnProperty) {
  ::Testing::TestEngine engine;
  Text& text = SceneObject::Create("label").AddComponent<Text>();
  TextMeshLabel& mesh = SceneObject::Create("mesh").AddComponent<TextMeshLabel>();
  // The three channels differ, and the mesh label has them in reverse, so the alpha rows would
  // notice a channel being changed or taken from the wrong label.
  text.SetColor(Color{0.2f, 0.4f, 0.6f, 1});
  mesh.SetColor(Color{0.6f, 0.4f, 0.2f, 1});
  const Color black{0, 0, 0, 0}, grey{0.5f, 0.5f, 0.5f, 0.5f};
  const std::vector<Testing::SampleCase> cases = {
      {"alpha keeps rgb", [&]() -> Tweener& { return Movra::Alpha(text, 0.f, 0.5f, 1); },
       [&] {
         EXPECT_EQ(text.Color(), (Color{0.2f, 0.4f, 0.6f, 0.25f}));
       }},
      {"colour", [&]() -> Tweener& { return Movra::Color(text, black, Color::white, 1); },
       [&] { EXPECT_EQ(text.Color(), grey); }},
      {"content", [&]() -> Tweener& { return Movra::TextContent(text, std::string("abcd"), std::string("wxyz"), 1); },
       [&] { EXPECT_EQ(text.GetText(), "wxab"); }},
      {"font size", [&]() -> Tweener& { return Movra::FontSize(text, 10, 20, 1); },
       [&] { EXPECT_EQ(text.FontSize(), 15); }},
      {"number", [&]() -> Tweener& { return Movra::FormatNumber(text, "{0:F1} pts", 0.f, 5.f, 1); },
       [&] { EXPECT_EQ(text.GetText(), "2.5 pts"); }},
      {"line spacing", [&]() -> Tweener& { return Movra::LineSpacing(text, 1.f, 2.f, 1); },
       [&] { EXPECT_FLOAT_EQ(text.LineSpacing(), 1.5f); }},
      {"typer",
       [&]() -> Tweener& {
         // The typer works on the text the label holds, and earlier rows have written to this
         // label, so the text is set just before the start. Half of six characters shows abc.
         text.SetText("abcdef");
         return Movra::TextTyper(text, 0.f, 1.f, 1, true);
       },
       [&] { EXPECT_EQ(text.GetText(), "abc"); }},
      {"mesh alpha keeps rgb", [&]() -> Tweener& { return MovraGlyma::Alpha(mesh, 0.f, 0.5f, 1); },
       [&] {
         EXPECT_EQ(mesh.Color(), (Color{0.6f, 0.4f, 0.2f, 0.25f}));
       }},
      {"mesh character spacing", [&]() -> Tweener& { return MovraGlyma::CharacterSpacing(mesh, 0.f, 4.f, 1); },
       [&] { EXPECT_FLOAT_EQ(mesh.CharacterSpacing(), 2); }},
      {"mesh colour", [&]() -> Tweener& { return MovraGlyma::Color(mesh, black, Color::white, 1); },
       [&] { EXPECT_EQ(mesh.Color(), grey); }},
      {"mesh content",
       [&]() -> Tweener& { return MovraGlyma::TextContent(mesh, std::string("ab"), std::string("yz"), 1); },
       [&] { EXPECT_EQ(mesh.GetText(), "ya"); }},
      {"mesh font size", [&]() -> Tweener& { return MovraGlyma::FontSize(mesh, 10.f, 11.f, 1); },
       [&] { EXPECT_FLOAT_EQ(mesh.FontSize(), 10.5f); }},
      {"mesh number", [&]() -> Tweener& { return MovraGlyma::FormatNumber(mesh, "{0:F2}", 0.f, 100.f, 1); },
       [&] { EXPECT_EQ(mesh.GetText(), "50.00"); }},
      {"mesh line spacing", [&]() -> Tweener& { return MovraGlyma::LineSpacing(mesh, 0.f, 6.f, 1); },
       [&] { EXPECT_FLOAT_EQ(mesh.LineSpacing(), 3); }},
      {"mesh paragraph spacing", [&]() -> Tweener& { return MovraGlyma::ParagraphSpacing(mesh, 0.f, 8.f, 1); },
       [&] { EXPECT_FLOAT_EQ(mesh.ParagraphSpacing(), 4); }},
      {"mesh typer",
       [&]() -> Tweener& {
         // Tags do not count as characters: half of the five letters is 2.5, which shows two, and
         // the closing tag is kept so the markup stays balanced.
         mesh.SetText("<b>hello</b>");
         return MovraGlyma::TextTyper(mesh, 0.f, 1.f, 1, true);
       },
       [&] { EXPECT_EQ(mesh.GetText(), "<b>he</b>"); }},
      {"mesh word spacing", [&]() -> Tweener& { return MovraGlyma::WordSpacing(mesh, 0.f, 10.f, 1); },
       [&] { EXPECT_FLOAT_EQ(mesh.WordSpacing(), 5); }},
  };
  Testing::RunSampleCases(engine, cases);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST(TextTweeners, TypersRecordWhenTheyStartAndResetWhatTheyHeld) {
  ::Testing::TestEngine engine;
  Text& text = SceneObject::Create("label").AddComponent<Text>();
  text.SetText("Hello there");
  TweenTextTyper& typer = TextExtension::TweenTextTyper(text, 1.f, 1);
  engine.Seconds(0.5);
  EXPECT_GT(text.GetText().size(), 0u);
  // The full text has 11 characters, so it must be partly shown at this point.
  EXPECT_LT(text.GetText().size(), 11u);
  // Brings the total to 1.1 seconds, past the one-second length.
  engine.Seconds(0.6);
  EXPECT_EQ(text.GetText(), "Hello there");
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();

  // Progress is limited to the range 0 to 1: 1.7 is stored as 1, and -0.2 shows no characters.
  typer.SetValue(1.7f);
  EXPECT_EQ(typer.StoredProgress, 1);
  typer.SetValue(-0.2f);
  EXPECT_EQ(text.GetText(), "");
  // Restoring puts back the recorded full text, so it has to come before Reset, which drops that
  // record.
  typer.RestoreObject();
  EXPECT_EQ(text.GetText(), "Hello there");
  typer.Reset();
  EXPECT_FALSE(typer.RecordText.has_value());
  EXPECT_EQ(typer.StoredProgress, 0);
}

TEST(TextTweeners, NumbersAndContentFollowTheirOwnRules) {
  ::Testing::TestEngine engine;
  Text& text = SceneObject::Create("label").AddComponent<Text>();
  TweenTextFormatNumber& number = Movra::FormatNumber(text, "{0:F2}", 3.f, 1);
  EXPECT_EQ(number.From, 0);  // the stored number, not the label
  number.SetValue(3.14159f);
  EXPECT_EQ(text.GetText(), "3.14");
  // A format without a placeholder is written as it is, and the number does not appear.
  number.SetFormat("no number");
  number.SetValue(2);
  EXPECT_EQ(text.GetText(), "no number");
  // Only one argument is supplied, at index 0, so index 1 cannot be filled and SetValue throws.
  number.SetFormat("{1}");
  EXPECT_THROW(number.SetValue(1), FormatError);
  number.Reset();
  EXPECT_EQ(number.Format, "{0:F2}");
  EXPECT_EQ(number.StoredNumber, 0);

  // The label's switch is on while the tweener is created with false, so the change in PreSample
  // can be seen.
  text.SetSupportRichText(true);
  TweenTextContent& content = Movra::TextContent(text, std::string("x"), 1, false);
  EXPECT_FALSE(content.RichText);
  content.PreSample();
  EXPECT_TRUE(content.RichText);  // the label's switch decides
  EXPECT_TRUE(MovraGlyma::TextTyper(SceneObject::Create("m").AddComponent<TextMeshLabel>(), 1.f, 3).RichText);
}

}  // namespace
}  // namespace Zyn::Movrakit
