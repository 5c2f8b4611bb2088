/*
 * Sets up an item for play, carries out an accepted effect and takes the item out again. Init
 * spawns the visuals, finds the colliders and resets the counters; the typed subclass hooks its
 * listeners to those colliders and, on a contact, hands the target to RunEffect. RunEffect checks
 * the conditions, counts, runs the subclass hook and the show, and may end in DeSpawn. Active ties
 * these together: Init raises it, and the effect mode, another item's ExcludeItems or DeSpawn
 * lowers it. Visuals come from the shared entity pool and go back to it.
 */
#include "gameplay/items/item_base.h"

#include "game/level/level.h"
#include "gameplay/items/item_group.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_render.h"
#include "runtime/pool/entity_pool.h"
#include "sdk/platform/vibration_controller.h"
#include "tween/engine/tween_animation.h"
#include "util/rand_util.h"

namespace {

void SetActive(const Core::Ref<Engine::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void ItemBase::Init() {
  // Visuals come before the component search, so that animators and colliders inside freshly
  // spawned visuals are found too when RendererTrans lies below the item.
  InitRenderer();
  CacheComponents();
  Owner().SetActive(true);
  if (RendererTrans) RendererTrans->Owner().SetActive(true);
  for (const ItemAnimatorData& data : AnimatorDataList) {
    if (data.Target == ItemAnimatorTargetMode::Self && data.Animator) data.Animator->Play(data.DefaultClip);
  }
  for (const auto& player : TweenAnimationList) {
    // Puts each tween back to its starting pose, which an earlier effect may have left.
    if (player && player->Animation) player->Animation->Sample(0);
  }
  for (const auto& object : ActiveList) SetActive(object, false);
  for (const auto& object : DeActiveList) SetActive(object, true);
  EffectCounter = 0;
  EffectIntervalTimer = 0;
  // Raised last: OnEffect refuses contacts while this is false, so an item that was out of play
  // takes no effect until its setup is done.
  Active = true;
}

void ItemBase::InitRenderer() {
  Zyn::Pool::EntityPool* pool = GamePool();
  if (pool) {
    for (const auto& instance : RenderInstanceList) {
      // DeSpawn returns the visuals but leaves them in the list. One that is inactive or has
      // another parent by now may already serve someone else, so only those still shown under this
      // item are given back.
      if (instance && instance->ActiveSelf() && instance->GetTransform().Parent() == RendererTrans)
        pool->DeSpawn(instance.Get());
    }
  }
  RenderInstanceList.clear();
  if (!pool) return;
  for (const auto& source : RenderTemplates) {
    if (source) RenderInstanceList.emplace_back(&pool->Spawn(source, RendererTrans));
  }
  if (!RenderRandomTemplates.empty()) {
    // The upper bound is exclusive, so with three templates k is 0, 1 or 2.
    const int k = Zyn::Util::RandUtil::RandInt(0, int(RenderRandomTemplates.size()));
    if (const auto& source = RenderRandomTemplates[size_t(k)])
      RenderInstanceList.emplace_back(&pool->Spawn(source, RendererTrans));
  }
  // A negative index means that the item takes no visual from the item groups.
  if (ItemGroupIndex >= 0) {
    if (const auto source = ItemGroupSetting::SelectedItem(ItemGroupIndex))
      RenderInstanceList.emplace_back(&pool->Spawn(source, RendererTrans));
  }
}

void ItemBase::CacheComponents() {
  Animator = Owner().GetComponentInChildren<Engine::Animator>(true);
  ColliderList.clear();
  for (Engine::Collider* collider : Owner().GetComponentsInChildren<Engine::Collider>(true))
    ColliderList.emplace_back(collider);
  // Only emptied here; the override in ItemBaseOf calls this method first and then adds one
  // listener per collider.
  ColliderListeners.clear();
}

void ItemBase::DeSpawn() {
  Active = false;
  if (::Level* level = ::Level::Current()) level->RemoveItem(*this);
  if (Zyn::Pool::EntityPool* pool = GamePool()) {
    for (const auto& instance : RenderInstanceList) {
      if (instance) pool->DeSpawn(instance.Get());
    }
  }
  // The object is switched off, not destroyed, so a later Init can bring the item back.
  Owner().SetActive(false);
}

namespace {

// The pointer leads into the list itself and is valid only while the list is unchanged; an empty
// list gives null.
const Core::Ref<Engine::SceneObject>* RandomOf(const std::vector<Core::Ref<Engine::SceneObject>>& list) {
  if (list.empty()) return nullptr;
  return &list[size_t(Zyn::Util::RandUtil::RandInt(0, int(list.size())))];
}

Engine::Transform* AnchorOf(Core::Object* target) {
  // The player is tested before the general entity case, since otherwise its effects would hang on
  // Trans instead of the visual root. A player without a render root falls through to the next
  // cases.
  if (auto* player = dynamic_cast<Player*>(target); player && player->Render && player->Render->RenderTrans)
    return player->Render->RenderTrans.Get();
  if (auto* entity = dynamic_cast<GameEntity*>(target)) return entity->Trans;
  if (auto* component = dynamic_cast<Engine::Component*>(target)) return &component->GetTransform();
  return nullptr;
}

}  // namespace

void ItemBase::RunEffect(Core::Object* target, const Core::Action& onTargetEffect) {
  for (const auto& condition : Conditions) {
    // Leaves before the counter rises, so a refused contact does not use up one of a limited
    // number of effects.
    if (condition && !condition->CheckCondition(target)) return;
  }
  ++EffectCounter;
  switch (EffectMode) {
    case ItemEffectMode::Count:
      if (EffectCount >= 1) {
        // With EffectCount 3, the first two contacts only raise the counter and return without
        // hook or show; the third lowers Active and goes on. An EffectCount below 1 sets no limit.
        if (EffectCounter < EffectCount) return;
        Active = false;
      }
      break;
    // Lowered before the hook runs, so a contact reported from inside the hook cannot trigger the
    // item again.
    case ItemEffectMode::Once: Active = false; break;
    case ItemEffectMode::UnLimit:
    case ItemEffectMode::Stay: break;
  }
  for (const auto& item : ExcludeItems) {
    // Excluded items merely stop accepting effects; their objects and visuals stay in the level.
    if (item) item->Active = false;
  }
  TryCatch(onTargetEffect, "On Item Effect");
  if (auto* haptics = Drevik::Ollivan::Vibration::VibrationController::Instance.Get()) haptics->Impact(VibrationType);
  if (DeActiveRender && RendererTrans) RendererTrans->Owner().SetActive(false);
  if (EffectCounter == 1) {
    for (const auto& object : ActiveList) SetActive(object, true);
    for (const auto& object : DeActiveList) SetActive(object, false);
  }
  Engine::Transform* root = ::Level::Current() ? ::Level::Current()->Trans : nullptr;
  // The item's own effects hang under the level, not the item, so switching the item off below
  // does not cut them short.
  for (const auto& fx : SelfFx) SpawnFx(fx, root, Position());
  if (const auto* fx = RandomOf(SelfRandomFx)) SpawnFx(*fx, root, Position());
  if (Engine::Transform* anchor = AnchorOf(target)) {
    for (const auto& fx : TargetFx) SpawnFx(fx, anchor);
    if (const auto* fx = RandomOf(TargetRandomFx)) SpawnFx(*fx, anchor);
  }
  auto* targetEntity = dynamic_cast<GameEntity*>(target);
  for (const ItemAnimatorData& data : AnimatorDataList) {
    if (data.Target == ItemAnimatorTargetMode::Target) {
      // Target clips go through the entity's own Play and ignore data.Animator; a target that is
      // no GameEntity gets none.
      if (targetEntity) targetEntity->Play(data.Clip, false);
    } else if (data.Animator) {
      data.Animator->Play(data.Clip);
    }
  }
  for (const auto& player : TweenAnimationList) Zyn::Movrakit::TweenPlayerExtension::Play(player.Get(), true);
  // A linked step that is already done, or does not show yet, keeps the item in play.
  for (const auto& guide : GuideList) {
    if (!guide) continue;
    // Steps earlier in the list are already completed when this returns, and the removal below is
    // skipped.
    if (guide->IsComplete() || !guide->CheckShow()) return;
    guide->Complete();
  }
  // Mode Effect removes the item even if it could take more effects, as in UnLimit mode. The other
  // modes except None remove it once Active is false, for instance after the third contact of an
  // EffectCount of 3.
  if (DeSpawnMode == ItemDeSpawnMode::Effect || (!Active && DeSpawnMode != ItemDeSpawnMode::None)) DeSpawn();
}

void Describe(Core::TypeBuilder<ItemAnimatorData>& type) {
  type.Name("ItemAnimatorData")
      .Module("Game")
      .Field("Target", &ItemAnimatorData::Target)
      .Field("Animator", &ItemAnimatorData::Animator)
      .Field("Clip", &ItemAnimatorData::Clip)
      .Field("DefaultClip", &ItemAnimatorData::DefaultClip);
}
// Working lists such as ColliderList and RenderInstanceList are not described, because Init
// rebuilds them.
void Describe(Core::TypeBuilder<ItemBase>& type) {
  type.Name("ItemBase")
      .Module("Game")
      .Base<GameEntity>()
      .Field("LayerMask", &ItemBase::LayerMask)
      .Field("DeSpawnMode", &ItemBase::DeSpawnMode)
      .Field("DeActiveRender", &ItemBase::DeActiveRender)
      .Field("EffectMode", &ItemBase::EffectMode)
      .Field("EffectCount", &ItemBase::EffectCount)
      .Field("EffectInterval", &ItemBase::EffectInterval)
      .Field("Conditions", &ItemBase::Conditions)
      .Field("RenderTemplates", &ItemBase::RenderTemplates)
      .Field("RenderRandomTemplates", &ItemBase::RenderRandomTemplates)
      .Field("ItemGroupIndex", &ItemBase::ItemGroupIndex)
      .Field("ActiveList", &ItemBase::ActiveList)
      .Field("DeActiveList", &ItemBase::DeActiveList)
      .Field("ExcludeItems", &ItemBase::ExcludeItems)
      .Field("SelfFx", &ItemBase::SelfFx)
      .Field("SelfRandomFx", &ItemBase::SelfRandomFx)
      .Field("TargetFx", &ItemBase::TargetFx)
      .Field("TargetRandomFx", &ItemBase::TargetRandomFx)
      .Field("VibrationType", &ItemBase::VibrationType)
      .Field("TweenAnimationList", &ItemBase::TweenAnimationList)
      .Field("AnimatorDataList", &ItemBase::AnimatorDataList)
      .Field("GuideList", &ItemBase::GuideList)
      .Field("Active", &ItemBase::Active)
      .Field("EffectCounter", &ItemBase::EffectCounter)
      .Method("Init", &ItemBase::Init)
      .Method("DeSpawn", &ItemBase::DeSpawn);
}
