/*
 * Registers UpdateListener for reflection as a Behaviour in the module "Game".
 */
#include "ads/framework/update_listener.h"

#include "core/type_builder.h"

namespace Zyn::AD {

void Describe(Core::TypeBuilder<UpdateListener>& type) {
  type.Name("UpdateListener").Module("Game").Base<Engine::Behaviour>();
}

}  // namespace Zyn::AD
