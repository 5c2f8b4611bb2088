#pragma once

// The base of every game and UI component of the game scene. It caches parts of its own scene object, reaches the
// scene's managers and the object pools, scales frame time by its own factor and a global one, forwards events to the
// event bus, guards callbacks, and gives back pooled objects held in marked fields when it is disabled.
//
// Its marked methods listen to the event bus while the object is active (see Zyn::Events::MonoListener). A derived
// class that overrides OnCreate or OnDisable calls this class's hook first. Main thread only.
//
// The manager shortcuts are evaluated at every call and hold nothing, so an entity never keeps an earlier scene's
// manager alive. A shortcut whose manager is missing raises NullReferenceError, except the pools, which give null
// without the pool manager.

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "core/delegate.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "runtime/events/event_bus.h"
#include "runtime/events/mono_listener.h"
#include "runtime/pool/entity_pool.h"

class CameraManager;
class GameManager;
class GameState;
class LandArea;
class Level;
class LevelManager;
class UpgradeArea;
namespace Engine {
class Camera;
}
class UIController;
class UpgradeManager;
class LayerSetting;
class SaveManager;

class GameEntity : public Zyn::Events::MonoListener {
 public:
  using EventArgs = Zyn::Events::EventArgs;

  /// The object's own transform when it is an interface element's, else null. Set on creation.
  Core::Ref<Engine::RectTransform> Rect;
  /// The visual child: the first active transform of the hierarchy (self first) whose name contains "Renderer", else
  /// the object's own transform. Set on creation.
  Engine::Transform* RendererTrans = nullptr;
  /// The first renderer, rigid body and animator of the hierarchy (self first, active objects only), or null.
  Core::Ref<Engine::Renderer> Renderer;
  Core::Ref<Engine::Rigidbody> Rigidbody;
  Core::Ref<Engine::Animator> Animator;
  /// The name last given to Play.
  std::string CurrentClip;

  /// The object's own transform, cached on creation.
  Engine::Transform* Trans = nullptr;

  /// The global time factor of every entity: 0 while a fullscreen advertisement shows, else 1.
  static float GlobalScale() { return globalScale_; }
  static void SetGlobalScale(float scale) { globalScale_ = scale; }

  /// The object's own time factor; 1 from creation on.
  virtual float SelfScale() const { return selfScale_; }
  virtual void SetSelfScale(float scale) { selfScale_ = scale; }
  /// Whether disabling the entity gives back the pooled objects of its marked fields; false by default.
  virtual bool SupportSubPoolInstance() const { return supportSubPoolInstance_; }
  virtual void SetSupportSubPoolInstance(bool support) { supportSubPoolInstance_ = support; }

  /// The engine's frame time (fixed step) times SelfScale times GlobalScale, in seconds.
  virtual float DeltaTime() const;
  virtual float FixedDeltaTime() const;

  // Managers of the game scene.
  static GameManager& Game();
  static GameState& State();
  static UIController& UI();
  static UpgradeManager& Upgrade();
  static LayerSetting& Layer();
  static LevelManager& Level();
  static CameraManager& Camera();
  /// The main scene camera; null when the camera manager names none.
  static Engine::Camera* MainCamera();
  /// The running level and its land and upgrade areas; null between levels (the level manager must exist).
  static ::Level* CurrentLevel();
  static ::LandArea* LandArea();
  static ::UpgradeArea* UpgradeArea();
  /// The player profile.
  static SaveManager& Save();
  /// The pools "Game", "Rubbish", "UI" and "Effect"; null without the pool manager.
  static Zyn::Pool::EntityPool* GamePool();
  static Zyn::Pool::EntityPool* RubbishPool();
  static Zyn::Pool::EntityPool* UIPool();
  static Zyn::Pool::EntityPool* EffectPool();

  // Transform shortcuts on Trans. Setting Backward, Left or Down points the opposite axis the other way.
  Core::Vector3 Position() const { return Trans->Position(); }
  void SetPosition(const Core::Vector3& position) { Trans->SetPosition(position); }
  Core::Vector3 LocalPosition() const { return Trans->LocalPosition(); }
  void SetLocalPosition(const Core::Vector3& position) { Trans->SetLocalPosition(position); }
  Core::Quaternion Rotation() const { return Trans->Rotation(); }
  void SetRotation(const Core::Quaternion& rotation) { Trans->SetRotation(rotation); }
  Core::Quaternion LocalRotation() const { return Trans->LocalRotation(); }
  void SetLocalRotation(const Core::Quaternion& rotation) { Trans->SetLocalRotation(rotation); }
  Core::Vector3 EulerAngles() const { return Trans->EulerAngles(); }
  void SetEulerAngles(const Core::Vector3& degrees) { Trans->SetEulerAngles(degrees); }
  Core::Vector3 LocalEulerAngles() const { return Trans->LocalEulerAngles(); }
  void SetLocalEulerAngles(const Core::Vector3& degrees) { Trans->SetLocalEulerAngles(degrees); }
  Core::Vector3 LocalScale() const { return Trans->LocalScale(); }
  void SetLocalScale(const Core::Vector3& scale) { Trans->SetLocalScale(scale); }
  Engine::Transform* Parent() const { return Trans->Parent(); }
  void SetParent(Engine::Transform* parent) { Trans->SetParent(parent); }
  Core::Vector3 Forward() const { return Trans->Forward(); }
  void SetForward(const Core::Vector3& direction) { Trans->SetForward(direction); }
  Core::Vector3 Backward() const { return -Trans->Forward(); }
  void SetBackward(const Core::Vector3& direction) { Trans->SetForward(-direction); }
  Core::Vector3 Right() const { return Trans->Right(); }
  void SetRight(const Core::Vector3& direction);
  Core::Vector3 Left() const { return -Trans->Right(); }
  void SetLeft(const Core::Vector3& direction) { SetRight(-direction); }
  Core::Vector3 Up() const { return Trans->Up(); }
  void SetUp(const Core::Vector3& direction);
  Core::Vector3 Down() const { return -Trans->Up(); }
  void SetDown(const Core::Vector3& direction) { SetUp(-direction); }

