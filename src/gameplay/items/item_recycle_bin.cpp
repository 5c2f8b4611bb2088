/*
 * Moves rubbish from the player's stack through the crusher to the money pile. OnTargetEffect
 * opens the bin, OnTargetStay takes pieces and hands them to RecycleRubbish, and the flight ends
 * in Arrive, which turns cost into crushes and schedules their Payout. CrushCount and CrushFxDic
 * go up in Arrive and down in Payout, so the two must stay paired or the sound and effects run on.
 * The callbacks run later than the call that made them and therefore test their references first.
 */
#include "gameplay/items/item_recycle_bin.h"

#include <algorithm>

#include "extensions/schedule_extension.h"
#include "game/flow/game_event.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_settings.h"
#include "game/level/level.h"
#include "gameplay/items/item_money.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_render.h"
#include "gameplay/player/player_state.h"
#include "gameplay/player/stack_list.h"
#include "gameplay/rubbish/rubbish.h"
#include "gameplay/sound.h"
#include "sdk/platform/vibration_controller.h"
#include "tween/api/movra_values.h"
#include "util/rand_util.h"

namespace Movra = Zyn::Movrakit::Movra;
namespace RandUtil = Zyn::Util::RandUtil;

namespace {

Engine::Transform* LevelRoot() {
  ::Level* level = ::Level::Current();
  return level ? level->Trans : nullptr;
}

}  // namespace

void ItemRecycleBin::Init() {
  ItemLandBase<Player>::Init();
  Current = this;
  CacheRubbishes.clear();
  _spawnMoneyCounter = 0;
  IsPlayCrush = false;
  CrushCount = 0;
  CrushFxDic.clear();
  for (const RecycleData& data : Datas) {
    if (data.Fx) data.Fx->SetActive(false);
  }
}

void ItemRecycleBin::OnTargetEffect(Player* player) {
  Player* main = Player::Main();
  // The game player decides whether the bin opens, whichever player made the contact; the touching
  // player matters only for the event.
  if (!main || !main->Render->HasCleaner()) return;
  IsEnter = true;
  if (player && !player->IsFull()) Dispatch(GameEvent::RecycleRubbish);
}

void ItemRecycleBin::OnTargetExit(Player* player) {
  (void)player;
  Player* main = Player::Main();
  if (main && main->Render->HasCleaner()) IsEnter = false;
}

void ItemRecycleBin::OnTargetStay(Player* player) {
  if (!IsEnter) return;
  Player* main = Player::Main();
  if (!main || !main->Render->StackList) return;
  StackList& stack = *main->Render->StackList;
  // With 5 pieces and RecycleSpeed 10, i is compared with the counts 5, 4, 3 and 2, so three
  // pieces go.
  for (int i = 0; i < stack.Count() && i < RecycleSpeed; ++i) {
    Core::Ref<Rubbish> top = stack.List.back();
    if (player && player->IsFull()) Dispatch(GameEvent::FullRecycleRubbish);
    stack.Remove(top.Get(), false);
    CacheRubbishes.push_back(top);
  }
  main->Render->RequireRefreshWeight();
  std::vector<Core::Ref<Rubbish>> taken;
  // Swapping empties CacheRubbishes before the throws start, so the next stay call begins with an
  // empty list.
  taken.swap(CacheRubbishes);
  for (const auto& piece : taken) {
    if (!piece) continue;
    piece->SetParent(LevelRoot());
    RecycleRubbish(*piece, false);
  }
}

float ItemRecycleBin::ArcHeight(float v) const {
  // Without a curve the flight is a straight line; otherwise a curve value of 0.5 with a height of
  // 4 lifts the object by 2.
  return MoneyFlyCurve.Keys().empty() ? 0.0f : MoneyFlyCurve.Evaluate(v) * MoneyFlyHeight;
}

