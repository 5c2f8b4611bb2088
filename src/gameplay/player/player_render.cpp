/*
 * Carries a piece from brush contact to the stack in steps spread over several frames. A contact
 * starts two tweens and puts the piece in the in-flight list; the end of the scale tween moves it
 * from that list to the stack. Both ends flag the weight as stale, and the next frame update sums
 * it again. Both also rerun PlayerMove's speed rule, which reads the same list. The vehicle and
 * brush are swapped separately on upgrade events, while the mount that holds the contact listener
 * stays.
 */
#include "gameplay/player/player_render.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "extensions/schedule_extension.h"
#include "game/config/upgrade_manager.h"
#include "game/entity/layer_setting.h"
#include "game/entity/sub_component_attribute.h"
#include "game/flow/game_event.h"
#include "game/flow/game_settings.h"
#include "game/guide/guide.h"
#include "game/level/land_area.h"
#include "game/level/level.h"
#include "game/level/upgrade_area.h"
#include "game/save/save_manager.h"
#include "game/save/time_util.h"
#include "gameplay/ab_flag.h"
#include "gameplay/items/item_money.h"
#include "gameplay/items/item_recycle_bin.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_move.h"
#include "gameplay/player/player_render_base.h"
#include "gameplay/player/player_state.h"
#include "gameplay/player/stack_list.h"
#include "gameplay/player/sweeper.h"
#include "gameplay/rubbish/rubbish.h"
#include "gameplay/sound.h"
#include "runtime/events/listen_attribute.h"
#include "runtime/pool/entity_pool.h"
#include "tween/api/movra_transforms.h"
#include "ui/store/store_tables.h"
#include "util/rand_util.h"

namespace Movra = Zyn::Movrakit::Movra;

// Clears only the sideways offset of the render mount and keeps its height and depth.
void PlayerRender::InitComponent() {
  if (RenderTrans) {
    Core::Vector3 local = RenderTrans->LocalPosition();
    local.x = 0;
    RenderTrans->SetLocalPosition(local);
  }
  RefreshRender();
  // The in-flight list has just been emptied, so the old sum no longer holds.
  _needRefreshWeight = true;
  if (FullTip) FullTip->Owner().SetActive(false);
  if (TipArrow) TipArrow->Owner().SetActive(false);
  // Puts the last pickup outside the sweep window, so no sweep sound starts before the first piece
  // is taken.
  _lastSweeperTime = -1;
  _playSweeperSfx = false;
  _stackEffect = ABFlag(&ABTestSetting::StackEffect);
}

bool PlayerRender::HasCleaner() const { return CleanerListener && StackList; }

// The vehicle goes first because it sets the local positions of the stack and of the brush mount.
void PlayerRender::RefreshRender() {
  RefreshPlayerRender();
  RefreshSweeper();
  CacheStack();
  CacheCleaner();
}

namespace {

// The selected vehicle of the store; null when the content has no vehicle table.
const CarModelData* SelectedCarModel() {
  try {
    return CarModelSetting::Ins().CurrentSelectData();
  } catch (const Core::InvalidOperationError&) {
    return nullptr;
  }
}

}  // namespace

void PlayerRender::RefreshPlayerRender() {
  Zyn::Pool::EntityPool* pool = GamePool();
  if (RenderInstance && pool) pool->DeSpawn(&RenderInstance->Owner());
  RenderInstance = nullptr;
  Core::Ref<Engine::SceneObject> visual;
  // An avatar without a current unlock row shows no vehicle at all; it does not fall back to the
  // store's selection.
  if (State->EnableAvatar()) {
    if (CarUnlockData* row = UpgradeManager::GetInfo<CarUnlockData>().Current()) visual = row->PrefabObject();
  } else if (const CarModelData* model = SelectedCarModel()) {
    visual = model->Prefab;
  }
  // RenderInstance stays null from here on, which is why its users test it before each call.
  if (!visual || !pool || !RenderTrans) return;
  RenderInstance = pool->Spawn<PlayerRenderBase>(visual, RenderTrans.Get());
  // The old visual has gone back to the pool, so every part has to look up its renderer again.
  for (const auto& [type, part] : ComponentDic) {
    if (PlayerBase* live = part.Get()) live->RecacheRenderer();
  }
  // The new visual takes over the clip that was running instead of starting without one.
  Play(CurrentClip);
  if (PlayerRenderBase* instance = RenderInstance.Get()) {
    instance->Init();
    if (StackList && instance->StackListPos) StackList->SetLocalPosition(instance->StackListPos->LocalPosition());
    if (SweeperTrans && instance->SweeperPos) SweeperTrans->SetLocalPosition(instance->SweeperPos->LocalPosition());
  }
}

