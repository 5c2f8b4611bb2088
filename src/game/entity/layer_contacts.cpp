/*
 * Turns the designer's rules into the engine's 32 by 32 layer collision matrix. Creation runs
 * Apply, which merges the names into the layer table, then asks Meet about every pair of layers
 * and passes on the negated answer, since the engine call takes "ignore" rather than "collide".
 */
#include "game/entity/layer_contacts.h"

#include <algorithm>
#include <array>

#include "core/type_builder.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"

namespace {

// The first rule for a layer wins; a later one for the same layer is never read.
const LayerContactRule* RuleOf(const std::vector<LayerContactRule>& rules, int layer) {
  for (const LayerContactRule& rule : rules) {
    if (rule.Layer == layer) return &rule;
  }
  return nullptr;
}

bool Lists(const LayerContactRule* rule, int layer) {
  return rule && std::find(rule->Meets.begin(), rule->Meets.end(), layer) != rule->Meets.end();
}

}  // namespace

bool LayerContacts::Meet(int a, int b) const {
  const LayerContactRule* ruleA = RuleOf(Rules, a);
  const LayerContactRule* ruleB = RuleOf(Rules, b);
  if (!ruleA && !ruleB) return true;
  // One side's listing is enough: if the rule for 3 lists 5 and the rule for 5 lists nothing,
  // Meet(3, 5) and Meet(5, 3) are both true.
  return Lists(ruleA, b) || Lists(ruleB, a);
}

void LayerContacts::Apply() const {
  std::array<std::string, 32> names;
  for (int layer = 0; layer < 32; ++layer) names[size_t(layer)] = Engine::LayerMask::LayerToName(layer);
  for (size_t i = 0; i < Names.size() && i < names.size(); ++i) {
    if (!Names[i].empty()) names[i] = Names[i];
  }
  Engine::LayerMask::SetLayerNames(names);
  for (int a = 0; a < 32; ++a) {
    // Meet is symmetric, so b can start at a: 528 pairs, including each layer with itself.
    for (int b = a; b < 32; ++b) Engine::Physics::IgnoreLayerCollision(a, b, !Meet(a, b));
  }
}

void LayerContacts::OnCreate() {
  GameEntity::OnCreate();
  Apply();
}

void Describe(Core::TypeBuilder<LayerContactRule>& type) {
  type.Name("LayerContactRule")
      .Module("Game")
      .Field("Layer", &LayerContactRule::Layer)
      .Field("Meets", &LayerContactRule::Meets);
}

void Describe(Core::TypeBuilder<LayerContacts>& type) {
  type.Name("LayerContacts")
      .Module("Game")
      .Base<GameEntity>()
      .Field("Names", &LayerContacts::Names)
      .Field("Rules", &LayerContacts::Rules);
}
