#pragma once

// A text label: the text laid out in its rectangle (see "engine/ui/text_layout.h" for rich text and line breaking).
//
// Its mesh holds one quad of four vertices per character, in text order (tags aside), spaces and line breaks as
// empty quads; mesh effects on the object can move and recolour them. Setters mark the label dirty only when the
// value changes. As a layout element it reports its preferred width (the text on one line) and preferred height (the
// text wrapped to its current width). With best fit, the largest whole size from resizeTextMinSize to
// resizeTextMaxSize that fits the rectangle is used.

#include <memory>
#include <string>

#include "core/type_builder.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/text_layout.h"

namespace Engine {

class Font;

class Text : public Graphic, public ILayoutElement {
 public:
  Text();
  ~Text() override;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  /// The font, the default (Chinese) one when none is set.
  std::shared_ptr<Engine::Font> Font() const;
  void SetFont(std::shared_ptr<Engine::Font> font);
  int FontSize() const { return fontSize_; }
  void SetFontSize(int size);
  FontStyle GetFontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle style);
  float LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);
  bool SupportRichText() const { return richText_; }
  void SetSupportRichText(bool on);
  TextAnchor Alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment);
  HorizontalWrapMode HorizontalOverflow() const { return horizontal_; }
  void SetHorizontalOverflow(HorizontalWrapMode mode);
  VerticalWrapMode VerticalOverflow() const { return vertical_; }
  void SetVerticalOverflow(VerticalWrapMode mode);
  bool ResizeTextForBestFit() const { return bestFit_; }
  void SetResizeTextForBestFit(bool on);
  int ResizeTextMinSize() const { return minSize_; }
  void SetResizeTextMinSize(int size);
  int ResizeTextMaxSize() const { return maxSize_; }
  void SetResizeTextMaxSize(int size);

  float PreferredWidth() const override;
  float PreferredHeight() const override;
  float MinWidth() const override { return 0; }
  float MinHeight() const override { return 0; }
  float FlexibleWidth() const override { return -1; }
  float FlexibleHeight() const override { return -1; }

  /// The layout of the current text in the current rectangle (made when needed).
  const TextLayout& Layout() const;
  /// The id of the link under a screen point, or an empty text.
  std::string FindLinkAt(Vector2 screenPoint) const;
  const Texture* MainTexture() const override;

  REFLECT(Text);

 protected:
  void OnPopulateMesh(VertexHelper& mesh) override;
  bool IsStale() const override;
  void OnRectTransformDimensionsChange() override;

 private:
  TextLayoutSettings Settings(float width, float height, bool wrap) const;
  float PixelScale() const;
  void Changed();

  std::string text_;
  std::shared_ptr<Engine::Font> font_;
  int fontSize_ = 14;
  FontStyle fontStyle_ = FontStyle::Normal;
  float lineSpacing_ = 1;
  bool richText_ = true;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontal_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode vertical_ = VerticalWrapMode::Truncate;
  bool bestFit_ = false;
  int minSize_ = 10;
  int maxSize_ = 40;
  mutable TextLayout layout_;
  mutable bool layoutValid_ = false;
  mutable uint64_t layoutRect_ = 0;
  mutable float layoutScale_ = 0;
  // Preferred sizes, kept until the text or its settings change.
  struct Preferred {
    float scale = -1;
    float width = -1;
    float heightScale = -1;
    float heightWidth = -1;
    float height = -1;
  };
  mutable Preferred preferred_;
  mutable Core::Color layoutColor_;
};

}  // namespace Engine
