#pragma once

// Adds letter spacing to the text label on its object whenever its mesh is rebuilt, keeping the label's horizontal
// alignment: left-aligned text grows to the right, centred text from the middle of each line, right-aligned text
// to the left. `Spacing` is in the label's local units. A quad per character is assumed, line breaks included.

#include "engine/ui/mesh_effect.h"
#include "extensions/zyn.h"

namespace Zyn::UI {

class TextSpacing : public BaseMeshEffect {
 public:
  enum class HorizontalAligmentType : int32_t { Left = 0, Center = 1, Right = 2 };

  /// The stream vertices of one line: `characterCount` quads of six from `startVertexIndex`.
  class Line {
   public:
    Line(int startVertexIndex, int characterCount)
        : startVertexIndex_(startVertexIndex), vertexCount_(6 * characterCount) {}
    int StartVertexIndex() const { return startVertexIndex_; }
    int EndVertexIndex() const { return startVertexIndex_ + vertexCount_ - 1; }
    int VertexCount() const { return vertexCount_; }

   private:
    int startVertexIndex_;
    int vertexCount_;
  };

  float Spacing = 0;

  void ModifyMesh(VertexHelper& vh) override;

  REFLECT(TextSpacing);
};

}  // namespace Zyn::UI
