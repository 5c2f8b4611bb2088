/*
 * Gives game components their shared set-up, animation and pool handling. OnCreate sets the
 * entity's transform and time factor, then runs the virtual CacheComponent, which fills the
 * component handles and the list of marked fields that OnDisable walks to give pooled objects
 * back. The animation methods share the cached animator, and Play keeps the last name so that the
 * next call knows which bool to switch off. Level shortcuts go through the level manager and give
 * null while it has no level.
 */
#include "game/entity/game_entity.h"

#include <functional>

#include "core/type_builder.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/system/log.h"
#include "extensions/schedule_extension.h"
#include "game/config/upgrade_manager.h"
#include "game/entity/layer_setting.h"
#include "game/entity/sub_component_attribute.h"
#include "game/flow/camera_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_state.h"
#include "game/flow/level_manager.h"
#include "game/level/land_area.h"
#include "game/level/level.h"
#include "game/level/upgrade_area.h"
#include "game/save/save_manager.h"
#include "runtime/particle/particle_spawner.h"
#include "runtime/pool/pool_manager.h"
#include "tween/api/movra_values.h"
#include "ui/framework/ui_controller.h"

using Engine::AnimatorControllerParameterType;

namespace {

// The first active transform of the hierarchy, self first, depth first, whose name contains `text`.
Engine::Transform* FindActiveByName(Engine::Transform& from, std::string_view text) {
  // An inactive object ends the search of its whole branch, since nothing below it can be active
  // in the hierarchy.
  if (!from.Owner().ActiveInHierarchy()) return nullptr;
  if (from.Owner().name.find(text) != std::string::npos) return &from;
  for (Engine::Transform* child = from.FirstChild(); child; child = child->NextSibling()) {
    if (Engine::Transform* found = FindActiveByName(*child, text)) return found;
  }
  return nullptr;
}

bool HasParameter(const Engine::Animator& animator, std::string_view name, AnimatorControllerParameterType kind) {
  for (const auto& parameter : animator.Parameters()) {
    if (parameter.name == name && parameter.type == kind) return true;
  }
  return false;
}

bool HasClip(const Engine::Animator& animator, std::string_view name) {
  Engine::AnimatorController* controller = animator.RuntimeAnimatorController().Get();
  if (!controller) return false;
  for (const auto& clip : controller->AnimationClips()) {
    if (clip && clip->name == name) return true;
  }
  return false;
}

Zyn::Pool::EntityPool* PoolNamed(std::string_view name) {
  Zyn::Pool::PoolManager* pools = Zyn::Pool::PoolManager::Ins();
  return pools ? &pools->Item(name) : nullptr;
}

}  // namespace

float GameEntity::DeltaTime() const { return Engine::Time::DeltaTime() * SelfScale() * globalScale_; }
float GameEntity::FixedDeltaTime() const { return Engine::Time::FixedDeltaTime() * SelfScale() * globalScale_; }

GameManager& GameEntity::Game() { return *GameManager::Ins; }
GameState& GameEntity::State() { return Core::Require(Game().State.Get()); }
UIController& GameEntity::UI() { return *UIController::Ins; }
UpgradeManager& GameEntity::Upgrade() { return *UpgradeManager::Ins; }
LayerSetting& GameEntity::Layer() { return *LayerSetting::Ins; }
LevelManager& GameEntity::Level() { return *LevelManager::Ins; }
CameraManager& GameEntity::Camera() { return *CameraManager::Ins; }
Engine::Camera* GameEntity::MainCamera() { return Camera().Camera.Get(); }
::Level* GameEntity::CurrentLevel() { return Level().Level.Get(); }
::LandArea* GameEntity::LandArea() {
  ::Level* level = CurrentLevel();
  return level ? level->LandArea.Get() : nullptr;
}
::UpgradeArea* GameEntity::UpgradeArea() {
  ::Level* level = CurrentLevel();
  return level ? level->UpgradeArea.Get() : nullptr;
}
SaveManager& GameEntity::Save() { return *SaveManager::Ins; }
Zyn::Pool::EntityPool* GameEntity::GamePool() { return PoolNamed("Game"); }
Zyn::Pool::EntityPool* GameEntity::RubbishPool() { return PoolNamed("Rubbish"); }
Zyn::Pool::EntityPool* GameEntity::UIPool() { return PoolNamed("UI"); }
Zyn::Pool::EntityPool* GameEntity::EffectPool() { return PoolNamed("Effect"); }

