#pragma once

// The runtime binders of UI widgets, made by the component binders (see "binding/component_binders.h"). Each reads
// and writes one widget member through the widget's own accessors, so a write refreshes the widget and, for the
// widgets that announce changes, fires their value-changed notification when the value actually changes. Widgets
// that announce changes (dropdown selection, input field, scrollbar, slider, toggle) are not polled: their binders
// subscribe to the notification while bound, and the notification runs UpdateSource. All others are polled. A
// widget that is gone reads the value type's default and takes no writes.

#include <memory>
#include <string>
#include <vector>

#include "binding/data_binder.h"
#include "binding/data_binder_collections.h"
#include "core/maths/color.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh_label.h"
#include "engine/ui/toggle.h"

namespace Zyn::DataBinding {

/// A polled binder of one widget member; `Access` gives static Get and Set.
template <class TWidget, class TData, class Access>
class PolledWidgetBinder : public DataBinderOf<Core::Ref<TWidget>, TData> {
 public:
  bool NeedUpdate() const override { return true; }
  TData Value() const override {
    const TWidget* widget = this->Target.Get();
    return widget ? Access::Get(*widget) : TData{};
  }
  void SetValue(const TData& value) override {
    if (TWidget* widget = this->Target.Get()) Access::Set(*widget, value);
  }
};

/// A binder told of changes by the widget's notification; `Access` also gives static Event.
template <class TWidget, class TData, class Access>
class NotifiedWidgetBinder : public DataBinderOf<Core::Ref<TWidget>, TData> {
 public:
  TData Value() const override {
    const TWidget* widget = this->Target.Get();
    return widget ? Access::Get(*widget) : TData{};
  }
  void SetValue(const TData& value) override {
    if (TWidget* widget = this->Target.Get()) Access::Set(*widget, value);
  }
  void AddListener() override {
    TWidget* widget = this->Target.Get();
    if (!widget) return;
    if (listener_.IsEmpty()) {
      // The widget may outlive the binder: the listener holds it weakly.
      std::weak_ptr<DataBinder> self = this->weak_from_this();
      listener_ = Core::ActionOf<TData>([self](TData value) {
        if (auto binder = std::static_pointer_cast<NotifiedWidgetBinder>(self.lock())) {
          binder->OnValueChangedCallback(value);
        }
      });
    }
    Access::Event(*widget).RemoveListener(listener_);
    Access::Event(*widget).AddListener(listener_);
  }
  void RemoveListener() override {
    if (TWidget* widget = this->Target.Get(); widget && !listener_.IsEmpty()) {
      Access::Event(*widget).RemoveListener(listener_);
    }
  }

