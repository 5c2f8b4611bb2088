/*
 * Typed input, focus changes and text set from code all end in one stored UTF-8 string, which this
 * code filters, shows and reports through events. Keys arrive once per selected update, pass
 * through Append and Accepts on a working copy, and reach text_ only in Set, which trims,
 * compares, redraws and then notifies. Refresh derives the label, placeholder and caret from
 * text_, so text_ must be assigned before it runs. The focused_ flag gates typing and blinking and
 * pairs each start of the window's text input with one stop.
 */
#include "engine/ui/input_field.h"

#include "core/text/utf.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/text_mesh_label.h"

namespace Engine {
namespace {

// Counts characters by skipping UTF-8 continuation bytes, whose top two bits are 10. An "é" stored
// as C3 A9 therefore counts once, so limits and stars go by code points and not by bytes.
int CountCharacters(const std::string& text) {
  int count = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

// Pops bytes from the end until the lead byte of the last character is gone, so a multi-byte
// character is never cut in half. Empty text is left as it is.
void RemoveLast(std::string& text) {
  while (!text.empty()) {
    const unsigned char c = static_cast<unsigned char>(text.back());
    text.pop_back();
    if ((c & 0xC0) != 0x80) break;
  }
}

/// The code points of UTF-8 text.
std::u32string Decode(const std::string& text) {
  std::u32string codes;
  const std::u16string units = Utf8ToUtf16(text);
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t code = units[i];
    // A high surrogate is joined with the unit after it, and the extra increment skips that second
    // unit. For D83D DE00 this gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
    if (code >= 0xD800 && code < 0xDC00 && i + 1 < units.size()) {
      code = 0x10000 + ((code - 0xD800) << 10) + (char32_t(units[i + 1]) - 0xDC00);
      ++i;
    }
    codes.push_back(code);
  }
  return codes;
}

}  // namespace

// Only the length limit is enforced here; the content type filter applies to typing alone, in
// Append.
void InputField::Set(std::string text, bool notify) {
  if (characterLimit > 0) {
    while (CountCharacters(text) > characterLimit) RemoveLast(text);
  }
  // The comparison follows the trimming, so text that differs only past the limit is no change.
  // With a limit of 3 and "abc" stored, setting "abcd" redraws nothing and raises no event.
  if (text == text_) return;
  text_ = std::move(text);
  // The label is already up to date when listeners of onValueChanged run.
  Refresh();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(std::string text) { Set(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

// Judges one code point against the text before it. Newlines are decided before the limit and the
// content type, so a multi-line number field can still take them.
bool InputField::Accepts(const std::string& current, char32_t code) const {
  if (code < 32 && code != '\n') return false;
  if (code == '\n') return lineType == InputLineType::MultiLineNewline;
  if (characterLimit > 0 && CountCharacters(current) >= characterLimit) return false;
  const bool digit = code >= '0' && code <= '9';
  const bool letter = (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z');
  switch (contentType) {
    // The minus sign is allowed only as the first character: "-12" can be typed, "1-2" loses its
    // minus. Decimals add one point at most, so the second point of "1.2.3" is dropped.
    case InputContentType::IntegerNumber: return digit || (code == '-' && current.empty());
    case InputContentType::DecimalNumber:
      return digit || (code == '-' && current.empty()) || (code == '.' && current.find('.') == std::string::npos);
    case InputContentType::Pin: return digit;
    case InputContentType::Alphanumeric: return digit || letter;
    default: return true;
  }
}

// Edits a copy and stores it once, so several characters arriving in one frame raise a single
// onValueChanged. Each code is checked against the copy as it stands by then, including earlier
// codes of the same batch.
void InputField::Append(const std::string& typed) {
  std::string text = text_;
  bool submit = false;
  for (char32_t code : Decode(typed)) {
    if (code == '\b') {
      RemoveLast(text);
      continue;
    }
    // Return ends the batch here: what follows it in the same input is dropped.
    if (code == '\n' && lineType != InputLineType::MultiLineNewline) {
      submit = true;
      break;
    }
    if (!Accepts(text, code)) continue;
    AppendUtf8(text, code);
  }
  // The text is stored before submitting, so the events come in the order onValueChanged (if it
  // changed), onSubmit, onEndEdit, with the latter two raised after the new text is in place.
  SetText(text);
  if (submit) {
    onSubmit.Invoke(text_);
    DeactivateInputField();
  }
}

void InputField::Refresh() {
  std::string shown = text_;
  if (contentType == InputContentType::Password || contentType == InputContentType::Pin) {
    // One star per character, not per byte, so that the stars match what was typed. The real text
    // stays in text_.
    shown.assign(size_t(CountCharacters(text_)), '*');
  }
  SetLabelText(textComponent.Get(), shown);
  if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text_.empty());
  PlaceCaret();
}

// Works out the caret's centre and height in the label's space, then moves that point into the
// space of the caret's parent. It does nothing until the caret has been created by the first
// activation.
void InputField::PlaceCaret() {
  Image* caret = caret_.Get();
  Graphic* label = textComponent.Get();
  if (!caret || !label) return;
  auto* rect = dynamic_cast<RectTransform*>(&caret->GetTransform());
  auto* labelRect = label->GetRectTransform();
  if (!rect || !labelRect) return;
  // The caret stands after the last glyph, or at the line's start.
  Vector2 at{labelRect->Rect().XMin(), labelRect->Rect().Center().y};
  float height = labelRect->Rect().height * 0.6f;
  const TextLayout* layout = nullptr;
  if (auto* text = dynamic_cast<Text*>(label)) {
    layout = &text->Layout();
  } else if (auto* mesh = dynamic_cast<TextMeshLabel*>(label)) {
    // This kind of label gives only the last character's box: the caret goes to its right edge, at
    // mid-height, and keeps the default height of 0.6 of the label's rectangle.
    const Engine::TextInfo& info = mesh->TextInfo();
    if (info.characterCount > 0) {
      const TextCharacterInfo& last = info.characterInfo.back();
      at = {last.topRight.x, (last.bottomLeft.y + last.topRight.y) / 2};
    }
  }
  if (layout && !layout->lines.empty()) {
    const LaidLine& line = layout->lines.back();
    float x = line.count > 0 ? layout->glyphs[size_t(line.first + line.count - 1)].origin.x +
                                   layout->glyphs[size_t(line.first + line.count - 1)].advance
                             : labelRect->Rect().XMin();
    if (line.count == 0 && !layout->glyphs.empty()) x = layout->glyphs.back().origin.x;
    // Centres the caret between the line's top and bottom. With ascent 16 and descent 4 it is 20
    // high and centred 6 above the baseline.
    at = {x, line.baseline + (line.ascent - line.descent) / 2};
    height = line.ascent + line.descent;
  }
  // With both anchors at the parent's centre, the size delta is the caret's full size and the
  // anchored position is an offset from that centre, hence the subtraction below.
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetSizeDelta({float(caretWidth), height});
  const Vector3 world = labelRect->TransformPoint({at.x + 2, at.y, 0});
  if (RectTransform* parent = rect->ParentRect()) {
    const Vector3 local = parent->InverseTransformPoint(world);
    rect->SetAnchoredPosition({local.x - parent->Rect().Center().x, local.y - parent->Rect().Center().y});
  }
}

// May be called again while focused: the text input is not started twice, but the caret is
// refreshed and the field selected again.
void InputField::ActivateInputField() {
  if (readOnly || !IsActiveAndEnabled() || !IsInteractable()) return;
  if (!focused_) {
    focused_ = true;
    blink_ = 0;
    Input::StartTextInput();
  }
  if (!caret_) {
    Graphic* label = textComponent.Get();
    Transform* parent = label ? label->GetTransform().Parent() : &GetTransform();
    SceneObject& object = SceneObject::CreateWith<RectTransform>("Caret");
    object.GetTransform().SetParent(parent, false);
    Image& caret = object.AddComponent<Image>();
    // Keeps the caret from catching clicks meant for the field.
    caret.raycastTarget = false;
    caret.SetColor(caretColor);
    caret_ = &caret;
  }
  caret_->Owner().SetActive(true);
  Refresh();
  Select();
}

// Clears the flag before raising onEndEdit, so a listener that deactivates the field again returns
// at once and each activation ends with one onEndEdit.
void InputField::DeactivateInputField() {
  if (!focused_) return;
  focused_ = false;
  Input::StopTextInput();
  if (Image* caret = caret_.Get()) caret->Owner().SetActive(false);
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& data) {
  if (data.button != PointerButton::Left) return;
  ActivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData&) {
  if (!focused_) return;
  const std::string typed = Input::InputString();
  if (!typed.empty()) Append(typed);
}

// Return on a selected but unfocused field starts the edit. While focused, Return is handled as
// typed text in Append.
void InputField::OnSubmit(BaseEventData&) {
  if (!focused_) ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& data) {
  DeactivateInputField();
  Selectable::OnDeselect(data);
}

void InputField::OnFrame() {
  Selectable::OnFrame();
  if (!focused_) return;
  blink_ += Time::UnscaledDeltaTime();
  if (Image* caret = caret_.Get()) {
    // The rate is in blinks per second of unscaled time: at 0.85 a period lasts about 1.18 s and
    // the caret shows for its first half. A rate of 0 or less keeps it steadily visible.
    const float period = caretBlinkRate > 0 ? 1.f / caretBlinkRate : 0.f;
    const bool shown = period <= 0 || std::fmod(blink_, period) < period / 2;
    caret->SetRendererColor({1, 1, 1, shown ? 1.f : 0.f});
  }
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  Refresh();
}

// Ends a running edit first, so disabling a focused field stops the text input and still raises
// onEndEdit.
void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

// The text is registered through SetText, so writing it by reflection keeps to the limit,
// refreshes the label and notifies.
void Describe(TypeBuilder<InputField>& type) {
  type.Name("InputField", "Engine")
      .Module("Engine")
      .Base<Selectable>()
      .Field("textComponent", &InputField::textComponent)
      .Field("placeholder", &InputField::placeholder)
      .Field("contentType", &InputField::contentType)
      .Field("lineType", &InputField::lineType)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("readOnly", &InputField::readOnly)
      .Field("caretColor", &InputField::caretColor)
      .Field("selectionColor", &InputField::selectionColor)
      .Field("caretBlinkRate", &InputField::caretBlinkRate)
      .Field("caretWidth", &InputField::caretWidth)
      .Field("onValueChanged", &InputField::onValueChanged)
      .Field("onEndEdit", &InputField::onEndEdit)
      .Field("onSubmit", &InputField::onSubmit)
      .Property("text", &InputField::GetText, &InputField::SetText)
      .Method("ActivateInputField", &InputField::ActivateInputField)
      .Method("DeactivateInputField", &InputField::DeactivateInputField);
}

}  // namespace Engine
