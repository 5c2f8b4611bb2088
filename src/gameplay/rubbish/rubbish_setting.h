#pragma once

// The looks and staged pieces of one spawn area.

#include <vector>

#include "engine/scene/scene_object.h"
#include "game/entity/setting_base.h"

class RubbishSetting : public SettingBase<RubbishSetting> {
 public:
  /// The look of a stacked piece.
  Core::Ref<Engine::SceneObject> StackRubbish;
  std::vector<Core::Ref<Engine::SceneObject>> RubbishList;
  std::vector<Core::Ref<Engine::SceneObject>> StepRubbishList;
  REFLECT(RubbishSetting);
};
