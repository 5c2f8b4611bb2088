/*
 * Spins, scales and tints the brush and switches its particle effects. OnCreate collects the
 * renderers, particle systems and collider below the object; Init then binds the player, whose
 * State rows set the scale in InitRender and the spin in OnFrame. TriggerFx only sets a timer, and
 * OnFrame turns it into EnableFx and DisableFx calls. Those two compare with _enableFx first, so
 * the particle systems are touched only when the state changes.
 */
#include "gameplay/player/sweeper.h"

#include "engine/render/mesh_renderer.h"
#include "game/flow/game_manager.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_state.h"

void Sweeper::OnCreate() {
  GameEntity::OnCreate();
  ParticleSystems.clear();
  for (Engine::ParticleSystem* system : Owner().GetComponentsInChildren<Engine::ParticleSystem>(true))
    ParticleSystems.emplace_back(system);
  RendererList.clear();
  for (Engine::Renderer* renderer : Owner().GetComponentsInChildren<Engine::Renderer>(true))
    RendererList.emplace_back(renderer);
  // An assigned collider is kept; the search is only the fallback.
  if (!Collider) Collider = Owner().GetComponentInChildren<Engine::Collider>(true);
  if (Collider) Collider->SetIsTrigger(false);
}

void Sweeper::Init(::Player& player) {
  OwnerPlayer = &player;
  InitRender();
  // Claims the effects are on so that DisableFx passes its own check and really switches the
  // emission off.
  _enableFx = true;
  DisableFx();
}

// Needs OwnerPlayer and its State, which is why Init binds the player first.
void Sweeper::InitRender() {
  const PlayerState& state = *OwnerPlayer->State;
  // Without a row the pickup range counts as 1 and leaves the scale alone.
  const float s = state.PickupRangeData ? state.PickupRangeData->Value : 1;
  for (SweeperData& head : SweeperList) {
    if (head.Root) head.Root->SetLocalScale({s, 1, s});
    for (const auto& brush : head.BrushList) {
      if (brush) brush->Owner().SetActive(true);
    }
  }
  if (Collider && state.BrushData) {
    // Brush and pickup scale multiply: ScaleX 2 with s 1.5 gives 3, while the height stays 1.
    Collider->GetTransform().SetLocalScale({state.BrushData->ScaleX * s, 1, state.BrushData->ScaleZ * s});
  }
}

void Sweeper::OnFrame() {
  GameManager* game = GameManager::Ins.Get();
  // Outside the Gaming phase the effect timer stands still too, so effects that are on stay on.
  if (!game || game->GamePhase != GamePhaseType::Gaming || !OwnerPlayer) return;
  const float dt = DeltaTime();
  const float spin = OwnerPlayer->State->RotateSpeedData ? OwnerPlayer->State->RotateSpeedData->Value : 0;
  for (const SweeperData& head : SweeperList) {
    // A row value of 360 and a 0.02 s frame give 7.2, or -7.2 for a head with RotateDirection set.
    const float angle = dt * (head.RotateDirection ? -spin : spin);
    for (const auto& brush : head.BrushList) {
      if (!brush) continue;
      Engine::Transform& transform = brush->GetTransform();
      transform.SetLocalRotation(transform.LocalRotation() * Core::Quaternion::Euler(0, angle, 0));
    }
  }
  if (_fxTimer > 0) {
    // Called in each frame the timer runs, but returns at once after the first. From 0.25 with 0.1
    // s frames, the third frame goes below 0 and switches off.
    EnableFx();
    _fxTimer -= dt;
    if (_fxTimer < 0) {
      _fxTimer = 0;
      DisableFx();
    }
  }
}

void Sweeper::EnableFx() {
  if (_enableFx) return;
  _enableFx = true;
  for (const auto& system : ParticleSystems) {
    if (system) system->emission.enabled = true;
  }
}

void Sweeper::DisableFx() {
  if (!_enableFx) return;
  _enableFx = false;
  for (const auto& system : ParticleSystems) {
    if (system) system->emission.enabled = false;
  }
}

void Sweeper::StartLowSpeed() {
  for (const auto& renderer : RendererList) {
    if (renderer) {
      if (Core::Ref<Engine::Material> material = renderer->Material()) material->SetMainColor({1, 0, 0, 1});
    }
  }
}

void Sweeper::EndLowSpeed() {
  for (const auto& renderer : RendererList) {
    if (renderer) {
      // StartLowSpeed remembers no colour, so the main colour is white from here on, whatever it
      // was before.
      if (Core::Ref<Engine::Material> material = renderer->Material()) material->SetMainColor({1, 1, 1, 1});
    }
  }
}

void Sweeper::AutoCache() {
  SweeperList.clear();
  int index = 0;
  // The index counts the skipped children too, so the direction follows the place among all
  // siblings: heads at 0 and 2 both get true, one at 1 gets false.
  for (Engine::Transform* child = Trans->FirstChild(); child; child = child->NextSibling(), ++index) {
    if (!child->Owner().name.starts_with("Frames")) continue;
    SweeperData head;
    head.Root = child;
    head.RotateDirection = index % 2 == 0;
    for (Engine::MeshRenderer* renderer : child->Owner().GetComponentsInChildren<Engine::MeshRenderer>(true))
      head.BrushList.emplace_back(renderer);
    SweeperList.push_back(std::move(head));
  }
  // Replaces even an assigned collider, unlike OnCreate.
  Collider = Owner().GetComponentInChildren<Engine::Collider>(true);
}

void Describe(Core::TypeBuilder<SweeperData>& type) {
  type.Name("SweeperData")
      .Module("Game")
      .Field("RotateDirection", &SweeperData::RotateDirection)
      .Field("Root", &SweeperData::Root)
      .Field("BrushList", &SweeperData::BrushList);
}
// The player is reflected as Owner although the member is OwnerPlayer. The renderer and particle
// lists are left out; OnCreate rebuilds them.
void Describe(Core::TypeBuilder<Sweeper>& type) {
  type.Name("Sweeper")
      .Module("Game")
      .Base<GameEntity>()
      .Field("Collider", &Sweeper::Collider)
      .Field("SweeperList", &Sweeper::SweeperList)
      .Field("Owner", &Sweeper::OwnerPlayer);
}
