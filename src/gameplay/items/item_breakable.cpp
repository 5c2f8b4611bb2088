/*
 * Swaps an intact model for loose physics pieces and back again. OnCreate has to run before Init,
 * because it records where each piece of BrokenList rests and Init puts the pieces back from those
 * records. Contact leads through OnTargetEffect to Explode, which IsBroken blocks after the first
 * call until Init resets it. The delayed hides outlive the explosion, so they carry the initCount_
 * value they were scheduled under.
 */
#include "gameplay/items/item_breakable.h"

#include "extensions/schedule_extension.h"
#include "game/flow/game_manager.h"
#include "gameplay/player/player.h"
#include "util/rand_util.h"

void ItemBreakable::OnCreate() {
  ItemBaseOf<Player>::OnCreate();
  CacheBreakableDatas();
}

void ItemBreakable::CacheBreakableDatas() {
  // Emptied first, so that a second call does not list the pieces twice.
  BrokenDataList.clear();
  for (const auto& piece : BrokenList) {
    if (!piece) continue;
    Engine::SceneObject& object = piece->Owner();
    BreakableData data;
    Engine::Rigidbody* body = object.GetComponent<Engine::Rigidbody>();
    // A piece without a body gets one here, so that Explode has something to push.
    data.Rigidbody = body ? body : &object.AddComponent<Engine::Rigidbody>();
    Engine::MeshCollider* collider = object.GetComponent<Engine::MeshCollider>();
    data.MeshCollider = collider ? collider : &object.AddComponent<Engine::MeshCollider>();
    data.Transform = piece;
    // Init writes this pose back, so it must be read before an explosion has moved the piece.
    data.Position = piece->LocalPosition();
    data.EulerAngle = piece->LocalEulerAngles();
    BrokenDataList.push_back(std::move(data));
  }
}

void ItemBreakable::Init() {
  ItemBaseOf<Player>::Init();
  ++initCount_;
  if (!EnableBreak) return;
  IsBroken = false;
  if (NormalTrans) NormalTrans->Owner().SetActive(true);
  if (BrokenTrans) BrokenTrans->Owner().SetActive(false);
  for (const BreakableData& data : BrokenDataList) {
    if (!data.Transform) continue;
    data.Transform->Owner().SetActive(false);
    data.Transform->SetLocalPosition(data.Position);
    data.Transform->SetLocalEulerAngles(data.EulerAngle);
  }
}

void ItemBreakable::OnTargetEffect(Player* player) {
  (void)player;
  Explode();
}

void ItemBreakable::Explode() {
  if (!EnableBreak || IsBroken) return;
  IsBroken = true;
  if (NormalTrans) NormalTrans->Owner().SetActive(false);
  if (BrokenTrans) BrokenTrans->Owner().SetActive(true);
  // ExplodeCenter is added unrotated: an item at (10, 0, 5) with the offset (0, 1, 0) explodes
  // around (10, 1, 5), however it is turned.
  const Core::Vector3 centre = Position() + ExplodeCenter;
  const Core::Ref<ItemBreakable> self(this);
  const uint32_t use = initCount_;
  for (const BreakableData& data : BrokenDataList) {
    if (!data.Transform) continue;
    data.Transform->Owner().SetActive(true);
    if (data.Rigidbody) data.Rigidbody->AddExplosionForce(ExplodeForce, centre, ExplodeRange);
    GameManager* game = GameManager::Ins.Get();
    // Without a game manager the piece is still pushed, but no hide is scheduled for it.
    if (!game) continue;
    const Core::Ref<Engine::Transform> piece = data.Transform;
    Zyn::Extension::ScheduleExtension::ExecuteDelay(
        game,
        [self, use, piece] {
          // An explosion after the first Init captures 1; if Init runs again before the delay
          // ends, initCount_ is 2 and the piece is left alone.
          if (self && self->initCount_ == use && piece) piece->Owner().SetActive(false);
        },
        Zyn::Util::RandUtil::RandFloat(3, 6));
  }
}

void Describe(Core::TypeBuilder<BreakableData>& type) {
  type.Name("BreakableData")
      .Module("Game")
      .Field("Rigidbody", &BreakableData::Rigidbody)
      .Field("MeshCollider", &BreakableData::MeshCollider)
      .Field("Position", &BreakableData::Position)
      .Field("EulerAngle", &BreakableData::EulerAngle)
      .Field("Transform", &BreakableData::Transform);
}
// BrokenDataList and initCount_ are not registered; OnCreate and Init produce them at run time.
void Describe(Core::TypeBuilder<ItemBreakable>& type) {
  type.Name("ItemBreakable")
      .Module("Game")
      .Base<ItemBase>()
      .Field("EnableBreak", &ItemBreakable::EnableBreak)
      .Field("ExplodeForce", &ItemBreakable::ExplodeForce)
      .Field("ExplodeCenter", &ItemBreakable::ExplodeCenter)
      .Field("ExplodeRange", &ItemBreakable::ExplodeRange)
      .Field("NormalTrans", &ItemBreakable::NormalTrans)
      .Field("BrokenTrans", &ItemBreakable::BrokenTrans)
      .Field("BrokenList", &ItemBreakable::BrokenList)
      .Field("IsBroken", &ItemBreakable::IsBroken)
      .Method("Explode", &ItemBreakable::Explode);
}
void Describe(Core::TypeBuilder<ItemInteractable>& type) {
  type.Name("ItemInteractable").Module("Game").Base<ItemBreakable>();
}
