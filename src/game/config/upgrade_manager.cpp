#include "game/config/upgrade_manager.h"

#include "core/type_builder.h"

void Describe(Core::TypeBuilder<UpgradeManager>& type) {
  type.Name("UpgradeManager").Module("Game").Base<GameEntity>();
}
