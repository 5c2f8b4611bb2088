/*
 * Moves characters sideways by a multiple of Spacing that depends on their place in the line.
 * ModifyMesh splits the label's text at line breaks, gives each line a run of vertices in the
 * triangle stream, and writes the moved corners back to the mesh. The runs rely on the quads
 * following the order of the text, with six stream vertices to a character.
 */
#include "runtime/ui/text_spacing.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"

namespace Zyn::UI {

namespace {

int CharacterCount(std::string_view text) {
  int count = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

TextSpacing::HorizontalAligmentType AlignmentOf(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::UpperLeft:
    case TextAnchor::MiddleLeft:
    case TextAnchor::LowerLeft: return TextSpacing::HorizontalAligmentType::Left;
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter: return TextSpacing::HorizontalAligmentType::Center;
    default: return TextSpacing::HorizontalAligmentType::Right;
  }
}

}  // namespace

void TextSpacing::ModifyMesh(VertexHelper& vh) {
  if (!IsActive() || vh.CurrentVertCount() == 0) return;
  const Text* label = Owner().GetComponent<Text>();
  if (!label) return;
  const HorizontalAligmentType alignment = AlignmentOf(label->Alignment());

  std::vector<UIVertex> list;
  vh.GetUIVertexStream(list);
  std::vector<int> lengths;
  const std::string& text = label->GetText();
  for (size_t from = 0;;) {
    const size_t at = text.find('\n', from);
    // Lengths are in characters, not bytes, as "é" is two bytes but one quad.
    lengths.push_back(CharacterCount(std::string_view(text).substr(from, at == std::string::npos ? at : at - from)));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  std::vector<Line> lines;
  for (size_t i = 0; i < lengths.size(); ++i) {
    // Runs include both ends, so the next starts one further: for "ab", a line break and "c" they
    // are 0 to 17 and 18 to 23.
    const int start = i == 0 ? 0 : lines.back().EndVertexIndex() + 1;
    // Every line but the last ends in a line break, which has a quad of its own.
    const bool last = i + 1 == lengths.size() && i > 0;
    lines.emplace_back(start, lengths[i] + (last ? 0 : 1));
  }

  const int count = static_cast<int>(list.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    const int q = lengths[i] + (lines.size() == 1 ? 1 : 0);
    for (int j = line.StartVertexIndex(); j <= line.EndVertexIndex() && j < count; ++j) {
      const int k = (j - line.StartVertexIndex()) / 6;
      float offset;
      switch (alignment) {
        case HorizontalAligmentType::Left: offset = Spacing * static_cast<float>(k); break;
        // In a text of several lines, a line of two characters moves them by -0.5 and 0.5 times
        // Spacing.
        case HorizontalAligmentType::Center:
          offset = Spacing * (static_cast<float>(k - q / 2) + (q % 2 == 0 ? 0.5f : 0.f));
          break;
        // The same line moves by -1 and 0 times Spacing here, so its last character stays put.
        default: offset = Spacing * static_cast<float>(k - q + 1); break;
      }
      UIVertex& vertex = list[static_cast<size_t>(j)];
      vertex.position.x += offset;
      // The stream repeats two corners of each quad; the other four are the quad's own vertices.
      const int corner = j % 6;
      // Stream vertex 10 is corner 4 of quad 1, so it writes mesh vertex 7. The list is a local
      // copy; only SetUIVertex changes the mesh.
      const int index = 4 * (j / 6) + (corner == 4 ? 3 : corner);
      if ((corner <= 2 || corner == 4) && index < vh.CurrentVertCount()) vh.SetUIVertex(vertex, index);
    }
  }
}

void Describe(TypeBuilder<TextSpacing>& type) {
  type.Name("TextSpacing", "Zyn.UI").Module("Zyn").Base<BaseMeshEffect>().Field("Spacing", &TextSpacing::Spacing);
}

}  // namespace Zyn::UI
