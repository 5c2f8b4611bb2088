#pragma once

// Reveals the text label on its object character by character: `CharsPerSecond` (at least 1), with `DelayOnPeriod`
// more after a ".", "!" or "?" that ends the text or is followed by a space or control character, and
// `DelayOnNewLine` more after a line break. With `FadeInTime` above 0 each new piece fades in through a colour tag.
// Time is scaled game time, or real time when `IsTimeScale` is false.
//
// Revealing starts when the component is enabled: its first frame takes the label's text, so set the text and then
// enable the effect (or call `ResetToBeginning`). When all is shown, `OnFinished` runs once with `Instance` set to
// this effect and the effect goes inactive. With `KeepFullDimensions` the text not yet shown follows in a fully
// transparent colour, so that the label keeps its size. Main thread only.

#include <string>
#include <vector>

#include "core/delegate.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "extensions/zyn.h"

namespace Zyn::UI {

class TypeWriterEffect : public Behaviour {
 public:
  struct FadeEntry {
    /// The character position where the piece starts.
    int Index = 0;
    std::string Text;
    float Alpha = 0;
  };

  /// The effect whose finish action is running, else null.
  static TypeWriterEffect* Instance;

  int CharsPerSecond = 20;
  float FadeInTime = 0;
  float DelayOnPeriod = 0;
  float DelayOnNewLine = 0;
  /// Kept for designers; not used.
  Ref<Engine::ScrollRect> ScrollView;
  bool KeepFullDimensions = false;
  bool IsTimeScale = true;
  Action OnFinished{Nothing};

  bool IsActive() const { return active_; }
  /// Finishes, then starts again from the first character.
  void ResetToBeginning();
  /// Shows the whole text at once and runs `OnFinished`; nothing when inactive.
  void Finish();
  /// "<color=#RRGGBBAA>" + text + "</color>" in the label's colour with alpha `a` (0..1).
  std::string EncodeAlpha(const std::string& text, float a) const;
  /// The low 8 bits of `num` as two upper-case hexadecimal digits.
  static std::string DecimalToHex8(int num);

  void OnEnable() override;
  void OnFrame() override;

  REFLECT(TypeWriterEffect);

 private:
  static void Nothing() {}
  int Length() const { return static_cast<int>(starts_.size()); }
  /// Characters [from, to) of the full text.
  std::string Piece(int from, int to) const;
  /// The first `count` characters, and the hidden rest when the dimensions are kept.
  void ShowFirst(int count);
  std::string Hidden(int from) const;
  void Finished();

  Ref<Text> label_;
  std::string fullText_;
  // The byte position where each character of the full text starts.
  std::vector<size_t> starts_;
  int offset_ = 0;
  float nextCharTime_ = 0;
  bool reset_ = true;
  bool active_ = false;
  float timer_ = 0;
  std::vector<FadeEntry> fades_;
};

}  // namespace Zyn::UI