void ItemRecycleBin::RecycleRubbish(Rubbish& rubbish, bool vibrate) {
  (void)vibrate;
  rubbish.SetParent(LevelRoot());
  if (!RecyclePos) return;
  const float duration = RandUtil::RandFloat(0.65f, 1.25f);
  const Core::Vector3 offset = RandUtil::RandVector3(-5, 5);
  const Core::Vector3 start = rubbish.Position();
  const Core::Vector3 target = RecyclePos->Position() + Core::Vector3(offset.x, 0, offset.z);
  // RecycleSpeed 10 spreads the starts over 0 to 1 second, so pieces taken together do not fly as
  // one.
  const float delay = RandUtil::RandFloat(0, float(RecycleSpeed)) * 0.1f;
  const Core::Ref<Rubbish> piece(&rubbish);
  // Arrive despawns pieces and they may be used again; a changed UseCount tells a running tween
  // that the piece is no longer the one thrown.
  const uint32_t use = rubbish.UseCount();
  const Core::Ref<ItemRecycleBin> self(this);

  // The horizontal motion waits for its delay while the arc starts at once.
  auto& across = Movra::Value(0.0f, 1.0f, duration, [piece, use, start, target](float v) {
                   if (!piece || piece->UseCount() != use) return;
                   const Core::Vector3 now = piece->Position();
                   // This motion writes x and z and keeps the current y, while the one below does
                   // the reverse, so both can move the same piece at once.
                   piece->SetPosition({start.x + (target.x - start.x) * v, now.y, start.z + (target.z - start.z) * v});
                 }).SetDelay(delay);
  if (!RubbishFlyCurve.Keys().empty()) across.SetCurve(RubbishFlyCurve);
  // Both motions last equally long and only this one is delayed, so it ends last and is the one
  // that reports the arrival.
  across.SetOnStop([self, piece, use] {
    if (self && piece && piece->UseCount() == use) self->Arrive(*piece);
  });
  const float startY = start.y;
  const float endY = RecyclePos->Position().y;
  Movra::Value(0.0f, 1.0f, duration, [self, piece, use, startY, endY](float v) {
    if (!self || !piece || piece->UseCount() != use) return;
    const Core::Vector3 now = piece->Position();
    piece->SetPosition({now.x, startY + (endY - startY) * v + self->ArcHeight(v), now.z});
  });
}

void ItemRecycleBin::Arrive(Rubbish& piece) {
  if (auto* haptics = Drevik::Ollivan::Vibration::VibrationController::Instance.Get()) {
    haptics->Impact(GeneralSetting::Ins().RecycleVibration);
  }
  const Core::Ref<Engine::SceneObject> kind = piece.RecycleType;
  const float cost = piece.Cost;
  piece.DeSpawn();
  _spawnMoneyCounter += cost;
  // The lower bound of 1 keeps the loop below finite when SpawnMoneyCount is zero or negative.
  // With 10 per crush, 8 in the counter and a cost of 25, the sum of 33 makes three crushes and
  // leaves 3.
  const float perCrush = float(std::max(SpawnMoneyCount, 1));
  while (_spawnMoneyCounter >= perCrush) {
    Core::Ref<Engine::SceneObject> fx = GetFx(kind);
    if (fx) fx->SetActive(true);
    // One sound covers all running crushes; it starts with the first, and Payout stops it after
    // the last.
    if (!IsPlayCrush) Sound::Play(Sound::Group::Voice, AudioSetting::Ins().CrusherFx, true, 0);
    IsPlayCrush = true;
    ++CrushCount;
    AddFxCount(fx);
    _spawnMoneyCounter -= perCrush;
    const Core::Ref<ItemRecycleBin> self(this);
    GameManager* game = GameManager::Ins.Get();
    if (!game) continue;
    Zyn::Extension::ScheduleExtension::ExecuteDelay(
        game,
        [self, fx] {
          if (self) self->Payout(fx);
        },
        RandUtil::RandFloat(0, 0.5f));
  }
}

