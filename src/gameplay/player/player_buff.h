#pragma once

// The player's timed effects: the entry through which rewarded videos, super items and purchases start, query and
// stop buffs. Buffs advance with the scaled frame time during Gaming only. Two lists of buff classes live for the
// whole run: those a purchase has made pointless (not offered by super items) and those already given away free on
// the first level.

#include <vector>

#include "core/maths/curve.h"
#include "engine/scene/scene_object.h"
#include "gameplay/player/player_base.h"

class PlayerBuff : public PlayerBase {
 public:
  static std::vector<const Core::Type*>& DisableBuffTypeList() {
    static std::vector<const Core::Type*> list;
    return list;
  }
  static std::vector<const Core::Type*>& NoobFreeBuffList() {
    static std::vector<const Core::Type*> list;
    return list;
  }
  static bool IsDisabled(const Core::Type* buffType);

  /// Carries over an income buff left from the last level (the game manager's SpecialSellIncomeTime).
  void InitComponent() override;

  /// Starts (or lengthens) the buff of that class; shows the boost tip when more than one buff runs.
  void AddBuff(const Core::Type* buffType, float duration, const std::vector<float>& args = {},
               const std::vector<Core::Ref<Engine::SceneObject>>& assets = {},
               const std::vector<Core::AnimationCurve>& curves = {});
  bool HasBuff(const Core::Type* buffType) const;
  void StopBuff(const Core::Type* buffType);

  REFLECT(PlayerBuff);
};
