/*
 * Types out a label's text by rewriting it as time passes. OnEnable or ResetToBeginning arms the
 * effect; the next OnFrame takes the label's text and indexes its characters, and frames from then
 * on reveal those that are due, through ShowFirst or as fading pieces. Finish and the end of
 * OnFrame both make the effect inactive before the callback runs, so a callback may restart it.
 */
#include "runtime/ui/type_writer_effect.h"

#include <algorithm>
#include <cmath>

#include "core/maths/mathf.h"
#include "core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace Zyn::UI {

TypeWriterEffect* TypeWriterEffect::Instance = nullptr;

namespace {

constexpr float Tolerance = 0.000001f;

}  // namespace

std::string TypeWriterEffect::Piece(int from, int to) const {
  // Length() is a valid position and stands for the end of the text, as starts_ has no entry
  // there.
  const size_t begin = from < Length() ? starts_[static_cast<size_t>(from)] : fullText_.size();
  const size_t end = to < Length() ? starts_[static_cast<size_t>(to)] : fullText_.size();
  return fullText_.substr(begin, end - begin);
}

std::string TypeWriterEffect::Hidden(int from) const {
  if (!KeepFullDimensions || from >= Length()) return {};
  return "<color=#00000000>" + Piece(from, Length()) + "</color>";
}

void TypeWriterEffect::ShowFirst(int count) {
  if (Text* label = label_.Get()) label->SetText(Piece(0, count) + Hidden(count));
}

void TypeWriterEffect::Finished() {
  Instance = this;
  try {
    if (OnFinished) OnFinished();
  } catch (...) {
    Instance = nullptr;
    throw;
  }
  Instance = nullptr;
}

void TypeWriterEffect::OnEnable() {
  reset_ = true;
  active_ = true;
  timer_ = Time::RealtimeSinceStartup();
}

void TypeWriterEffect::ResetToBeginning() {
  // Goes first because it puts the full text back: the next frame reads the label, and would
  // otherwise take a half-shown text with its colour tags. If the effect is active, OnFinished
  // runs here too.
  Finish();
  reset_ = true;
  active_ = true;
  offset_ = 0;
  nextCharTime_ = 0;
}

void TypeWriterEffect::Finish() {
  if (!active_) return;
  active_ = false;
  // Before the first frame fullText_ does not yet hold this run's text, so the label is left
  // alone.
  if (!reset_) {
    offset_ = Length();
    fades_.clear();
    if (Text* label = label_.Get()) label->SetText(fullText_);
  }
  Finished();
}

void TypeWriterEffect::OnFrame() {
  if (!active_) return;
  const float delta = IsTimeScale ? Time::DeltaTime() : Time::UnscaledDeltaTime();
  timer_ += delta;
  if (reset_) {
    reset_ = false;
    offset_ = 0;
    label_ = Owner().GetComponent<Text>();
    fullText_ = label_ ? label_->GetText() : std::string();
    starts_.clear();
    for (size_t at = 0; at < fullText_.size(); ++at) {
      if ((static_cast<unsigned char>(fullText_[at]) & 0xC0) != 0x80) starts_.push_back(at);
    }
    fades_.clear();
  }

  // One long frame can reveal several characters: at 20 a second, each adds 0.05 s to
  // nextCharTime_ until it passes timer_.
  while (offset_ < Length() && nextCharTime_ <= timer_) {
    const int last = offset_;
    CharsPerSecond = std::max(1, CharsPerSecond);
    ++offset_;
    float delay = 1.f / static_cast<float>(CharsPerSecond);
    const char c = fullText_[starts_[static_cast<size_t>(last)]];
    if (c == '\n') {
      delay += DelayOnNewLine;
    } else if (c == '.' || c == '!' || c == '?') {
      // The end is tested first, as there is no next character to read then. The point in "3.14"
      // gets no pause.
      const bool final = offset_ == Length();
      if (final || static_cast<unsigned char>(fullText_[starts_[static_cast<size_t>(offset_)]]) <= 32) {
        delay += DelayOnPeriod;
      }
    }
    // Zero means nothing is scheduled yet, so the clock starts now. Later delays add to the
    // planned time, so uneven frames do not slow the pace.
    nextCharTime_ = (std::fabs(nextCharTime_) <= Tolerance ? timer_ : nextCharTime_) + delay;
    if (std::fabs(FadeInTime) <= Tolerance) {
      ShowFirst(offset_);
    } else {
      fades_.push_back({last, Piece(last, offset_), 0});
    }
  }

  if (fades_.empty()) {
    if (offset_ >= Length()) {
      active_ = false;
      Finished();
    }
    return;
  }
  for (FadeEntry& entry : fades_) entry.Alpha += delta / FadeInTime;
  std::erase_if(fades_, [](const FadeEntry& entry) { return entry.Alpha >= 1; });
  if (fades_.empty()) {
    // The fades are done, so the text is shown without their tags; OnFinished comes on the next
    // frame at the earliest.
    ShowFirst(offset_);
    return;
  }
  std::string shown = Piece(0, fades_.front().Index);
  for (const FadeEntry& entry : fades_) shown += EncodeAlpha(entry.Text, entry.Alpha);
  shown += Hidden(offset_);
  if (Text* label = label_.Get()) label->SetText(shown);
}

std::string TypeWriterEffect::EncodeAlpha(const std::string& text, float a) const {
  const Color color = label_ ? label_->Color() : Color::white;
  const auto channel = [](float value) { return static_cast<int>(Mathf::Round(value * 255)); };
  // Clamped because DecimalToHex8 keeps only 8 bits: 1.2 would become 306 and then 32 in
  // hexadecimal, almost transparent.
  const int alpha = std::clamp(channel(a), 0, 255);
  return "<color=#" + DecimalToHex8(channel(color.r)) + DecimalToHex8(channel(color.g)) +
         DecimalToHex8(channel(color.b)) + DecimalToHex8(alpha) + ">" + text + "</color>";
}

std::string TypeWriterEffect::DecimalToHex8(int num) {
  static constexpr char digits[] = "0123456789ABCDEF";
  const unsigned value = static_cast<unsigned>(num) & 0xFF;
  return {digits[value >> 4], digits[value & 15]};
}

void Describe(TypeBuilder<TypeWriterEffect>& type) {
  type.Name("TypeWriterEffect", "Zyn.UI")
      .Module("Zyn")
      .Base<Behaviour>()
      .Field("CharsPerSecond", &TypeWriterEffect::CharsPerSecond)
      .Field("FadeInTime", &TypeWriterEffect::FadeInTime)
      .Field("DelayOnPeriod", &TypeWriterEffect::DelayOnPeriod)
      .Field("DelayOnNewLine", &TypeWriterEffect::DelayOnNewLine)
      .Field("ScrollView", &TypeWriterEffect::ScrollView)
      .Field("KeepFullDimensions", &TypeWriterEffect::KeepFullDimensions)
      .Field("IsTimeScale", &TypeWriterEffect::IsTimeScale);
}

}  // namespace Zyn::UI
