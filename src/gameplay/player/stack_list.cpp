/*
 * Keeps a pile of pooled pieces in grid order and offsets and tilts them by the stack's recent
 * movement. Init empties the pile and copies the layout; Add and Remove then maintain List for the
 * order and HashList for membership. OnFixedStep records the stack's position and runs a requested
 * placement, in which RefreshPos turns the recorded movement into a pose for each item. Spread
 * clears Active, which stops the recording, and hands the pieces to physics.
 */
#include "gameplay/player/stack_list.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/rigidbody.h"
#include "gameplay/rubbish/rubbish.h"
#include "runtime/pool/entity_pool.h"
#include "util/rand_util.h"

void StackList::Init() {
  Zyn::Pool::EntityPool* pool = GamePool();
  for (const auto& item : List) {
    if (pool && item) pool->DeSpawn(&item->Owner());
  }
  HashList.clear();
  List.clear();
  Active = true;
  // Working copies: later changes to Size or Grid have no effect on the slots until the next Init.
  _sizeX = Size.x;
  _sizeY = Size.y;
  _sizeZ = Size.z;
  _gridX = Grid.x;
  _gridY = Grid.y;
  // Integer division finds the middle slot. On a 3 by 3 grid with size 1 the offset is -1 on x and
  // z, so slots run from -1 to 1.
  _centerOffset = {Size.x * -float(Grid.x / 2), 0, Size.z * -float(Grid.y / 2)};
  _needRefreshPos = true;
}

// Slots fill along z first, then x, then upwards. On a 3 by 3 grid with size 1, slot 14 is layer 1
// with remainder 5, so a is 1 and b is 2; with the centre offset that gives (0, 1, 1). The max
// calls keep a zero grid from dividing by zero.
Core::Vector3 StackList::GetItemPosition(int i) const {
  const int gx = std::max(_gridX, 1);
  const int perLayer = std::max(gx * _gridY, 1);
  const int layer = i / perLayer;
  const int r = i % perLayer;
  const int a = r / gx;
  const int b = r % gx;
  return Core::Vector3(_sizeX * float(a), _sizeY * float(layer), _sizeZ * float(b)) + _centerOffset;
}

// With refreshPos false the new items are neither placed nor scheduled for placement here, so the
// caller has to call RefreshPos when done.
void StackList::Add(int count, bool refreshPos) {
  Zyn::Pool::EntityPool* pool = GamePool();
  if (!pool || !Template) return;
  for (int i = 0; i < count; ++i) {
    if (Rubbish* item = pool->Spawn<Rubbish>(Core::Ref<Engine::SceneObject>(&Template->Owner()), Trans)) {
      Add(*item, refreshPos);
    }
  }
}

// The item must not be in the pile yet: the set ignores a duplicate, but List would hold it twice.
void StackList::Add(Rubbish& item, bool refreshPos) {
  item.GetTransform().SetParent(Trans, true);
  item.SetLocalScale({Scale, Scale, Scale});
  item.IsStacked = true;
  // A body driven by physics would drift out of its slot.
  if (auto* body = item.Owner().GetComponent<Engine::Rigidbody>()) body->SetIsKinematic(true);
  HashList.insert(&item);
  List.emplace_back(&item);
  if (refreshPos) {
    const int n = int(List.size());
    RefreshPos(std::max(0, n - 2), n - 1);
  }
}

void StackList::Remove(Rubbish* item, bool deSpawn) {
  // The erase is also the membership test, so an item of another pile is neither removed nor
  // despawned.
  if (!item || !HashList.erase(item)) return;
  if (!List.empty() && List.back().Get() == item) {
    List.pop_back();
  } else {
    List.erase(
        std::remove_if(List.begin(), List.end(), [item](const Core::Ref<Rubbish>& held) { return held.Get() == item; }),
        List.end());
    // Items above the gap now have lower indices and so other slots; popping the top shifts
    // nobody.
    _needRefreshPos = true;
  }
  // Without deSpawn the item keeps its parent, its kinematic body and IsStacked, and the taker has
  // to deal with them.
  if (deSpawn) {
    if (Zyn::Pool::EntityPool* pool = GamePool()) pool->DeSpawn(&item->Owner());
  }
}

void StackList::OnFixedStep() {
  if (!Active) return;
  _positionList.push_back(Position());
  while (int(_positionList.size()) > std::max(EffectFrame, 1)) _positionList.erase(_positionList.begin());
  if (_needRefreshPos) RefreshPos();
}