 private:
  Core::ActionOf<TData> listener_;
};

namespace WidgetAccess {
struct Text {
  static std::string Get(const Engine::Text& w) { return w.GetText(); }
  static void Set(Engine::Text& w, const std::string& v) { w.SetText(v); }
};
struct TextFontSize {
  static int32_t Get(const Engine::Text& w) { return w.FontSize(); }
  static void Set(Engine::Text& w, int32_t v) { w.SetFontSize(v); }
};
struct RichText {
  static std::string Get(const Engine::TextMeshLabel& w) { return w.GetText(); }
  static void Set(Engine::TextMeshLabel& w, const std::string& v) { w.SetText(v); }
};
struct Color {
  static Core::Color Get(const Engine::Graphic& w) { return w.Color(); }
  static void Set(Engine::Graphic& w, const Core::Color& v) { w.SetColor(v); }
};
struct CanvasGroup {
  static float Get(const Engine::CanvasGroup& w) { return w.alpha; }
  static void Set(Engine::CanvasGroup& w, float v) { w.alpha = v; }
};
struct Image {
  static Core::Ref<Engine::Sprite> Get(const Engine::Image& w) { return w.Sprite(); }
  static void Set(Engine::Image& w, const Core::Ref<Engine::Sprite>& v) { w.SetSprite(v); }
};
struct ImageFillAmount {
  static float Get(const Engine::Image& w) { return w.FillAmount(); }
  static void Set(Engine::Image& w, float v) { w.SetFillAmount(v); }
};
struct RawImage {
  static Core::Ref<Engine::Texture> Get(const Engine::RawImage& w) { return w.Texture(); }
  static void Set(Engine::RawImage& w, const Core::Ref<Engine::Texture>& v) { w.SetTexture(v); }
};
struct Dropdown {
  static int32_t Get(const Engine::Dropdown& w) { return w.Value(); }
  static void Set(Engine::Dropdown& w, int32_t v) { w.SetValue(v); }
  static auto& Event(Engine::Dropdown& w) { return w.onValueChanged; }
};
struct InputField {
  static std::string Get(const Engine::InputField& w) { return w.GetText(); }
  static void Set(Engine::InputField& w, const std::string& v) { w.SetText(v); }
  static auto& Event(Engine::InputField& w) { return w.onValueChanged; }
};
struct Scrollbar {
  static float Get(const Engine::Scrollbar& w) { return w.Value(); }
  static void Set(Engine::Scrollbar& w, float v) { w.SetValue(v); }
  static auto& Event(Engine::Scrollbar& w) { return w.onValueChanged; }
};
struct Slider {
  static float Get(const Engine::Slider& w) { return w.Value(); }
  static void Set(Engine::Slider& w, float v) { w.SetValue(v); }
  static auto& Event(Engine::Slider& w) { return w.onValueChanged; }
};
struct Toggle {
  static bool Get(const Engine::Toggle& w) { return w.IsOn(); }
  static void Set(Engine::Toggle& w, bool v) { w.SetIsOn(v); }
  static auto& Event(Engine::Toggle& w) { return w.onValueChanged; }
};
}  // namespace WidgetAccess

// clang-format off
class RuntimeTextBinder : public PolledWidgetBinder<Engine::Text, std::string, WidgetAccess::Text> {};
class RuntimeTextFontSizeBinder : public PolledWidgetBinder<Engine::Text, int32_t, WidgetAccess::TextFontSize> {};
class RuntimeRichTextBinder : public PolledWidgetBinder<Engine::TextMeshLabel, std::string, WidgetAccess::RichText> {};
class RuntimeColorBinder : public PolledWidgetBinder<Engine::Graphic, Core::Color, WidgetAccess::Color> {};
class RuntimeCanvasGroupBinder : public PolledWidgetBinder<Engine::CanvasGroup, float, WidgetAccess::CanvasGroup> {};
class RuntimeImageBinder : public PolledWidgetBinder<Engine::Image, Core::Ref<Engine::Sprite>, WidgetAccess::Image> {};
class RuntimeImageFillAmountBinder
    : public PolledWidgetBinder<Engine::Image, float, WidgetAccess::ImageFillAmount> {};
class RuntimeRawImageBinder
    : public PolledWidgetBinder<Engine::RawImage, Core::Ref<Engine::Texture>, WidgetAccess::RawImage> {};
class RuntimeDropdownBinder : public NotifiedWidgetBinder<Engine::Dropdown, int32_t, WidgetAccess::Dropdown> {};
class RuntimeInputDataBinder : public NotifiedWidgetBinder<Engine::InputField, std::string, WidgetAccess::InputField> {};
class RuntimeScrollbarBinder : public NotifiedWidgetBinder<Engine::Scrollbar, float, WidgetAccess::Scrollbar> {};
class RuntimeSliderBinder : public NotifiedWidgetBinder<Engine::Slider, float, WidgetAccess::Slider> {};
class ToggleDataBinder : public NotifiedWidgetBinder<Engine::Toggle, bool, WidgetAccess::Toggle> {};
// clang-format on

/// Shows a number through a composite format ("{0:F2}") in the device's format. As a source it reports the value
/// last written, not the label's text.
template <class TLabel>
class FormatValueBinder : public DataBinderOf<Core::Ref<TLabel>, float> {
 public:
  std::string Text = "{0:F2}";
  bool NeedUpdate() const override { return true; }
  float Value() const override { return value_; }
  void SetValue(const float& value) override {
    value_ = value;
    if (TLabel* label = this->Target.Get()) label->SetText(FormatText(Text, value));
  }

 private:
  static std::string FormatText(const std::string& format, float value);
  float value_ = 0;
};
std::string FormatBoundValue(const std::string& format, float value);
template <class TLabel>
std::string FormatValueBinder<TLabel>::FormatText(const std::string& format, float value) {
  return FormatBoundValue(format, value);
}
class RuntimeTextFormatValueBinder : public FormatValueBinder<Engine::Text> {};
class RuntimeRichTextFormatValueBinder : public FormatValueBinder<Engine::TextMeshLabel> {};

/// The dropdown's option list, compared by list instance: a list that the widget's SetOptions put in place is a new
/// value and goes out, an edit of the current list in place is the same value and does not. Each list the widget
/// holds is handed out as one shared list that follows the widget's contents at each read; as a destination the
/// binder puts the given list in place and refreshes the caption.
class RuntimeDropdownListBinder
    : public DataBinderList<Core::Ref<Engine::Dropdown>, std::vector<Engine::DropdownOption>> {
 public:
  using Options = std::vector<Engine::DropdownOption>;
  bool NeedUpdate() const override { return true; }
  std::shared_ptr<Options> Value() const override;
  void SetValue(const std::shared_ptr<Options>& value) override;

 private:
  mutable std::shared_ptr<Options> list_;
  mutable uint64_t listOf_ = 0;
  mutable const Engine::Dropdown* widget_ = nullptr;
  mutable bool own_ = false;
};

}  // namespace Zyn::DataBinding
