#pragma once

// An input field: a label that the player types into. Tapping it focuses it (and starts the window's text input);
// typed text is added at the end, backspace removes the last character, and Return ends the edit of a single-line
// field (or adds a line in a multi-line one). The content type filters what may be typed; `characterLimit` (above 0)
// caps the length in characters. A password field shows stars. The placeholder shows while the text is empty; a
// blinking caret in `caretColor` follows the text while focused. Changes call onValueChanged; ending the edit calls
// onEndEdit and, for Return, onSubmit. Setting the text from code calls onValueChanged only when it changes.

#include <cstdint>
#include <string>

#include "core/maths/color.h"
#include "core/type_builder.h"
#include "engine/ui/selectable.h"

namespace Engine {

class Graphic;
class Image;

enum class InputContentType : uint8_t { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, Password, Pin };
enum class InputLineType : uint8_t { SingleLine, MultiLineSubmit, MultiLineNewline };
REFLECT_ENUM(InputContentType, Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, Password, Pin);
REFLECT_ENUM(InputLineType, SingleLine, MultiLineSubmit, MultiLineNewline);

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public IUpdateSelectedHandler,
                   public ISubmitHandler {
 public:
  /// The label that shows the text (Text or TextMeshLabel), and the graphic shown while the text is empty.
  Ref<Graphic> textComponent;
  Ref<Graphic> placeholder;
  InputContentType contentType = InputContentType::Standard;
  InputLineType lineType = InputLineType::SingleLine;
  int characterLimit = 0;
  bool readOnly = false;
  Core::Color caretColor{0.2f, 0.2f, 0.2f, 1};
  Core::Color selectionColor{0.66f, 0.8f, 1, 0.75f};
  float caretBlinkRate = 0.85f;
  int caretWidth = 3;
  UiEventOf<std::string> onValueChanged;
  UiEventOf<std::string> onEndEdit;
  UiEventOf<std::string> onSubmit;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  bool IsFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerClick(PointerEventData& data) override;
  void OnUpdateSelected(BaseEventData& data) override;
  void OnSubmit(BaseEventData& data) override;
  void OnDeselect(BaseEventData& data) override;

  /// Per-frame hooks are public so that the engine can see them.
  void OnFrame() override;

  REFLECT(InputField);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(std::string text, bool notify);
  /// Whether `code` may be added after `current`.
  bool Accepts(const std::string& current, char32_t code) const;
  void Append(const std::string& typed);
  void Refresh();
  void PlaceCaret();
  std::string text_;
  bool focused_ = false;
  float blink_ = 0;
  Ref<Image> caret_;
};

}  // namespace Engine
