/*
 * Registers the stacked look and the two piece lists as named fields, with Engine::Asset as the
 * base.
 */
#include "gameplay/rubbish/rubbish_setting.h"

void Describe(Core::TypeBuilder<RubbishSetting>& type) {
  type.Name("RubbishSetting")
      .Module("Game")
      .Base<Engine::Asset>()
      .Field("StackRubbish", &RubbishSetting::StackRubbish)
      .Field("RubbishList", &RubbishSetting::RubbishList)
      .Field("StepRubbishList", &RubbishSetting::StepRubbishList);
}
