#pragma once

// The trigger items of a level. An item's trigger colliders report contacts with its target class (the player);
// ItemBaseOf<TTarget> turns them into the enter, stay, exit and effect hooks. An effect is accepted while the item is
// Active and every condition holds; the effect mode decides how many effects an item takes (Once, a Count, without
// limit, or without limit plus a stay handler every EffectInterval seconds of contact). An effect switches the
// item's objects, plays its tweens and animator clips, and may remove the item (DeSpawnMode). Each kind overrides
// OnTargetEnter, OnTargetStay, OnTargetExit and OnTargetEffect, which run guarded: what they throw is logged with the
// label "On Item Enter", "On Item Stay", "On Item Exit" or "On Item Effect", and the contact processing goes on.
//
// The level finds the items in its hierarchy and calls Init on each; items spawned later are initialised by their
// spawner. Main thread only.

#include <cmath>
#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/entity/game_entity.h"
#include "game/guide/guide.h"
#include "gameplay/items/item_condition.h"
#include "gameplay/items/item_types.h"
#include "runtime/physical/collider_listener.h"
#include "tween/engine/movra_player.h"
#include "util/rand_util.h"

/// One animator clip of an item.
struct ItemAnimatorData {
  ItemAnimatorTargetMode Target = ItemAnimatorTargetMode::Self;
  Core::Ref<Engine::Animator> Animator;
  /// Played at every effect.
  std::string Clip;
  /// Played at Init.
  std::string DefaultClip;
  REFLECT(ItemAnimatorData);
};

class ItemBase : public GameEntity {
 public:
  /// Layers whose colliders count as contacts.
  int LayerMask = 0;
  ItemDeSpawnMode DeSpawnMode = ItemDeSpawnMode::Effect;
  bool DeActiveRender = false;
  ItemEffectMode EffectMode = ItemEffectMode::Once;
  int EffectCount = 1;
  /// Seconds between stay calls in Stay mode.
  float EffectInterval = 1;
  std::vector<std::shared_ptr<ItemCondition>> Conditions;
  std::vector<Core::Ref<Engine::SceneObject>> RenderTemplates;
  std::vector<Core::Ref<Engine::SceneObject>> RenderRandomTemplates;
  int ItemGroupIndex = -1;
  /// Off at Init, on at the first effect.
  std::vector<Core::Ref<Engine::SceneObject>> ActiveList;
  /// On at Init, off at the first effect.
  std::vector<Core::Ref<Engine::SceneObject>> DeActiveList;
  /// Made inactive whenever this item takes effect.
  std::vector<Core::Ref<ItemBase>> ExcludeItems;
  /// Particle templates: all, and one at random, at the item at every effect.
  std::vector<Core::Ref<Engine::SceneObject>> SelfFx;
  std::vector<Core::Ref<Engine::SceneObject>> SelfRandomFx;
  /// The same on the target.
  std::vector<Core::Ref<Engine::SceneObject>> TargetFx;
  std::vector<Core::Ref<Engine::SceneObject>> TargetRandomFx;
  /// Haptic kind of every effect; -1 for none.
  int VibrationType = -1;
  std::vector<Core::Ref<Zyn::Movrakit::MovraPlayer>> TweenAnimationList;
  std::vector<ItemAnimatorData> AnimatorDataList;
  /// Tutorial steps that an effect completes while they show, in order.
  std::vector<Core::Ref<Guide>> GuideList;

  std::vector<Core::Ref<Engine::Collider>> ColliderList;
  std::vector<Core::Ref<Zyn::Physical::ColliderListener>> ColliderListeners;
  bool Active = false;
  /// Visuals spawned by InitRenderer; the item gives them back.
  std::vector<Core::Ref<Engine::SceneObject>> RenderInstanceList;
  std::vector<Core::Ref<ItemBase>> SubItems;
  int EffectCounter = 0;
  float EffectIntervalTimer = 0;

  /// The class of target the item reacts to.
  virtual const Core::Type& TargetType() const = 0;
  virtual bool IsUseful() const { return true; }
  virtual void Init();
  virtual void InitRenderer();
  virtual void CacheComponents();
  /// Out of play: inactive, its visuals back to the pool, its object switched off.
  virtual void DeSpawn();

  REFLECT(ItemBase);

