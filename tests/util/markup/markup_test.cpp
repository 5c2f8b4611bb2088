/*
 * Checks the rich text tags that the markup builders produce, from single colour values to nested
 * adapters. A builder gives an adapter holding an opening and a closing mark, or a single mark for
 * sprites, and Create applies a list of adapters to a text in order. The last test builds markup
 * on several threads at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "util/markup/markup_util.h"

namespace Zyn::UI::Markup {
namespace {

TEST(Markup, ColoursAsHexadecimalChannels) {
  EXPECT_EQ(MarkupUtil::ColorToMarkup({1, 1, 1, 1}), "#ffffffff");
  // Channels are cut, not rounded: 0.5 * 255 = 127.5 gives 7f.
  EXPECT_EQ(MarkupUtil::ColorToMarkup({0.5f, 0.5f, 0.5f, 1}), "#7f7f7fff");
  // A channel above 1 is not clamped. 2 * 255 = 510 is 1fe, which makes the colour one digit
  // longer.
  EXPECT_EQ(MarkupUtil::ColorToMarkup({2, 0, 0, 1}), "#1fe0000ff");
  EXPECT_EQ(MarkupUtil::Yellow.LeftMark(), "<color=#ffea04ff>");
  EXPECT_EQ(MarkupUtil::Clear.LeftMark(), "<color=#00000000>");
  EXPECT_EQ(MarkupExtension::ToMarkup("SDK", Color{1, 0, 0, 1}), "<color=#ff0000ff>SDK</color>");
}

TEST(Markup, BuildersClampWhereTheySay) {
  struct Case {
    MarkupAdapter adapter;
    const char* opening;
  };
  // The lower limit of a size depends on the format: 0 becomes 1 by default but stays 0 in pixels.
  // A format outside the enumeration adds no suffix, and alpha is held to at most 1 before it
  // becomes hexadecimal.
  const Case cases[] = {
      {MarkupUtil::Size(0), "<size=1>"},
      {MarkupUtil::Size(-4), "<size=1>"},
      {MarkupUtil::Size(0, SizeFormat::Pixels), "<size=0>"},
      {MarkupUtil::Size(3, SizeFormat::FontUnits), "<size=3em>"},
      {MarkupUtil::Width(3, static_cast<SizeFormat>(3)), "<width=3>"},
      {MarkupUtil::Alpha(1.5f), "<alpha=#ff>"},
      {MarkupUtil::Alpha(0.5f), "<alpha=#7f>"},
      {MarkupUtil::CharacterSpace(1.5f, SizeFormat::Percentages), "<cspace=1.5%>"},
      {MarkupUtil::Material(-2), "<material=0>"},
      {MarkupUtil::Link("id"), "<link=\"id\">"},
      {MarkupUtil::Quad("icon", -1, 1, 2, 3.5f, 4), "<quad name=icon size=0 x=1 y=2 width=3.5 height=4>"},
      {MarkupUtil::Mark({1, 1, 0, 0.5f}), "<mark=#ffff007f>"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.adapter.LeftMark(), c.opening);
  EXPECT_EQ(MarkupUtil::Mark({1, 1, 1, 1}).RightMark(), "</mark>");
  EXPECT_EQ(MarkupUtil::Sprite(3, Color{0, 0, 0, 1}).SingleMark(), "<sprite=3 color=#000000ff>");
  EXPECT_EQ(MarkupUtil::Sprite("hero").SingleMark(), "<sprite= name=hero>");
}

TEST(Markup, AdaptersNestFromTheInsideOut) {
  EXPECT_EQ(MarkupUtil::Create("x", {MarkupUtil::Green, MarkupUtil::Bold, MarkupUtil::Size(15)}),
            "<size=15><b><color=#00ff00ff>x</color></b></size>");
  // A sprite replaces the text it is applied to, including marks added before it. Adapters that
  // come later in the list still wrap it, as the next case shows.
  EXPECT_EQ(MarkupUtil::Create("abc", {MarkupUtil::Bold, MarkupUtil::Sprite(3)}), "<sprite=3>");
  EXPECT_EQ(MarkupUtil::Create("abc", {MarkupUtil::Sprite(3), MarkupUtil::Bold}), "<b><sprite=3></b>");
  EXPECT_EQ(MarkupUtil::Create("abc", {}), "abc");
  EXPECT_EQ(MarkupUtil::Italic.ToString({}), "<i></i>");
}

TEST(MarkupThread, AnyThreadMayBuildMarkup) {
  std::vector<std::thread> builders;
  // The vector has its full size before the threads start, so each thread writes its own element
  // and nothing is reallocated.
  std::vector<std::string> results(8);
  for (int t = 0; t < 8; ++t) {
    // The index is captured by value because the loop goes on changing it while the thread runs.
    builders.emplace_back([t, &results] {
      for (int i = 0; i < 200; ++i)
        results[size_t(t)] = MarkupUtil::Create("n", {MarkupUtil::Color({1, 0, 0, 1}), MarkupUtil::Size(t + 1)});
    });
  }
  // Joining must come before the results are read, and before the vector is destroyed, since
  // destroying a joinable thread ends the program.
  for (std::thread& builder : builders) builder.join();
  for (int t = 0; t < 8; ++t) {
    EXPECT_EQ(results[size_t(t)], "<size=" + std::to_string(t + 1) + "><color=#ff0000ff>n</color></size>");
  }
}

}  // namespace
}  // namespace Zyn::UI::Markup