// Applies the turn from the current right axis to the direction on top of the world rotation, so
// the other axes are carried along. With right at +X and a direction of +Y, the object turns 90
// degrees about Z and an up axis at +Y ends at -X.
void GameEntity::SetRight(const Core::Vector3& direction) {
  Trans->SetRotation(Core::Quaternion::FromToRotation(Trans->Right(), direction) * Trans->Rotation());
}

void GameEntity::SetUp(const Core::Vector3& direction) {
  Trans->SetRotation(Core::Quaternion::FromToRotation(Trans->Up(), direction) * Trans->Rotation());
}

void GameEntity::SpawnFx(const Core::Ref<Engine::SceneObject>& effect, Engine::Transform* parent) {
  // Without a parent the effect is placed at the world origin.
  SpawnFx(effect, parent, parent ? parent->Position() : Core::Vector3::zero);
}

void GameEntity::SpawnFx(const Core::Ref<Engine::SceneObject>& effect, Engine::Transform* parent,
                         const Core::Vector3& position) {
  if (!effect) return;
  Zyn::Particle::ParticleSpawner::Spawn(effect, parent, position, true, true, false);
}

void GameEntity::TryCatch(const Core::Action& action, std::string_view message) {
  try {
    action();
  } catch (const std::exception& error) {
    Engine::Log::Error(std::string(message) + "\n" + error.what());
  }
}

void GameEntity::Log(std::string_view text) { Engine::Log::Message(text); }
void GameEntity::Log(bool condition, std::string_view text) {
  if (condition) Engine::Log::Message(text);
}
void GameEntity::Warning(std::string_view text) { Engine::Log::Warning(text); }
void GameEntity::Warning(bool condition, std::string_view text) {
  if (condition) Engine::Log::Warning(text);
}
void GameEntity::Error(std::string_view text) { Engine::Log::Error(text); }
void GameEntity::Error(bool condition, std::string_view text) {
  if (condition) Engine::Log::Error(text);
}

void GameEntity::InitAnimator() {
  Engine::Animator* animator = Animator.Get();
  if (!animator) return;
  // All bools are about to be false, so the next Play has no earlier one to switch off.
  lastAnimationClipName_.clear();
  for (const auto& parameter : animator->Parameters()) {
    if (parameter.type == AnimatorControllerParameterType::Bool) animator->SetBool(parameter.name, false);
  }
}

void GameEntity::Play(std::string_view name, bool immediately) {
  // Recorded before the animator is looked up, so CurrentClip changes even when there is nothing
  // to animate, while the last clip name does not.
  CurrentClip = std::string(name);
  if (!Animator) Animator = Owner().GetComponentInChildren<Engine::Animator>(true);
  Engine::Animator* animator = Animator.Get();
  if (!animator) return;
  // Runs for immediate plays too, and before the new name is set, so replaying the same bool ends
  // with it true. The type check matters because the last name may be a trigger or a state: after
  // "Run" (bool) and "Attack" (trigger), the next Play finds no bool named "Attack" and resets
  // nothing.
  if (!lastAnimationClipName_.empty() &&
      HasParameter(*animator, lastAnimationClipName_, AnimatorControllerParameterType::Bool)) {
    animator->SetBool(lastAnimationClipName_, false);
  }
  if (!immediately) {
    if (HasParameter(*animator, name, AnimatorControllerParameterType::Bool)) {
      animator->SetBool(name, true);
      lastAnimationClipName_ = std::string(name);
      return;
    }
    if (HasParameter(*animator, name, AnimatorControllerParameterType::Trigger)) {
      animator->SetTrigger(name);
      lastAnimationClipName_ = std::string(name);
      return;
    }
  }
  if (HasClip(*animator, name)) animator->Play(name);
  lastAnimationClipName_ = std::string(name);
}

void GameEntity::FadeLayerWeight(std::string_view layerName, float weight, float duration) {
  Engine::Animator* animator = Animator.Get();
  const int layer = animator ? animator->GetLayerIndex(layerName) : -1;
  if (layer < 0) return;
  // The tween can outlive the animator, so it holds a handle and looks the animator up again at
  // each step; a destroyed one is skipped.
  Core::Ref<Engine::Animator> target(animator);
  Zyn::Movrakit::Movra::Value(animator->GetLayerWeight(layer), weight, duration, [target, layer](float value) {
    if (Engine::Animator* live = target.Get()) live->SetLayerWeight(layer, value);
  });
}

