#include "binding/runtime_widget_binders.h"

#include "core/text/composite_format.h"

namespace Zyn::DataBinding {

std::string FormatBoundValue(const std::string& format, float value) { return Core::Format(format, value); }

std::shared_ptr<RuntimeDropdownListBinder::Options> RuntimeDropdownListBinder::Value() const {
  const Engine::Dropdown* dropdown = Target.Get();
  if (!dropdown) return nullptr;
  if (!list_ || widget_ != dropdown || listOf_ != dropdown->OptionsList()) {
    list_ = std::make_shared<Options>(dropdown->options);
    listOf_ = dropdown->OptionsList();
    widget_ = dropdown;
    own_ = true;
  } else if (own_ && *list_ != dropdown->options) {
    *list_ = dropdown->options;  // the same list, edited in place
  }
  return list_;
}

void RuntimeDropdownListBinder::SetValue(const std::shared_ptr<Options>& value) {
  Engine::Dropdown* dropdown = Target.Get();
  if (!dropdown) return;
  if (!value || value != list_ || widget_ != dropdown) {
    dropdown->SetOptions(value ? *value : Options{});
    // The list taken is the one handed out from now on, so that it does not go out again as a change of this side.
    list_ = value ? value : std::make_shared<Options>();
    listOf_ = dropdown->OptionsList();
    widget_ = dropdown;
    own_ = !value;  // a list of another side is never written into
  }
  dropdown->RefreshShownValue();
}

}  // namespace Zyn::DataBinding
