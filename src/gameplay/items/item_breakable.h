#pragma once

// An object that bursts into physics pieces when the player touches it. Init puts every piece back at rest, hidden;
// Explode shows the pieces, pushes them apart and hides each again 3 to 6 s later.

#include <cstdint>
#include <vector>

#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/items/item_base.h"

class Player;

/// One piece at rest.
struct BreakableData {
  Core::Ref<Engine::Rigidbody> Rigidbody;
  Core::Ref<Engine::MeshCollider> MeshCollider;
  Core::Vector3 Position;
  Core::Vector3 EulerAngle;
  Core::Ref<Engine::Transform> Transform;
  REFLECT(BreakableData);
};

class ItemBreakable : public ItemBaseOf<Player> {
 public:
  bool EnableBreak = true;
  float ExplodeForce = 0;
  /// Relative to the item's position.
  Core::Vector3 ExplodeCenter;
  float ExplodeRange = 0;
  Core::Ref<Engine::Transform> NormalTrans;
  Core::Ref<Engine::Transform> BrokenTrans;
  std::vector<Core::Ref<Engine::Transform>> BrokenList;
  bool IsBroken = false;
  std::vector<BreakableData> BrokenDataList;

  void OnCreate() override;
  void Init() override;
  void OnTargetEffect(Player* player) override;
  virtual void CacheBreakableDatas();
  virtual void Explode();

  REFLECT(ItemBreakable);

 private:
  // Changes at every Init, so that a hide scheduled before it leaves the reset pieces alone.
  uint32_t initCount_ = 0;
};

/// A breakable with nothing of its own.
class ItemInteractable : public ItemBreakable {
 public:
  REFLECT(ItemInteractable);
};