void PlayerRender::RefreshSweeper() {
  Zyn::Pool::EntityPool* pool = GamePool();
  if (SweeperInstance && pool) pool->DeSpawn(&SweeperInstance->Owner());
  SweeperInstance = nullptr;
  // Without brush data the player has no brush visual, but the mount can still carry the contact
  // listener.
  if (!pool || !SweeperTrans || !State->BrushData) return;
  Core::Ref<Engine::SceneObject> brush = State->BrushData->GetSweeperTemplate();
  if (!brush) return;
  SweeperInstance = pool->Spawn<Sweeper>(brush, SweeperTrans.Get());
  if (Sweeper* instance = SweeperInstance.Get()) instance->Init(*Self);
}

void PlayerRender::CacheStack() {
  // Pieces still flying drop out of the weight here. Their landing callback may still run, and
  // StackRubbish accepts a piece that is not in the list.
  CacheRubbishList.clear();
  if (StackList) StackList->Init();
}

void PlayerRender::CacheCleaner() {
  if (!SweeperTrans) return;
  using Zyn::Physical::CollisionListener;
  // The listener sits on the mount and not on the spawned brush, so it outlives a brush change and
  // is reused.
  auto* listener = SweeperTrans->Owner().GetComponent<CollisionListener>();
  if (!listener) listener = &SweeperTrans->Owner().AddComponent<CollisionListener>();
  CleanerListener = listener;
  // This method runs again on every upgrade; without the clear, handlers would pile up and one
  // contact would be handled several times.
  listener->Clear();
  const std::optional<Engine::LayerMask> mask =
      LayerSetting::Ins ? std::optional<Engine::LayerMask>(LayerSetting::Ins->Rubbish) : std::nullopt;
  listener->onCollisionEnter.Add<Rubbish>(Core::Type::Of<Rubbish>(), mask,
                                          Core::ActionOf<Rubbish*>(this, &PlayerRender::OnRubbishEnter));
  listener->onCollisionStay.Add<Rubbish>(Core::Type::Of<Rubbish>(), mask,
                                         Core::ActionOf<Rubbish*>(this, &PlayerRender::OnRubbishStay));
  listener->onCollisionExit.Add<Rubbish>(Core::Type::Of<Rubbish>(), mask,
                                         Core::ActionOf<Rubbish*>(this, &PlayerRender::OnRubbishExit));
}

void PlayerRender::RefreshWeight() {
  // Summing is skipped until a pickup, a landing or an outside request marks the weight as stale.
  if (!_needRefreshWeight) return;
  float weight = 0;
  if (StackList) {
    for (const auto& item : StackList->List) {
      if (item) weight += item->Weight;
    }
  }
  // Pieces in flight count as carried load: two stacked pieces of 3 and one flying piece of 1.5
  // give 7.5.
  for (const auto& piece : CacheRubbishList) {
    if (piece) weight += piece->Weight;
  }
  Weight = weight;
  // Cleared before the dispatch, so a request made by a listener survives until the next frame.
  _needRefreshWeight = false;
  Dispatch(GameEvent::RefreshWeight);
}

void PlayerRender::OnRubbishEnter(Rubbish* piece) {
  if (!piece) return;
  // Offline, the piece is not even told of the contact; the player sees the toast instead.
  if (!GameUtil::IsNetworkValid()) {
    GameUtil::ShowNetworkToast();
    return;
  }
  piece->OnEnter();
  const float capacity = State->CapacityData ? State->CapacityData->Value : 0;
  // An exact fit is accepted: at weight 8 of 10 a piece of 2 is taken and one of 2.5 stays. A
  // missing capacity row counts as 0.
  if (!piece->RecycleImmediately || Weight + piece->Weight > capacity) return;
  _lastSweeperTime = Engine::Time::RealtimeSinceStartup();
  piece->DisablePhysics();
  const float duration = Zyn::Util::RandUtil::RandFloat(0.25f, 0.45f);
  const Core::Ref<Engine::Transform> mount = SweeperTrans;
  // The target is read again through the getter while the tween runs, so the piece follows a
  // moving brush rather than the spot where the mount was at contact.
  Movra::Position(piece->GetTransform(), SweeperTrans ? SweeperTrans->Position() : Position(), duration)
      .SetToGetter([mount] { return mount ? mount->Position() : Core::Vector3::zero; });
  const Core::Ref<PlayerRender> self(this);
  const Core::Ref<Rubbish> flying(piece);
  // Pieces are pooled, so the same object may serve as another piece before the tween stops.
  // Landing counts only if the use count still matches: taken at 7 and found at 8, it is ignored.
  const uint32_t use = piece->UseCount();
  Movra::Scale(piece->GetTransform(), 1.0f, 0.0f, duration).SetOnStop([self, flying, use] {
    if (self && flying && flying->UseCount() == use) self->StackRubbish(*flying);
  });
  if (Sweeper* brush = SweeperInstance.Get()) brush->TriggerFx();
  // Has to precede the speed refresh below, which takes the last entry of this list as the piece
  // to judge.
  CacheRubbishList.emplace_back(piece);
  _needRefreshWeight = true;
  Move->RefreshActuallyMoveSpeed();
}

