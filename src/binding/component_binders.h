#pragma once

// The component binders, one per widget member (see "binding/component_binder.h" for their life):
//
//   TextBinder                 Text, its text                       polled
//   TextFontSizeBinder         Text, its font size                  polled
//   TextFormatValueBinder      Text, a number through Text format   polled
//   RichTextBinder             TextMeshLabel, its text              polled
//   RichTextFormatValueBinder  TextMeshLabel, a formatted number    polled
//   ColorBinder                any Graphic, its colour              polled
//   CanvasGroupBinder          CanvasGroup, its alpha               polled
//   ImageBinder                Image, its sprite                    polled
//   ImageFillAmountBinder      Image, its fill amount               polled
//   RawImageBinder             RawImage, its texture                polled
//   DropdownListBinder         Dropdown, its options                polled
//   DropdownBinder             Dropdown, the chosen index           told by the widget
//   InputFieldBinder           InputField, its text                 told by the widget
//   ScrollbarBinder            Scrollbar, its value                 told by the widget
//   SliderBinder               Slider, its value                    told by the widget
//   ToggleBinder               Toggle, its state                    told by the widget
//   PropertyBinder             any component, the member Property   polled, every frame
//
// The format binders and the property binder poll every frame whatever their UpdateType. The property binder has no
// Target until one is set: it then reads absent and writes nothing.

#include <memory>
#include <string>

#include "binding/component_binder.h"
#include "binding/runtime_property_binder.h"
#include "binding/runtime_widget_binders.h"

namespace Zyn::DataBinding {

#define SWEEP_COMPONENT_BINDER(Binder, Widget, Data, Runtime, polled)                    \
  class Binder : public ComponentBinder<Widget, Data, Runtime> {                         \
   public:                                                                               \
    bool NeedUpdate() const override { return polled || ComponentBinder::NeedUpdate(); } \
    REFLECT(Binder);                                                                     \
  };
SWEEP_COMPONENT_BINDER(TextBinder, Engine::Text, std::string, RuntimeTextBinder, true)
SWEEP_COMPONENT_BINDER(TextFontSizeBinder, Engine::Text, int32_t, RuntimeTextFontSizeBinder, true)
SWEEP_COMPONENT_BINDER(RichTextBinder, Engine::TextMeshLabel, std::string, RuntimeRichTextBinder, true)
SWEEP_COMPONENT_BINDER(ColorBinder, Engine::Graphic, Core::Color, RuntimeColorBinder, true)
SWEEP_COMPONENT_BINDER(CanvasGroupBinder, Engine::CanvasGroup, float, RuntimeCanvasGroupBinder, true)
SWEEP_COMPONENT_BINDER(ImageBinder, Engine::Image, Core::Ref<Engine::Sprite>, RuntimeImageBinder, true)
SWEEP_COMPONENT_BINDER(ImageFillAmountBinder, Engine::Image, float, RuntimeImageFillAmountBinder, true)
SWEEP_COMPONENT_BINDER(RawImageBinder, Engine::RawImage, Core::Ref<Engine::Texture>, RuntimeRawImageBinder, true)
SWEEP_COMPONENT_BINDER(DropdownListBinder, Engine::Dropdown, std::shared_ptr<RuntimeDropdownListBinder::Options>,
                       RuntimeDropdownListBinder, true)
SWEEP_COMPONENT_BINDER(DropdownBinder, Engine::Dropdown, int32_t, RuntimeDropdownBinder, false)
SWEEP_COMPONENT_BINDER(InputFieldBinder, Engine::InputField, std::string, RuntimeInputDataBinder, false)
SWEEP_COMPONENT_BINDER(ScrollbarBinder, Engine::Scrollbar, float, RuntimeScrollbarBinder, false)
SWEEP_COMPONENT_BINDER(SliderBinder, Engine::Slider, float, RuntimeSliderBinder, false)
SWEEP_COMPONENT_BINDER(ToggleBinder, Engine::Toggle, bool, ToggleDataBinder, false)
#undef SWEEP_COMPONENT_BINDER

/// Shared by the two format binders: the format text is copied, UpdateType is not.
template <class TLabel, class TRuntime>
class FormatComponentBinder : public ComponentBinder<TLabel, float, TRuntime> {
 public:
  /// A composite format with one placeholder for the value.
  std::string Text = "{0:F2}";
  bool NeedUpdate() const override { return true; }
  std::shared_ptr<TRuntime> CreateDataBinder() override {
    auto binder = std::make_shared<TRuntime>();
    binder->Target = this->Target;
    binder->Context = this->Context;
    binder->Direction = this->Direction;
    binder->Key = this->Key;
    binder->Text = Text;
    return binder;
  }
  /// The editor's reset sets the format and leaves Target alone.
  void Reset() override {
    Text = "{0:F2}";
    if (!this->Target.IsSet()) this->Target = this->FirstOwn();
  }
};

class TextFormatValueBinder : public FormatComponentBinder<Engine::Text, RuntimeTextFormatValueBinder> {
 public:
  REFLECT(TextFormatValueBinder);
};
class RichTextFormatValueBinder
    : public FormatComponentBinder<Engine::TextMeshLabel, RuntimeRichTextFormatValueBinder> {
 public:
  REFLECT(RichTextFormatValueBinder);
};

class PropertyBinder
    : public ComponentBinder<Engine::Component, Core::Any, RuntimePropertyBinderOf<Core::Ref<Engine::Component>>> {
 public:
  /// The name of the member of Target to bind.
  std::string Property;
  bool NeedUpdate() const override { return true; }
  std::shared_ptr<RuntimePropertyBinderOf<Core::Ref<Engine::Component>>> CreateDataBinder() override;
  /// The editor's reset clears Target.
  void Reset() override { Target = nullptr; }
  REFLECT(PropertyBinder);
};

/// Registers every component binder class.
void RegisterComponentBinders();

}  // namespace Zyn::DataBinding
