#pragma once

// The text-mesh label: a label that lays its characters out into mesh buffers that code can read and change.
//
// Like Text it lays out rich text with Chinese line breaking (see "engine/ui/text_layout.h"), with a float font
// size, character, word, line and paragraph spacing (canvas units), auto sizing between fontSizeMin and fontSizeMax,
// a glyph outline of `outlineWidth` canvas units in `outlineColor` (drawn under the glyphs), links and a count of
// visible characters.
//
// `TextInfo()` holds one entry per character (spaces and line breaks included) and one mesh buffer whose capacity is
// the character count rounded up to a power of two (8 at least), four vertices per character at 4 x its index
// (lower left, upper left, upper right, lower right), unused quads empty. `ForceMeshUpdate()` refills the buffers
// from the layout (laying out again only when something changed); code may then move vertices and recolour them and
// call `UpdateVertexData()` or `UpdateGeometry()`, and what it wrote is drawn until the label changes again.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/maths/color32.h"
#include "core/maths/vector2.h"
#include "core/maths/vector3.h"
#include "core/type_builder.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/text_layout.h"

namespace Engine {

class Font;
class Camera;

struct TextCharacterInfo {
  char32_t character = 0;
  int index = 0;  // byte offset in the text
  bool isVisible = false;
  int vertexIndex = 0;
  int materialReferenceIndex = 0;  // the mesh buffer
  int lineNumber = 0;
  Vector3 bottomLeft;
  Vector3 topRight;
  Color32 color;
};

struct TextMeshInfo {
  std::vector<Vector3> vertices;
  std::vector<Color32> colors32;
  std::vector<Vector2> uvs0;
  int vertexCount = 0;  // 4 x the characters used
};

struct TextLinkInfo {
  std::string linkId;
  int linkTextfirstCharacterIndex = 0;
  int linkTextLength = 0;
  const std::string& GetLinkID() const { return linkId; }
};

struct TextInfo {
  int characterCount = 0;
  int lineCount = 0;
  int linkCount = 0;
  std::vector<TextCharacterInfo> characterInfo;
  std::vector<TextMeshInfo> meshInfo;
  std::vector<TextLinkInfo> linkInfo;
};

enum class TextOverflowMode : uint8_t { Overflow, Truncate };
REFLECT_ENUM(TextOverflowMode, Overflow, Truncate);

class TextMeshLabel : public Graphic, public ILayoutElement {
 public:
  TextMeshLabel();
  ~TextMeshLabel() override;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  std::shared_ptr<Engine::Font> Font() const;
  void SetFont(std::shared_ptr<Engine::Font> font);
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size);
  FontStyle GetFontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle style);
  float CharacterSpacing() const { return characterSpacing_; }
  void SetCharacterSpacing(float spacing);
  float WordSpacing() const { return wordSpacing_; }
  void SetWordSpacing(float spacing);
  float LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);
  float ParagraphSpacing() const { return paragraphSpacing_; }
  void SetParagraphSpacing(float spacing);
  bool RichText() const { return richText_; }
  void SetRichText(bool on);
  TextAnchor Alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment);
  bool EnableWordWrapping() const { return wrap_; }
  void SetEnableWordWrapping(bool on);
  TextOverflowMode OverflowMode() const { return overflow_; }
  void SetOverflowMode(TextOverflowMode mode);
  bool EnableAutoSizing() const { return autoSize_; }
  void SetEnableAutoSizing(bool on);
  float FontSizeMin() const { return fontSizeMin_; }
  void SetFontSizeMin(float size);
  float FontSizeMax() const { return fontSizeMax_; }
  void SetFontSizeMax(float size);
  float OutlineWidth() const { return outlineWidth_; }
  void SetOutlineWidth(float width);
  Core::Color OutlineColor() const { return outlineColor_; }
  void SetOutlineColor(const Core::Color& color);
  int MaxVisibleCharacters() const { return maxVisible_; }
  void SetMaxVisibleCharacters(int count);

  /// The characters and mesh buffers of the current layout (filled when needed).
  Engine::TextInfo& TextInfo();
  /// Refills the mesh buffers from the layout; with `forceTextReparsing` the text is laid out again.
  void ForceMeshUpdate(bool ignoreActive = false, bool forceTextReparsing = false);
  /// Draws the vertices and colours now in the buffers.
  void UpdateVertexData();
  void UpdateGeometry(int meshIndex = 0);
  /// The link under a screen point, as an index into TextInfo().linkInfo, or -1.
  int FindIntersectingLink(Vector2 screenPoint, const Camera* camera = nullptr);
  /// The font size in use (after auto sizing).
  float FontSizeUsed();

  float PreferredWidth() const override;
  float PreferredHeight() const override;
  float MinWidth() const override { return 0; }
  float MinHeight() const override { return 0; }
  float FlexibleWidth() const override { return -1; }
  float FlexibleHeight() const override { return -1; }
  const Texture* MainTexture() const override;

  REFLECT(TextMeshLabel);

 protected:
  void OnPopulateMesh(VertexHelper& mesh) override;
  bool IsStale() const override;
  void OnRectTransformDimensionsChange() override;

 private:
  TextLayoutSettings Settings(float width, float height, bool wrap) const;
  float PixelScale() const;
  void Changed();
  void LayOut();
  void Fill();

  std::string text_;
  std::shared_ptr<Engine::Font> font_;
  float fontSize_ = 36;
  FontStyle fontStyle_ = FontStyle::Normal;
  float characterSpacing_ = 0;
  float wordSpacing_ = 0;
  float lineSpacing_ = 0;
  float paragraphSpacing_ = 0;
  bool richText_ = true;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool wrap_ = true;
  TextOverflowMode overflow_ = TextOverflowMode::Overflow;
  bool autoSize_ = false;
  float fontSizeMin_ = 18;
  float fontSizeMax_ = 72;
  float outlineWidth_ = 0;
  Core::Color outlineColor_ = Core::Color::black;
  int maxVisible_ = 99999;

  TextLayout layout_;
  Engine::TextInfo info_;
  bool layoutValid_ = false;
  bool filled_ = false;
  uint64_t layoutRect_ = 0;
  float layoutScale_ = 0;
  // Preferred sizes, kept until the text or its settings change.
  struct Preferred {
    float scale = -1;
    float width = -1;
    float heightScale = -1;
    float heightWidth = -1;
    float height = -1;
  };
  mutable Preferred preferred_;
  Core::Color layoutColor_;
};

}  // namespace Engine
