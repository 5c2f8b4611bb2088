#pragma once

// The physics layers of the game scene as content: the name of each layer and which layers meet. When the component
// is created it hands the names to the layer table and sets the physics layer matrix once for the whole run: a layer
// that has a rule meets only the layers it lists (and those whose own rule names it); two layers without a rule
// meet. Put it on the first manager object, before anything moves.

#include <string>
#include <vector>

#include "game/entity/game_entity.h"

/// A layer (0 to 31) and the layers it meets.
struct LayerContactRule {
  int Layer = 0;
  std::vector<int> Meets;
  REFLECT(LayerContactRule);
};

class LayerContacts : public GameEntity {
 public:
  /// Name of layer i at index i; at most 32. Empty names leave the engine's default for that layer.
  std::vector<std::string> Names;
  std::vector<LayerContactRule> Rules;

  /// Whether layers a and b meet under these rules.
  bool Meet(int a, int b) const;
  /// Writes the names and the whole matrix.
  void Apply() const;

  void OnCreate() override;

  REFLECT(LayerContacts);
};
