#pragma once

// The player's timed effects: the entry through which rewarded videos, super items and purchases start, query and
// stop buffs. Buffs advance with the scaled frame time during Gaming only. Two lists of buff classes live for the
// whole run: those a purchase has made pointless (not offered by super items) and those already given away free on
// the first level.

#include <vector>

#include "core/maths/curve.h"
#include "engine/scene/scene_object.h"
#include "game/upgrade/buff.h"
#include "game/upgrade/buff_target.h"
#include "gameplay/player/player_base.h"

class PlayerBuff : public PlayerBase, public BuffTarget {
 public:
  ::BuffManager BuffManager;

  static std::vector<const Core::Type*>& DisableBuffTypeList() {
    static std::vector<const Core::Type*> list;
    return list;
  }
  static std::vector<const Core::Type*>& NoobFreeBuffList() {
    static std::vector<const Core::Type*> list;
    return list;
  }
  static bool IsDisabled(const Core::Type* buffType);

  /// Binds the buff set and carries over an income buff left from the last level (SpecialSellIncomeTime).
  void InitComponent() override;
  void OnFrame() override;

  // What the buffs change on this player.
  void SetInvincible(bool invincible) override;
  void AddSpeedMultiply(float change) override;
  void SetUpgradeRow(const Core::Type& rowClass, UpgradeData* row) override;
  void RefreshUpgradeRow(const Core::Type& rowClass) override;
  void RefreshSweeper() override;
  void RefreshSpeed() override;
  void ShowMaxCapacity(bool show) override;

  /// Starts (or lengthens) the buff of that class; shows the boost tip when more than one buff runs.
  void AddBuff(const Core::Type* buffType, float duration, const std::vector<float>& args = {},
               const std::vector<Core::Ref<Engine::SceneObject>>& assets = {},
               const std::vector<Core::AnimationCurve>& curves = {});
  bool HasBuff(const Core::Type* buffType) const;
  void StopBuff(const Core::Type* buffType);

  REFLECT(PlayerBuff);
};