void ItemRecycleBin::Payout(Core::Ref<Engine::SceneObject> fx) {
  int n = 1;
  Player* main = Player::Main();
  const IncomeData* income = main ? main->State->IncomeData : nullptr;
  if (income && income->IncomeValue() > 0) {
    ++_sellDoubleCount;
    // An IncomeValue of 0.25 gives d = 4, so every fourth payout is doubled; 1 or more gives d = 1
    // and doubles them all.
    const int d = std::max(1, int(1.0f / income->IncomeValue()));
    n = _sellDoubleCount % d == 0 ? 2 : 1;
  }
  ItemMoney* pile = ItemMoney::Current.Get();
  for (int i = 0; i < n && pile && RecyclePos; ++i) {
    ++pile->Coin;
    pile->RefreshShowMoney();
    if (pile->CacheMoneyList.empty() || !pile->CacheMoneyList.back()) continue;
    const Core::Ref<Engine::SceneObject> money = pile->CacheMoneyList.back();
    const uint32_t use = money->DeactivationCount();
    Engine::Transform& transform = money->GetTransform();
    // The resting place must be read before the object is moved to the crusher below.
    const Core::Vector3 target = transform.Position();
    const Core::Vector3 from = RecyclePos->Position();
    const Core::Vector3 turn(RandUtil::RandFloat(0, 360), RandUtil::RandFloat(0, 360), RandUtil::RandFloat(0, 360));
    transform.SetPosition(from);
    transform.SetEulerAngles(turn);
    const Core::Ref<ItemRecycleBin> self(this);
    Movra::Value(0.0f, 1.0f, 1.0f, [self, money, use, from, target, turn](float v) {
      // A changed count means the object was switched off meanwhile, so this flight must not move
      // it any more.
      if (!money || money->DeactivationCount() != use) return;
      const float arc = self ? self->ArcHeight(v) : 0.0f;
      money->GetTransform().SetPosition(
          {from.x + (target.x - from.x) * v, from.y + (target.y - from.y) * v + arc, from.z + (target.z - from.z) * v});
      money->GetTransform().SetEulerAngles(turn * (1 - v));
    });
  }
  CrushCount = std::max(0, CrushCount - 1);
  if (fx) {
    int& pending = CrushFxDic[fx];
    pending -= 1;
    // Crushes can share an effect, so it goes dark only when the last one using it is paid; the
    // sound below waits for the crushes of every kind.
    if (pending < 1) fx->SetActive(false);
  }
  if (IsPlayCrush && CrushCount < 1) {
    Sound::Stop(Sound::Group::Voice, 0);
    IsPlayCrush = false;
  }
}

Core::Ref<Engine::SceneObject> ItemRecycleBin::GetFx(const Core::Ref<Engine::SceneObject>& look) const {
  for (const RecycleData& data : Datas) {
    // The first matching row wins; a look without a row gives null, and its crushes run without an
    // effect.
    if (data.Template == look) return data.Fx;
  }
  return nullptr;
}

void ItemRecycleBin::AddFxCount(const Core::Ref<Engine::SceneObject>& fx) {
  if (fx) ++CrushFxDic[fx];
}

void Describe(Core::TypeBuilder<RecycleData>& type) {
  type.Name("RecycleData").Module("Game").Field("Template", &RecycleData::Template).Field("Fx", &RecycleData::Fx);
}
void Describe(Core::TypeBuilder<ItemRecycleBin>& type) {
  // Of the running state only IsEnter and CrushCount are registered as fields.
  type.Name("ItemRecycleBin")
      .Module("Game")
      .Base<ItemBase>()
      .Field("RecycleSpeed", &ItemRecycleBin::RecycleSpeed)
      .Field("RecyclePos", &ItemRecycleBin::RecyclePos)
      .Field("SpawnMoneyCount", &ItemRecycleBin::SpawnMoneyCount)
      .Field("RubbishFlyCurve", &ItemRecycleBin::RubbishFlyCurve)
      .Field("MoneyFlyCurve", &ItemRecycleBin::MoneyFlyCurve)
      .Field("MoneyFlyHeight", &ItemRecycleBin::MoneyFlyHeight)
      .Field("Datas", &ItemRecycleBin::Datas)
      .Field("IsEnter", &ItemRecycleBin::IsEnter)
      .Field("CrushCount", &ItemRecycleBin::CrushCount);
}