 protected:
  /// The effect processing after the target was taken: counting, exclusion, the show, removal. The target's effects
  /// play on the player's visual root, else on the target's own transform.
  void RunEffect(Core::Object* target, const Core::Action& onTargetEffect);
  bool HasTarget() const { return targetObject_ != nullptr; }
  void SetTargetObject(Core::Object* target) { targetObject_ = target; }

 private:
  Core::Object* targetObject_ = nullptr;
};

template <class TTarget>
class ItemBaseOf : public ItemBase {
 public:
  /// The target of the current contact; null outside one.
  Core::Ref<TTarget> Target;

  const Core::Type& TargetType() const override { return Core::Type::Of<TTarget>(); }

  void Init() override {
    ItemBase::Init();
    Target = nullptr;
    SetTargetObject(nullptr);
    for (const auto& guide : GuideList) {
      if (guide) guide->Refresh();
    }
  }

  virtual void OnEnter(TTarget* target) {
    TryCatch([&] { OnTargetEnter(target); }, "On Item Enter");
    OnEffect(target);
  }
  virtual void OnStay(TTarget* target) {
    if (EffectMode != ItemEffectMode::Stay) return;
    EffectIntervalTimer += DeltaTime();
    if (EffectIntervalTimer < EffectInterval) return;
    EffectIntervalTimer -= EffectInterval;
    TryCatch([&] { OnTargetStay(target); }, "On Item Stay");
  }
  virtual void OnExit(TTarget* target) {
    TryCatch([&] { OnTargetExit(target); }, "On Item Exit");
    Target = nullptr;
    SetTargetObject(nullptr);
    if (DeSpawnMode == ItemDeSpawnMode::Exit) DeSpawn();
  }
  virtual void OnEffect(TTarget* target) {
    if (!Active) return;
    if (!Target && target) {
      Target = target;
      SetTargetObject(target);
    }
    if (!Target) return;
    RunEffect(target, [&] { OnTargetEffect(target); });
  }

  virtual void OnTargetEffect(TTarget* target) = 0;
  virtual void OnTargetEnter(TTarget* target) { (void)target; }
  virtual void OnTargetStay(TTarget* target) { (void)target; }
  virtual void OnTargetExit(TTarget* target) { (void)target; }

  void CacheComponents() override {
    ItemBase::CacheComponents();
    const Core::Ref<ItemBaseOf> self(this);
    for (const auto& collider : ColliderList) {
      if (!collider) continue;
      Engine::SceneObject& object = collider->Owner();
      auto* listener = object.GetComponent<Zyn::Physical::ColliderListener>();
      if (!listener) listener = &object.AddComponent<Zyn::Physical::ColliderListener>();
      listener->Clear();
      const Engine::LayerMask mask(LayerMask);
      listener->onTriggerEnter.template Add<TTarget>(mask, Core::ActionOf<TTarget*>([self](TTarget* target) {
                                                       if (self) self->OnEnter(target);
                                                     }));
      listener->onTriggerStay.template Add<TTarget>(mask, Core::ActionOf<TTarget*>([self](TTarget* target) {
                                                      if (self) self->OnStay(target);
                                                    }));
      listener->onTriggerExit.template Add<TTarget>(mask, Core::ActionOf<TTarget*>([self](TTarget* target) {
                                                      if (self) self->OnExit(target);
                                                    }));
      ColliderListeners.emplace_back(listener);
    }
  }
};

/// An item with a box on the ground, both boxes centred on the item.
template <class T>
class ItemLandBase : public ItemBaseOf<T> {
 public:
  /// The box of CheckInRange.
  Core::Vector3 Size;
  /// The box of GetRandPosition.
  Core::Vector3 SpawnSize;

  /// A uniform point of the SpawnSize box on the ground (y = 0).
  Core::Vector3 GetRandPosition() const {
    const Core::Vector3 centre = this->Position();
    return {centre.x + Zyn::Util::RandUtil::RandFloat(-SpawnSize.x * 0.5f, SpawnSize.x * 0.5f), 0,
            centre.z + Zyn::Util::RandUtil::RandFloat(-SpawnSize.z * 0.5f, SpawnSize.z * 0.5f)};
  }
  /// Whether x and z lie inside the Size box, bounds included.
  bool CheckInRange(const Core::Vector3& position) const {
    const Core::Vector3 centre = this->Position();
    return std::abs(position.x - centre.x) <= Size.x * 0.5f && std::abs(position.z - centre.z) <= Size.z * 0.5f;
  }
};
