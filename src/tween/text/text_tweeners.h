#pragma once

// Property tweeners of text labels: UI text labels (`TweenText...`) and text-mesh labels (`TweenGlymaText...`, which
// add character, word and paragraph spacing and tween a float font size). The one-line classes come from
// text_tweeners.def and glyma_text_tweeners.def; here are those with behaviour of their own:
//
// - Content: the text kind over the label's text, taking its rich-text switch from the label when sampling starts.
// - Number: a stored number shown through `Format` (composite format, "{0:F2}" after Reset) in the current culture.
// - Typer: a stored progress, clamped to 0..1, showing that share of `RecordText`. The text is recorded by
//   `RecordObject`, or when sampling starts and none is held; `RestoreObject` puts it back.

#include <optional>
#include <string>

#include "engine/ui/text.h"
#include "engine/ui/text_mesh_label.h"
#include "tween/engine/tween_value_string.h"
#include "tween/library/bound_field.h"

namespace Zyn::Movrakit {

/// The label's own rich-text switch.
bool LabelRichText(const Engine::Text& label);
bool LabelRichText(const Engine::TextMeshLabel& label);

template <class Self, class Label>
class TextContentTweener : public Fluent<Self, TweenValueString, Label> {
 public:
  std::string Value() const override { return this->Target().GetText(); }
  void SetValue(const std::string& value) override { this->Target().SetText(value); }
  void PreSample() override;
  bool ShowRichText() const override { return false; }
  /// Replaced by the label's own switch when sampling starts.
  Self& SetRichText(bool richText) { return this->RichText = richText, this->self(); }
};

template <class Self, class Label>
class TextNumberTweener : public Fluent<Self, TweenValueFloat, Label> {
 public:
  std::string Format = "{0:F2}";
  float StoredNumber = 0;

  bool SupportSetCurrentValue() const override { return false; }
  float Value() const override { return StoredNumber; }
  /// FormatError for a format the composite rules reject.
  void SetValue(const float& value) override;
  Self& SetFormat(std::string format) { return Format = std::move(format), this->self(); }
  /// From 0, To 1, Format "{0:F2}", the number 0.
  void Reset() override;
};

template <class Self, class Label>
class TextTyperTweener : public Fluent<Self, TweenValueFloat, Label> {
 public:
  bool RichText = true;
  float StoredProgress = 0;
  std::optional<std::string> RecordText;

  float Value() const override { return StoredProgress; }
  void SetValue(const float& value) override;
  void PreSample() override;
  void RecordObject() override;
  void RestoreObject() override;
  Self& SetRichText(bool richText) { return RichText = richText, this->self(); }
  /// From 0, To 1, RichText on, progress 0, no text recorded.
  void Reset() override;
};

#define MOVRA_TEXT_TWEENER(Class, Base, Label)    \
  class Class final : public Base<Class, Label> { \
    REFLECT(Class);                               \
  };
MOVRA_TEXT_TWEENER(TweenTextContent, TextContentTweener, Engine::Text)
MOVRA_TEXT_TWEENER(TweenTextFormatNumber, TextNumberTweener, Engine::Text)
MOVRA_TEXT_TWEENER(TweenTextTyper, TextTyperTweener, Engine::Text)
MOVRA_TEXT_TWEENER(TweenGlymaTextContent, TextContentTweener, Engine::TextMeshLabel)
MOVRA_TEXT_TWEENER(TweenGlymaTextFormatNumber, TextNumberTweener, Engine::TextMeshLabel)
MOVRA_TEXT_TWEENER(TweenGlymaTextTyper, TextTyperTweener, Engine::TextMeshLabel)
#undef MOVRA_TEXT_TWEENER

#include "tween/library/tweener_rows_declare.h"

#include "tween/text/text_tweeners.def"

#include "tween/library/tweener_rows_declare.h"

#include "tween/text/glyma_text_tweeners.def"

}  // namespace Zyn::Movrakit
