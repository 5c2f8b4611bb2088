/*
 * Prepares a pooled piece for use and gives it back afterwards. Init sets the layer mask first,
 * because Show puts the look on a layer from it and the collider search tests against it.
 * EnablePhysics and DisablePhysics switch the mask together with the collider. Both masks come
 * from LayerSetting and are 0 without it.
 */
#include "gameplay/rubbish/rubbish.h"

#include <bit>

#include "game/entity/layer_setting.h"
#include "runtime/pool/entity_pool.h"

namespace {

int RubbishMask() { return LayerSetting::Ins ? LayerSetting::Ins->Rubbish : 0; }
int RecycleMask() { return LayerSetting::Ins ? LayerSetting::Ins->RubbishRecycle : 0; }

void SetLayerRecursion(Engine::SceneObject& object, int layer) {
  object.SetLayer(layer);
  for (Engine::Transform* child = object.GetTransform().FirstChild(); child; child = child->NextSibling())
    SetLayerRecursion(child->Owner(), layer);
}

}  // namespace

void Rubbish::Init(const Core::Ref<Engine::SceneObject>& look) {
  LayerMask = RubbishMask();
  IsStacked = false;
  Show(look);
  // Comes after Show, when the new look is already in place.
  CacheRendererComponent();
  // Cleared first, so a reused piece doesn't hold on to the collider of an earlier look.
  Collider = nullptr;
  for (Engine::Collider* candidate : Owner().GetComponentsInChildren<Engine::Collider>(true)) {
    // Tests the layer's bit: a mask of 256 accepts layer 8 only, and a mask of 0 finds no
    // collider.
    if ((LayerMask >> candidate->Owner().Layer()) & 1) {
      Collider = candidate;
      break;
    }
  }
  if (Collider) Collider->SetIsTrigger(false);
}

void Rubbish::Show(const Core::Ref<Engine::SceneObject>& look) {
  Owner().SetActive(true);
  // Without a look the piece is only activated, and RecycleType keeps its value.
  if (!look) return;
  RecycleType = look;
  Zyn::Pool::EntityPool* pool = RubbishPool();
  if (!pool) return;
  Engine::SceneObject& instance = pool->Spawn(look, RendererTrans, Core::Vector3::zero);
  RenderInstance = &instance;
  instance.GetTransform().SetLocalScale({Scale, Scale, Scale});
  const auto mask = static_cast<uint32_t>(LayerMask);
  // The shift gives 1 only if the look is already on the mask's highest layer. With mask 768,
  // layer 9 gives 1 and stays; layer 8 gives 3, so the whole look moves to 31 - 22 = 9. The mask
  // is unsigned because countl_zero requires it, and 0 is excluded as it would give layer -1.
  if (mask != 0 && (mask >> instance.Layer()) != 1) SetLayerRecursion(instance, 31 - std::countl_zero(mask));
}

void Rubbish::DeSpawn() {
  Zyn::Pool::EntityPool* pool = RubbishPool();
  if (!pool) return;
  if (Engine::SceneObject* look = RenderInstance.Get()) pool->DeSpawn(look);
  // Forgotten at once, so the next use can't return the same look a second time.
  RenderInstance = nullptr;
  pool->DeSpawn(&Owner());
}

void Rubbish::EnablePhysics() {
  LayerMask = RubbishMask();
  if (Collider) Collider->SetEnabled(true);
}

void Rubbish::DisablePhysics() {
  LayerMask = RecycleMask();
  if (Collider) Collider->SetEnabled(false);
}

void Describe(Core::TypeBuilder<Rubbish>& type) {
  type.Name("Rubbish")
      .Module("Game")
      .Base<GameEntity>()
      .Field("Scale", &Rubbish::Scale)
      .Field("RecycleImmediately", &Rubbish::RecycleImmediately)
      .Field("AreaIndex", &Rubbish::AreaIndex)
      .Field("TemplateIndex", &Rubbish::TemplateIndex)
      .Field("IsStepRubbish", &Rubbish::IsStepRubbish)
      .Field("IsSpawnRubbish", &Rubbish::IsSpawnRubbish)
      .Field("Weight", &Rubbish::Weight)
      .Field("Cost", &Rubbish::Cost)
      .Field("MoveSpeed", &Rubbish::MoveSpeed)
      .Field("RequireSpeed", &Rubbish::RequireSpeed)
      .Field("LimitedSpeed", &Rubbish::LimitedSpeed)
      .Field("RenderInstance", &Rubbish::RenderInstance)
      .Field("StackRenderTemplate", &Rubbish::StackRenderTemplate)
      .Field("LayerMask", &Rubbish::LayerMask)
      .Field("Collider", &Rubbish::Collider)
      .Field("RecycleType", &Rubbish::RecycleType);
}
