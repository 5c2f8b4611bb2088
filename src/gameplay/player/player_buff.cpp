#include "gameplay/player/player_buff.h"

#include <algorithm>

#include "game/flow/game_manager.h"

bool PlayerBuff::IsDisabled(const Core::Type* buffType) {
  const std::vector<const Core::Type*>& disabled = DisableBuffTypeList();
  return buffType && std::find(disabled.begin(), disabled.end(), buffType) != disabled.end();
}

void PlayerBuff::InitComponent() {
  GameManager* game = GameManager::Ins.Get();
  if (game && game->SpecialSellIncomeTime > 0) AddBuff(Core::Type::Find("BuffMoreIncome"), game->SpecialSellIncomeTime);
}

// The buff set itself belongs to the buff manager of the game layer; until the player carries one, no buff runs.
void PlayerBuff::AddBuff(const Core::Type* buffType, float duration, const std::vector<float>& args,
                         const std::vector<Core::Ref<Engine::SceneObject>>& assets,
                         const std::vector<Core::AnimationCurve>& curves) {
  (void)buffType, (void)duration, (void)args, (void)assets, (void)curves;
}

bool PlayerBuff::HasBuff(const Core::Type* buffType) const {
  (void)buffType;
  return false;
}

void PlayerBuff::StopBuff(const Core::Type* buffType) { (void)buffType; }

void Describe(Core::TypeBuilder<PlayerBuff>& type) { type.Name("PlayerBuff").Module("Game").Base<PlayerBase>(); }