// The wait counts from this call, not from the end of the fade-in. With a fade of 0.2 s and a
// state length of 1 s, the weight reaches 1 at 0.2 s, starts to fall at 1 s and is back at 0 at
// 1.2 s.
void GameEntity::PlayWithLayer(std::string_view name, float fadeWeightDuration) {
  Play(name, false);
  Engine::Animator* animator = Animator.Get();
  const int layer = animator ? animator->GetLayerIndex(name) : -1;
  if (layer < 0) return;
  const float length = animator->GetCurrentAnimatorStateInfo(layer).length;
  FadeLayerWeight(name, 1, fadeWeightDuration);
  Core::Ref<GameEntity> self(this);
  Zyn::Extension::ScheduleExtension::ExecuteDelay(
      this,
      [self, layerName = std::string(name), fadeWeightDuration] {
        if (GameEntity* live = self.Get()) live->FadeLayerWeight(layerName, 0, fadeWeightDuration);
      },
      length);
}

void GameEntity::OnCreate() {
  MonoListener::OnCreate();
  SetSelfScale(1);
  Trans = &GetTransform();
  // Trans is already set here, so overrides of CacheComponent may use the transform shortcuts.
  // RendererTrans must wait until afterwards, because the search inside assigns null when no
  // active transform matches.
  CacheComponent();
  if (!RendererTrans) RendererTrans = Trans;
}

void GameEntity::OnDisable() {
  MonoListener::OnDisable();
  // The field list is filled only if support already holds when CacheSubPoolInstance runs during
  // creation. A class therefore overrides the getter, as ComponentBase does, or switches support
  // on before this class's OnCreate; switching it on later leaves an empty list and gives nothing
  // back.
  if (SupportSubPoolInstance()) DeSpawnSubPoolInstance();
}

void GameEntity::CacheComponent() {
  Rect = dynamic_cast<Engine::RectTransform*>(&GetTransform());
  RendererTrans = FindActiveByName(GetTransform(), "Renderer");
  CacheRendererComponent();
  CacheSubPoolInstance();
}

void GameEntity::CacheRendererComponent() {
  Renderer = Owner().GetComponentInChildren<Engine::Renderer>();
  Rigidbody = Owner().GetComponentInChildren<Engine::Rigidbody>();
  Animator = Owner().GetComponentInChildren<Engine::Animator>();
}

void GameEntity::CacheSubPoolInstance() {
  if (!SupportSubPoolInstance()) return;
  // Cleared first so that caching again does not list a field twice.
  SubPoolInstanceList.clear();
  for (const Core::FieldInfo* field : GetType().Fields()) {
    if (field->HasMark<SubPoolInstanceAttribute>()) SubPoolInstanceList.push_back(field);
  }
}

void GameEntity::DeSpawnSubPoolInstance() {
  Zyn::Pool::EntityPool* pool = GamePool();
  // The cast to void* yields the address of the most derived object. Upcast then moves it to the
  // part of the class that declares the field, which is where the field's address is computed
  // from.
  void* self = dynamic_cast<void*>(static_cast<Core::Object*>(this));
  for (const Core::FieldInfo* field : SubPoolInstanceList) {
    const Core::Type& type = field->FieldType();
    if (type.Kind() != Core::TypeKind::Handle) continue;
    void* address = field->Address(GetType().Upcast(self, field->DeclaringType()));
    // The handle is resolved by id, so an object destroyed in the meantime comes back as null and
    // is not handed to the pool.
    Core::Object* held = Core::Object::Find(type.Container().id(address));
    if (!held) continue;
    if (pool) {
      if (auto* object = dynamic_cast<Engine::SceneObject*>(held)) {
        pool->DeSpawn(object);
      } else if (auto* entity = dynamic_cast<GameEntity*>(held)) {
        // Only game components stand for their object; an engine part such as a transform is just let go.
        pool->DeSpawn(&entity->Owner());
      }
    }
    // Clearing the field keeps a second disable from giving the same object back again. It happens
    // even without a pool, in which case the object is released from the field but stays where it
    // is.
    type.Container().reset(address);
  }
}

void Describe(Core::TypeBuilder<GameEntity>& type) {
  type.Name("GameEntity").Module("Game").Base<Zyn::Events::MonoListener>();
  type.Field("CurrentClip", &GameEntity::CurrentClip);
}
