/*
 * Draws glyphs again over themselves to make them look bolder. SetText records where the tags
 * stand in the tagged text and gives the label the plain text; ModifyMesh later turns those
 * positions into vertex ranges of the plain text's mesh and has ApplyShadowZeroAlloc add to each
 * range. Until SetText has been called, the whole mesh is treated as bold.
 */
#include "runtime/ui/text_bold.h"

#include <algorithm>
#include <cmath>

#include "core/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Zyn::UI {

namespace {

/// Character (code point) positions of every occurrence of `tag` in `text`.
std::vector<int> TagPositions(const std::string& text, std::string_view tag) {
  std::vector<int> found;
  int characters = 0;
  size_t counted = 0;
  for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + tag.size())) {
    // The count only moves forward, so the text is walked once; UTF-8 continuation bytes
    // (10xxxxxx) do not count as characters.
    for (; counted < at; ++counted) {
      if ((static_cast<unsigned char>(text[counted]) & 0xC0) != 0x80) ++characters;
    }
    found.push_back(characters);
  }
  return found;
}

std::string WithoutTags(std::string text) {
  for (std::string_view tag : {std::string_view("</b>"), std::string_view("<b>")}) {
    // Searches again from the same place, because erasing moves the rest of the text there.
    for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at)) text.erase(at, tag.size());
  }
  return text;
}

}  // namespace

Text* TextBold::TextComp() {
  if (!labelLookedUp_) {
    label_ = Owner().GetComponent<Text>();
    labelLookedUp_ = true;
  }
  return label_.Get();
}

Color32 TextBold::EffectColor() {
  Text* label = TextComp();
  return label ? static_cast<Color32>(label->Color()) : Color32{0, 0, 0, 255};
}

void TextBold::SetText(const std::string& text) {
  RichText = text;
  begins_ = TagPositions(RichText, "<b>");
  ends_ = TagPositions(RichText, "</b>");
  matched_ = true;
  // The label is looked up here too, so that the text shows before the first rebuild.
  if (Text* label = TextComp()) label->SetText(WithoutTags(text));
}

void TextBold::ModifyMesh(VertexHelper& vh) {
  if (!IsActive()) return;
  std::vector<UIVertex> list;
  vh.GetUIVertexStream(list);
  const Color32 color = EffectColor();
  if (!RichText.empty() && matched_) {
    for (size_t i = 0; i < begins_.size() && i < ends_.size(); ++i) {
      // Each earlier tag pair took 7 characters out of the shown text, and the 18 below is this
      // pair's opening tag, 3 characters of 6 vertices. "a<b>bc</b>d" has its tags at 1 and 6,
      // giving the range from 6 up to 18, which is b and c.
      const int shift = 7 * static_cast<int>(i);
      const int start = (begins_[i] - shift) * 6;
      const int end = (ends_[i] - shift) * 6 - 18;
      for (int pass = 0; pass < Strength; ++pass) ApplyShadowZeroAlloc(list, color, start, end, 0, 0);
    }
  } else {
    // Taken before the passes, which append to the list: with Strength 3, 6 vertices become 24,
    // not 48.
    const int count = static_cast<int>(list.size());
    for (int pass = 0; pass < Strength; ++pass) ApplyShadowZeroAlloc(list, color, 0, count, 0, 0);
  }
  vh.AddUIVertexTriangleStream(list);
}

void TextBold::ApplyShadowZeroAlloc(std::vector<UIVertex>& vertexes, Color32 color, int start, int end, float x,
                                    float y) const {
  start = std::max(start, 0);
  end = std::min(end, static_cast<int>(vertexes.size()));
  if (start >= end) return;
  vertexes.reserve(vertexes.size() + static_cast<size_t>(end - start));
  for (int i = start; i < end; ++i) {
    UIVertex vertex = vertexes[static_cast<size_t>(i)];
    vertexes.push_back(vertex);
    vertex.position.x += x;
    vertex.position.y += y;
    Color32 changed = color;
    // Integer arithmetic: alphas 200 and 128 give 100, which an Alpha of 0.5 then makes 50.
    const int alpha = color.a * vertex.color.a / 255;
    changed.a = static_cast<std::uint8_t>(static_cast<int>(std::trunc(Alpha * static_cast<float>(alpha))) & 0xFF);
    vertex.color = changed;
    vertexes[static_cast<size_t>(i)] = vertex;
  }
}

void Describe(TypeBuilder<TextBold>& type) {
  type.Name("TextBold", "Zyn.UI")
      .Module("Zyn")
      .Base<BaseMeshEffect>()
      .Field("Alpha", &TextBold::Alpha)
      .Field("Strength", &TextBold::Strength)
      .Field("RichText", &TextBold::RichText);
}

}  // namespace Zyn::UI
