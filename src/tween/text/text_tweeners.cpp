/*
 * Turns sampled values into label text: a number goes through a format, a progress picks a share
 * of a recorded text, and both end in the label's SetText. The number and the progress are stored
 * beside the label, because Value() could not read them back from the text. PreSample settles what
 * SetValue relies on, the label's rich-text switch or the recorded text, so it has to run before
 * the first sample.
 */
#include "tween/text/text_tweeners.h"

#include <algorithm>

#include "core/text/composite_format.h"
#include "tween/engine/string_lerp_util.h"

namespace Zyn::Movrakit {

// The two label kinds name this switch differently; the overloads let one template serve both.
bool LabelRichText(const Engine::Text& label) { return label.SupportRichText(); }
bool LabelRichText(const Engine::TextMeshLabel& label) { return label.RichText(); }

template <class Self, class Label>
void TextContentTweener<Self, Label>::PreSample() {
  TweenValueString::PreSample();
  this->RichText = LabelRichText(this->Target());
}

// The number is stored before it is formatted, so when Format is rejected Value() already returns
// the new number while the label keeps its old text. With "{0:F2}", 2.5 shows two decimals.
template <class Self, class Label>
void TextNumberTweener<Self, Label>::SetValue(const float& value) {
  StoredNumber = value;
  this->Target().SetText(Core::Format(Format, value));
}

// StoredNumber is assigned directly, not through SetValue, so a reset leaves the label's text
// alone.
template <class Self, class Label>
void TextNumberTweener<Self, Label>::Reset() {
  TweenValueFloat::Reset();
  Format = "{0:F2}";
  StoredNumber = 0;
}

// Each sample cuts from RecordText, not from the label, whose text is already shortened by the
// sample before. A curve that overshoots to 1.2 is stored as 1 and shows the whole text.
template <class Self, class Label>
void TextTyperTweener<Self, Label>::SetValue(const float& value) {
  StoredProgress = std::clamp(value, 0.f, 1.f);
  this->Target().SetText(StringLerpUtil::Lerp(RecordText ? *RecordText : std::string(), StoredProgress, RichText));
}

// A text already held is kept; recording again on a later run could take a half-typed label for
// the full text.
template <class Self, class Label>
void TextTyperTweener<Self, Label>::PreSample() {
  TweenValueFloat::PreSample();
  // Recording does nothing while the game plays, so a typer started then takes its text here.
  if (!RecordText) RecordObject();
}

template <class Self, class Label>
void TextTyperTweener<Self, Label>::RecordObject() {
  if (auto* label = dynamic_cast<Label*>(this->TargetObject())) RecordText = label->GetText();
}

// RecordText stays held after restoring, so a later PreSample does not record again until Reset
// drops it.
template <class Self, class Label>
void TextTyperTweener<Self, Label>::RestoreObject() {
  auto* label = dynamic_cast<Label*>(this->TargetObject());
  if (label && RecordText) label->SetText(*RecordText);
}

template <class Self, class Label>
void TextTyperTweener<Self, Label>::Reset() {
  TweenValueFloat::Reset();
  this->From = 0;
  this->To = 1;
  RichText = true;
  StoredProgress = 0;
  RecordText.reset();
}

// The template bodies are in this source file, so other sources link against these instantiations;
// a further class over these templates needs its own line here.
template class TextContentTweener<TweenTextContent, Engine::Text>;
template class TextNumberTweener<TweenTextFormatNumber, Engine::Text>;
template class TextTyperTweener<TweenTextTyper, Engine::Text>;
template class TextContentTweener<TweenGlymaTextContent, Engine::TextMeshLabel>;
template class TextNumberTweener<TweenGlymaTextFormatNumber, Engine::TextMeshLabel>;
template class TextTyperTweener<TweenGlymaTextTyper, Engine::TextMeshLabel>;

// The variadic part holds the extra fields of a class and may be left empty.
#define MOVRA_DESCRIBE_TEXT(Class, Kind, ...) \
  void Describe(TypeBuilder<Class>& type) {   \
    DescribeTweener<Kind>(type, #Class);      \
    __VA_ARGS__;                              \
  }
MOVRA_DESCRIBE_TEXT(TweenTextContent, TweenValueString)
MOVRA_DESCRIBE_TEXT(TweenGlymaTextContent, TweenValueString)
MOVRA_DESCRIBE_TEXT(TweenTextFormatNumber, TweenValueFloat, type.Field("Format", &TweenTextFormatNumber::Format))
MOVRA_DESCRIBE_TEXT(TweenGlymaTextFormatNumber, TweenValueFloat,
                    type.Field("Format", &TweenGlymaTextFormatNumber::Format))
MOVRA_DESCRIBE_TEXT(TweenTextTyper, TweenValueFloat, type.Field("RichText", &TweenTextTyper::RichText))
MOVRA_DESCRIBE_TEXT(TweenGlymaTextTyper, TweenValueFloat, type.Field("RichText", &TweenGlymaTextTyper::RichText))
#undef MOVRA_DESCRIBE_TEXT

#include "tween/library/tweener_rows_describe.h"

#include "tween/text/text_tweeners.def"

#include "tween/library/tweener_rows_describe.h"

#include "tween/text/glyma_text_tweeners.def"

}  // namespace Zyn::Movrakit
