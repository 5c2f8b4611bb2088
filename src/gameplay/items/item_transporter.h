#pragma once

// The truck of the land area. Once the player owns it (for this level, or for good through the profile), it waits at
// its spot; while the player stands there, pieces fly from the player's stack onto the truck's own stack. When the
// truck is full, or the player leaves or has nothing more to give, it drives along the land area's truck path,
// unloads into the recycle bin piece by piece, waits, jumps back to its spot and starts over. Needs EffectMode Stay.

#include "engine/routines/routine.h"
#include "engine/routines/routine_handle.h"
#include "gameplay/items/item_base.h"

class Forklift;
class Player;
class StackList;

enum class TransporterState { Collect = 0, Move = 1, Recycle = 3 };
REFLECT_ENUM(TransporterState, Collect, Move, Recycle);

class ItemTransporter : public ItemBaseOf<Player> {
 public:
  /// Pieces per loading call, and per frame when unloading, at most.
  int RecycleSpeed = 1;
  Core::Ref<::StackList> StackList;
  Core::Ref<Forklift> Truck;
  /// Seconds of a piece's flight onto the truck.
  float FlyDuration = 0.5f;
  /// Seconds after unloading before the truck returns.
  float WaitForReset = 1;
  Core::Ref<Zyn::Movrakit::MovraPlayer> ResetAnimation;
  TransporterState State = TransporterState::Collect;
  /// World units a second.
  float MoveSpeed = 0;
  int Capacity = 0;
  Engine::RoutineHandle _transporterCo;
  /// Pieces in flight towards the truck's stack.
  int _stackListCache = 0;

  /// Landed pieces have reached Capacity.
  bool IsFull() const;

  void Init() override;
  void RefreshProperty();
  void ActiveTransporter();
  void ResetPos();
  void OnTargetEffect(Player* player) override;
  void OnTargetExit(Player* player) override;
  void OnTargetStay(Player* player) override;

  REFLECT(ItemTransporter);

 private:
  static Engine::Routine Trip(Core::Ref<ItemTransporter> truck);
  /// The land area's truck path, in order.
  std::vector<Core::Ref<Engine::Transform>> TransporterPath() const;
};