void PlayerRender::OnRubbishStay(Rubbish* piece) {
  if (piece && GameUtil::IsNetworkValid()) piece->OnStay();
}

void PlayerRender::OnRubbishExit(Rubbish* piece) {
  if (piece && GameUtil::IsNetworkValid()) piece->OnExit();
}

void PlayerRender::StackRubbish(Rubbish& piece) {
  auto found = std::find_if(CacheRubbishList.begin(), CacheRubbishList.end(),
                            [&piece](const Core::Ref<Rubbish>& held) { return held.Get() == &piece; });
  if (found != CacheRubbishList.end()) CacheRubbishList.erase(found);
  // Run after the erase, so the speed follows the newest piece still flying, or returns to the
  // plain stat when none is left.
  Move->RefreshActuallyMoveSpeed();
  Rubbish* item = &piece;
  ::LandArea* land = ::Level::CurrentLandArea();
  Zyn::Pool::EntityPool* rubbishPool = RubbishPool();
  const Core::Ref<Engine::SceneObject> stackedTemplate = GeneralSetting::Ins().RubbishTemplate;
  // If any of these is missing, or the spawn fails, the original piece itself goes on the stack.
  if (piece.StackRenderTemplate && _stackEffect && land && rubbishPool && stackedTemplate) {
    Rubbish* stacked = rubbishPool->Spawn<Rubbish>(stackedTemplate, land->Trans);
    if (stacked) {
      stacked->SetPosition(piece.Position());
      stacked->Init(piece.StackRenderTemplate);
      stacked->AreaIndex = piece.AreaIndex;
      stacked->TemplateIndex = piece.TemplateIndex;
      // The stacked look carries the piece's load and value on to the bin.
      stacked->Weight = piece.Weight;
      stacked->Cost = piece.Cost;
      stacked->DisablePhysics();
      land->RubbishList.emplace_back(stacked);
      // The original returns to the pool here; from this point on only its address is used, to
      // find its entry in the land's list.
      piece.DeSpawn();
      item = stacked;
    }
  }
  if (land) {
    auto& lying = land->RubbishList;
    lying.erase(std::remove_if(lying.begin(), lying.end(),
                               [&piece](const Core::Ref<GameEntity>& held) { return held.Get() == &piece; }),
                lying.end());
  }
  if (Player* main = Player::Main()) {
    PlayerState& state = *main->State;
    const std::vector<int>& targets = state.RecycleTarget();
    // Progress stops at the last target: with targets 10 and 30 the count goes from 29 to 30 and
    // stays there. It belongs to the main player's state, whichever player took the piece.
    if (!targets.empty() && state.RecycleCount < targets.back()) ++state.RecycleCount;
  }
  if (!StackList) return;
  StackList->Add(*item, true);
  // Sampling at 0 applies the start scale at once, so the item does not show at its old size
  // before it grows.
  Movra::Scale(item->GetTransform(), 0.0f, StackList->Scale, 0.5f).Sample(0);
  _needRefreshWeight = true;
}

namespace {

Engine::Transform* TransformOf(const Core::Ref<Engine::SceneObject>& object) {
  return object ? &object->GetTransform() : nullptr;
}

// What the guidance arrow points at now, in order of precedence; null when nothing applies.
Engine::Transform* ArrowTarget(const Player& player) {
  // A guide whose target object is absent does not end the search; the next rule is tried.
  const ::Level* level = ::Level::Current();
  const ::UpgradeArea* upgrade = level ? level->UpgradeArea.Get() : nullptr;
  const ::LandArea* land = level ? level->LandArea.Get() : nullptr;
  if (Guide::IsGuideShow("Next Level") && upgrade && upgrade->ItemFinishGame)
    return TransformOf(upgrade->ItemFinishGame);
  if (Guide::IsGuideShow("Truck") && land && land->Transporter) return TransformOf(land->Transporter);
  SaveManager* profile = SaveManager::Ins.Get();
  const ItemRecycleBin* bin = ItemRecycleBin::Current.Get();
  // The bin is pointed out only in level 1, when the player is full and no earlier rule applied.
  if (player.IsFull() && profile && profile->LevelIndex.Value() == 1 && bin && bin->RecyclePos)
    return bin->RecyclePos.Get();
  if (Guide::IsGuideShow("Money") && ItemMoney::Current) return &ItemMoney::Current->GetTransform();
  if (Guide::IsGuideShow("Upgrade") && upgrade && upgrade->ItemUpgrade) return TransformOf(upgrade->ItemUpgrade);
  return nullptr;
}

}  // namespace

