/*
 * Registers the row component for reflection, with its two labels and its drop-down as fields.
 */
#include "sdk/abtest/ab_key.h"

#include "core/type_builder.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/graphic.h"

void Describe(Core::TypeBuilder<ABKey>& type) {
  type.Name("ABKey")
      .Module("Game")
      .Base<Engine::Behaviour>()
      .Field("TestKey", &ABKey::TestKey)
      .Field("KeyName", &ABKey::KeyName)
      .Field("KeyList", &ABKey::KeyList);
}
