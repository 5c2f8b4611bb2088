#include "binding/runtime_widget_binders.h"

#include "core/text/composite_format.h"

namespace Zyn::DataBinding {

std::string FormatBoundValue(const std::string& format, float value) { return Core::Format(format, value); }

std::shared_ptr<RuntimeDropdownListBinder::Options> RuntimeDropdownListBinder::Value() const {
  Engine::Dropdown* dropdown = Target.Get();
  if (!dropdown) return nullptr;
  // Shares nothing: the options stay the widget's.
  return std::shared_ptr<Options>(std::shared_ptr<void>(), &dropdown->options);
}

void RuntimeDropdownListBinder::SetValue(const std::shared_ptr<Options>& value) {
  Engine::Dropdown* dropdown = Target.Get();
  if (!dropdown) return;
  if (value.get() != &dropdown->options) dropdown->options = value ? *value : Options{};
  dropdown->RefreshShownValue();
}

}  // namespace Zyn::DataBinding