  // Events, forwarded to the event bus of E.
  template <class E>
  static void Dispatch(E eventType, const EventArgs& args = {}) {
    Zyn::Events::EventBus<E>::Dispatch(eventType, args);
  }
  template <class E>
  static void DispatchTo(E eventType, const void* target, const EventArgs& args = {}) {
    Zyn::Events::EventBus<E>::DispatchTo(eventType, target, args);
  }
  template <class E>
  static void DispatchTo(E eventType, const Core::Delegate<bool(const void*)>& predicate, const EventArgs& args = {}) {
    Zyn::Events::EventBus<E>::DispatchTo(eventType, predicate, args);
  }
  template <class E>
  static void DispatchGroup(E eventType, const Core::Any& group, const EventArgs& args = {}) {
    Zyn::Events::EventBus<E>::DispatchGroup(eventType, group, args);
  }

  /// A new copy of the settings asset, loaded and initialised (not the shared Ins).
  template <class TSetting>
  static std::shared_ptr<TSetting> GetSetting() {
    return TSetting::Load();
  }

  /// Plays a particle template under `parent` at the world `position` (the parent's own position, or the entity's
  /// transform and position), in scaled time, given back when it ends; nothing for a null template.
  void SpawnFx(const Core::Ref<Engine::SceneObject>& effect) const { SpawnFx(effect, Trans); }
  static void SpawnFx(const Core::Ref<Engine::SceneObject>& effect, Engine::Transform* parent);
  static void SpawnFx(const Core::Ref<Engine::SceneObject>& effect, Engine::Transform* parent,
                      const Core::Vector3& position);

  /// Runs the action; what it throws is logged as an error, "message\n" and the error's text, and play goes on.
  static void TryCatch(const Core::Action& action, std::string_view message);
  static void Log(std::string_view text);
  static void Log(bool condition, std::string_view text);
  static void Warning(std::string_view text);
  static void Warning(bool condition, std::string_view text);
  static void Error(std::string_view text);
  static void Error(bool condition, std::string_view text);

  /// Clears every bool parameter of the animator and forgets the last clip; nothing without an animator.
  void InitAnimator();
  /// Switches the animator to `name`: unless `immediately`, through a bool or trigger parameter of that name (the
  /// previous bool goes back to false); else, or without such a parameter, by playing the state of that name when the
  /// controller has a clip so named.
  void Play(std::string_view name, bool immediately = false);
  /// Tweens the weight of the animator's layer of that name from its current weight to `weight` over `duration`
  /// seconds of scaled time; nothing without an animator or such a layer.
  void FadeLayerWeight(std::string_view layerName, float weight, float duration);
  /// Play(name); then, when the animator has a layer named like the clip, fades that layer in over
  /// `fadeWeightDuration` and, once the length of the layer's current state has passed (scaled time), out again.
  void PlayWithLayer(std::string_view name, float fadeWeightDuration);
  /// The name of the parameter or state that Play last switched on.
  const std::string& LastAnimationClipName() const { return lastAnimationClipName_; }

  void OnCreate() override;
  void OnDisable() override;

  REFLECT(GameEntity);

 protected:
  /// Fills the caches: Rect, RendererTrans, then CacheRendererComponent, then CacheSubPoolInstance.
  virtual void CacheComponent();
  virtual void CacheRendererComponent();
  /// Lists the fields marked SubPoolInstanceAttribute, when SupportSubPoolInstance.
  virtual void CacheSubPoolInstance();
  /// Gives back what the marked fields hold to the "Game" pool (a component gives back its object) and clears them.
  virtual void DeSpawnSubPoolInstance();

  std::vector<const Core::FieldInfo*> SubPoolInstanceList;

 private:
  static inline float globalScale_ = 1;
  float selfScale_ = 1;
  bool supportSubPoolInstance_ = false;
  std::string lastAnimationClipName_;
};

/// A game component that publishes itself as the single instance of T when it is created. The last one created wins;
/// Ins reads null once that one is destroyed. Describe a derived class with `.Base<GameEntity>()`.
template <class T>
class GameEntityOf : public GameEntity {
 public:
  static inline Core::Ref<T> Ins;

  void OnCreate() override {
    GameEntity::OnCreate();
    Ins = Core::Ref<T>(dynamic_cast<T*>(this));
  }
};