void StackList::RefreshPos() { RefreshPos(0, int(List.size()) - 1); }

void StackList::RefreshPos(int from, int to) {
  _needRefreshPos = false;
  // Oldest position minus newest, so delta points opposite to the movement. It is zero while there
  // is no history.
  const Core::Vector3 delta =
      _positionList.empty() ? Core::Vector3::zero : _positionList.front() - _positionList.back();
  // Smooths the direction: a 0.02 s step with EffectSpeed 10 gives 0.2, a fifth of the way to
  // delta. The clamp prevents overshooting.
  const float t = std::clamp(DeltaTime() * EffectSpeed, 0.0f, 1.0f);
  _currentDirection = Core::Vector3::Lerp(_currentDirection, delta, t);
  const Core::Vector3 n = _currentDirection.Normalized();
  // Strength of the lean from 0 to 1: a length of 0.5 with MaxDistance 2 gives 0.25. A MaxDistance
  // of 0 turns the lean off instead of dividing by it.
  const float k = MaxDistance > 0 ? std::clamp(_currentDirection.Magnitude() / MaxDistance, 0.0f, 1.0f) : 0.0f;
  const int m = int(List.size());
  const Core::Vector3 euler = EulerAngles();
  const Core::Quaternion rotation = Rotation();
  // The bounds are clipped to the list, so an empty pile, where to is -1, places nothing.
  for (int i = std::max(from, 0); i <= to && i < m; ++i) {
    Rubbish* item = List[size_t(i)].Get();
    if (!item) continue;
    const Core::Vector3 p = GetItemPosition(i);
    if (EnableInertia) {
      // Grows with the index: the bottom item gets 0, and item 9 of 10 gets 0.45 when k is 0.5.
      const float f = k * (float(i) / float(m));
      const Core::Vector3 offset =
          -n * (OffsetCurve.Evaluate(f) * MaxOffset) + Core::Vector3(0, -1, 0) * (HeightCurve.Evaluate(f) * MaxHeight);
      // The horizontal axis at a right angle to n, so the item tips along the line of movement.
      const Core::Vector3 tilt = Core::Vector3(n.z, 0, -n.x) * (RotateCurve.Evaluate(f) * MaxRotate);
      item->SetLocalPosition(p + offset);
      item->SetLocalRotation(Core::Quaternion::Euler(euler.x + tilt.x, euler.y + tilt.y, euler.z + tilt.z));
    } else {
      item->SetLocalPosition(p);
      item->SetRotation(rotation);
    }
  }
  // Measured only here, so it keeps its last value between placements.
  Height = m > 0 && List.back() ? List.back()->Position().y - Position().y : 0;
}

void StackList::Spread() {
  Active = false;
  // The pieces stay in List and HashList, which lets the next Init return them to the pool.
  for (const auto& item : List) {
    if (!item) continue;
    auto* body = item->Owner().GetComponent<Engine::Rigidbody>();
    if (!body) continue;
    // Kinematic bodies ignore forces, so this has to come before the explosion.
    body->SetIsKinematic(false);
    // A SpreadForce of 100 gives a force between 10 and 100.
    const float force = Zyn::Util::RandUtil::RandFloat(std::sqrt(SpreadForce), SpreadForce);
    body->AddExplosionForce(force, item->Position() + Zyn::Util::RandUtil::RandVector3(-1, 1), 5);
  }
}

void Describe(Core::TypeBuilder<StackList>& type) {
  type.Name("StackList")
      .Module("Game")
      .Base<GameEntity>()
      .Field("Template", &StackList::Template)
      .Field("Size", &StackList::Size)
      .Field("Grid", &StackList::Grid)
      .Field("Scale", &StackList::Scale)
      .Field("EnableInertia", &StackList::EnableInertia)
      .Field("OffsetCurve", &StackList::OffsetCurve)
      .Field("MaxOffset", &StackList::MaxOffset)
      .Field("HeightCurve", &StackList::HeightCurve)
      .Field("MaxHeight", &StackList::MaxHeight)
      .Field("RotateCurve", &StackList::RotateCurve)
      .Field("MaxRotate", &StackList::MaxRotate)
      .Field("MaxDistance", &StackList::MaxDistance)
      .Field("EffectFrame", &StackList::EffectFrame)
      .Field("EffectSpeed", &StackList::EffectSpeed)
      .Field("SpreadForce", &StackList::SpreadForce)
      .Field("Active", &StackList::Active)
      .Field("Height", &StackList::Height);
}
