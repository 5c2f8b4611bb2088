#pragma once

// Thickens the text label on its object by drawing its glyphs again in the label's colour whenever its mesh is
// rebuilt: the whole text, or with `SetText` only what lay between "<b>" and "</b>". `Strength` is how many times
// the glyphs are drawn again and `Alpha` scales their alpha. The label shows the text without the tags; a quad per
// displayed character is assumed.

#include <string>
#include <vector>

#include "core/maths/color32.h"
#include "engine/ui/mesh_effect.h"
#include "engine/ui/text.h"
#include "extensions/zyn.h"

namespace Zyn::UI {

class TextBold : public BaseMeshEffect {
 public:
  float Alpha = 1;
  int Strength = 1;
  /// The text last given to `SetText`, tags included.
  std::string RichText;

  /// The label on the own object, looked up once.
  Text* TextComp();
  /// The label's colour, black without a label.
  Color32 EffectColor();
  /// Remembers `text` and where its bold tags are, and shows it on the label without the tags.
  void SetText(const std::string& text);

  void ModifyMesh(VertexHelper& vh) override;
  /// Appends copies of vertices [start, end) of `vertexes` and turns the originals `color` (alpha scaled by theirs
  /// and by `Alpha`), moved by (x, y); the copies, drawn later, cover them. The range is clipped to the list.
  void ApplyShadowZeroAlloc(std::vector<UIVertex>& vertexes, Color32 color, int start, int end, float x, float y) const;

  REFLECT(TextBold);

 private:
  Ref<Text> label_;
  bool labelLookedUp_ = false;
  // Character positions of the tags in RichText.
  std::vector<int> begins_;
  std::vector<int> ends_;
  bool matched_ = false;
};

}  // namespace Zyn::UI