void PlayerRender::UpdateArrow() {
  if (!TipArrow) return;
  Engine::Transform* target = ArrowTarget(*Self);
  TipArrow->Owner().SetActive(target != nullptr);
  // The direction runs from the player's position, not the arrow's, and keeps any difference in
  // height.
  if (target) TipArrow->SetForward(target->Position() - Position());
}

void PlayerRender::UpdateRubbishSfx() {
  const float now = Engine::Time::RealtimeSinceStartup();
  // Pickups at 4.0 and 4.4 make one sweep that ends on the first frame after 4.9.
  if (now - _lastSweeperTime <= _sweeperSfxDuration) {
    if (!_playSweeperSfx) {
      StartSweep();
      _playSweeperSfx = true;
    }
  } else if (_playSweeperSfx) {
    EndSweep();
    _playSweeperSfx = false;
  }
}

void PlayerRender::StartSweep() {
  Dispatch(GameEvent::GetRubbishStart);
  const AudioSetting& audio = AudioSetting::Ins();
  Sound::Play(Sound::Group::SE, audio.SweepStartfx, false, 0.25f);
  const Core::Ref<Engine::AudioClip> loop = audio.SweepSLoopfx;
  // Without a loop clip the sweep has just its start and end sounds.
  if (!loop) return;
  // A counted reference instead of a bare pointer lets the delayed call notice that the part is
  // gone.
  const Core::Ref<PlayerRender> self(this);
  Zyn::Extension::ScheduleExtension::ExecuteDelay(
      this,
      [self, loop] {
        // The loop belongs to this sweep only; an end that came first has stopped it.
        if (self && self->_playSweeperSfx) Sound::Play(Sound::Group::SE, loop, true, 0);
      },
      0.25f);
}

void PlayerRender::EndSweep() {
  // The stop addresses the whole group, so it must come before the end clip, which plays in that
  // same group.
  Sound::Stop(Sound::Group::SE, 0);
  Sound::Play(Sound::Group::SE, AudioSetting::Ins().SweepSEndfx, false, 0);
}

void PlayerRender::OnFrame() {
  if (!IsPhaseGaming()) return;
  // Comes first, so that the full tip and the arrow below work from this frame's weight.
  RefreshWeight();
  if (FullTip && StackList) {
    FullTip->Owner().SetActive(Self->IsFull());
    FullTip->SetLocalPosition(StackList->LocalPosition());
    Core::Vector3 scale = FullTip->LocalScale();
    // The tip is stretched to the stack's height and raised by half of it, so a height of 3 adds
    // 1.5 to y.
    scale.y = StackList->Height;
    FullTip->SetLocalScale(scale);
    Core::Vector3 local = FullTip->LocalPosition();
    local.y = StackList->Position().y + StackList->Height * 0.5f;
    FullTip->SetLocalPosition(local);
  }
  UpdateArrow();
  UpdateRubbishSfx();
}

// An upgrade rebuilds the vehicle, the brush and the contact handlers but does not run CacheStack,
// so the load and the pieces in flight are kept. An avatar change rebuilds the vehicle alone.
void Describe(Core::TypeBuilder<PlayerRender>& type) {
  type.Name("PlayerRender")
      .Module("Game")
      .Base<PlayerBase>()
      .Field("RenderTrans", &PlayerRender::RenderTrans)
      .Field("Weight", &PlayerRender::Weight)
      .Field("FullTip", &PlayerRender::FullTip)
      .Field("TipArrow", &PlayerRender::TipArrow)
      .Field("RenderInstance", &PlayerRender::RenderInstance)
      .Mark(SubPoolInstanceAttribute{})
      .Field("SweeperTrans", &PlayerRender::SweeperTrans)
      .Field("SweeperInstance", &PlayerRender::SweeperInstance)
      .Mark(SubPoolInstanceAttribute{})
      .Field("StackList", &PlayerRender::StackList)
      .Method("RefreshPlayerRender", &PlayerRender::RefreshPlayerRender)
      .Mark(Zyn::Events::ListenAttribute(
          std::vector<Core::Any>{Core::Any(GameEvent::Upgrade), Core::Any(GameEvent::ChangeAvatar)}))
      .Method("RefreshSweeper", &PlayerRender::RefreshSweeper)
      .Mark(Zyn::Events::ListenAttribute(GameEvent::Upgrade, 10))
      .Method("CacheCleaner", &PlayerRender::CacheCleaner)
      .Mark(Zyn::Events::ListenAttribute(GameEvent::Upgrade, 5));
}
