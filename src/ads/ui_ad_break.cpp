/*
 * Describes the notice window to reflection, with ShowDuration as its field.
 */
#include "ads/ui_ad_break.h"

#include "core/type_builder.h"

void Describe(Core::TypeBuilder<UIADBreak>& type) {
  type.Name("UIADBreak").Module("Game").Base<UIWindow>().Field("ShowDuration", &UIADBreak::ShowDuration);
}
