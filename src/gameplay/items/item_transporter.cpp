/*
 * Runs a truck that takes rubbish from the player's stack, drives a path and empties itself into
 * the recycle bin. ActiveTransporter sets the player's EnableTransporter flag and starts the Trip
 * routine, which repeats the round and moves State on. OnTargetStay does the loading and works
 * only while State is Collect. Both work on StackList, which a piece joins only when its flight
 * ends; _stackListCache counts those under way. Before the truck is owned, the target callbacks
 * just show and hide its window.
 */
#include "gameplay/items/item_transporter.h"

#include <memory>

#include "engine/routines/waits.h"
#include "game/config/upgrade_data.h"
#include "game/config/upgrade_manager.h"
#include "game/flow/game_event.h"
#include "game/level/land_area.h"
#include "game/level/level.h"
#include "game/save/save_manager.h"
#include "gameplay/items/item_recycle_bin.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_render.h"
#include "gameplay/player/player_render_base.h"
#include "gameplay/player/player_state.h"
#include "gameplay/player/stack_list.h"
#include "gameplay/rubbish/rubbish.h"
#include "runtime/events/listen_attribute.h"
#include "tween/api/movra_transforms.h"
#include "ui/framework/ui_controller.h"
#include "ui/hud/ui_trash_truck.h"
#include "util/rand_util.h"

namespace Movra = Zyn::Movrakit::Movra;

namespace {

void ShowTruckWindow(bool show) {
  UIController* ui = UIController::Ins.Get();
  if (!ui) return;
  if (show) {
    ui->ShowWindow<UITrashTruck>();
  } else {
    ui->HideWindow<UITrashTruck>();
  }
}

bool PlayerOwnsTruck() {
  Player* main = Player::Main();
  return main && main->State->EnableTransporter;
}

::StackList* PlayerStack() {
  Player* main = Player::Main();
  return main ? main->Render->StackList.Get() : nullptr;
}

}  // namespace

// Pieces still in flight are not counted. Without a StackList the truck is never full; with
// Capacity 0 even an empty stack is.
bool ItemTransporter::IsFull() const { return StackList && StackList->Count() >= Capacity; }

void ItemTransporter::Init() {
  ItemBaseOf<Player>::Init();
  State = TransporterState::Collect;
  ResetPos();
  RefreshProperty();
  // The trip of an earlier use has to end here, or it would go on changing State and moving the
  // truck beside a new one.
  if (_transporterCo.IsSet()) StopRoutine(_transporterCo);
  _transporterCo = {};
  _stackListCache = 0;
  if (StackList) {
    StackList->Init();
    StackList->Active = true;
  }
  SaveManager* save = SaveManager::Ins.Get();
  // Comes last, so that the trip starts with the position, speed, capacity and stack already set
  // up.
  if (save && save->EnableForeverTransporter.Value()) ActiveTransporter();
}

// Called by Init and on the Upgrade event. Where there is no current upgrade entry, the field
// keeps its value.
void ItemTransporter::RefreshProperty() {
  if (auto* speed = UpgradeManager::GetInfo<TransporterMoveSpeedData>().Current()) MoveSpeed = speed->Value;
  if (auto* capacity = UpgradeManager::GetInfo<TransporterCapacityData>().Current()) Capacity = capacity->IntValue();
}

void ItemTransporter::ActiveTransporter() {
  Player* main = Player::Main();
  // The flag doubles as a guard: a second unlock event, or an unlock after Init has already
  // started the truck, does not start a second trip.
  if (!main || main->State->EnableTransporter) return;
  main->State->EnableTransporter = true;
  _transporterCo = StartRoutine(Trip(Core::Ref<ItemTransporter>(this)));
}

// Puts the truck back at this item's own position, facing -z; used by Init and at the end of each
// round.
void ItemTransporter::ResetPos() {
  if (Truck) {
    Truck->SetPosition(Position());
    Truck->SetForward({0, 0, -1});
  }
  Zyn::Movrakit::TweenPlayerExtension::Play(ResetAnimation.Get(), true);
}

void ItemTransporter::OnTargetEffect(Player* player) {
  if (player && !player->State->EnableTransporter) ShowTruckWindow(true);
}

void ItemTransporter::OnTargetExit(Player* player) {
  if (player && !player->State->EnableTransporter) ShowTruckWindow(false);
}

void ItemTransporter::OnTargetStay(Player* player) {
  (void)player;
  ::StackList* from = PlayerStack();
  if (!PlayerOwnsTruck() || !from || from->Count() == 0 || !StackList || IsFull() || State != TransporterState::Collect)
    return;
  // Loads up to RecycleSpeed pieces per call, taken from the end of the player's list. Both stacks
  // are tested again for each piece, because every pass shortens the player's list.
  for (int i = 0; i < RecycleSpeed; ++i) {
    if (from->List.empty() || IsFull()) break;
    Rubbish* piece = from->List.back().Get();
    if (!piece) break;
    from->Remove(piece, false);
    // Parenting comes before reading LocalPosition, so start and slot are both in the stack's
    // local space, the space the tween runs in.
    piece->SetParent(&StackList->GetTransform());
    const Core::Vector3 start = piece->LocalPosition();
    // Flying pieces reserve their slots: with 4 landed and 2 in flight, the next one aims for
    // position 6. Without the cache, pieces launched together would share a slot.
    const Core::Vector3 slot = StackList->GetItemPosition(StackList->Count() + _stackListCache);
    ++_stackListCache;
    const Core::Ref<ItemTransporter> self(this);
    const Core::Ref<Rubbish> flying(piece);
    // Remembered to recognise the piece on landing: if its use count has changed by then, it has
    // been put to another use and must not join this stack.
    const uint32_t use = piece->UseCount();
    Movra::Position(piece->GetTransform(), start, slot, FlyDuration, Zyn::Movrakit::SpaceMode::Local)
        .SetUpdateMode(Zyn::Movrakit::UpdateMode::LateUpdate)
        .SetDataDelay(Zyn::Util::RandUtil::RandFloat(0, 0.25f))
        .SetOnStop([self, flying, use] {
          if (!self) return;
          // Lowered before the piece is tested, so the reservation is given back even if the piece
          // is not added.
          --self->_stackListCache;
          if (flying && flying->UseCount() == use && self->StackList) self->StackList->Add(*flying, true);
        });
  }
  if (Player* main = Player::Main()) main->Render->RequireRefreshWeight();
}

std::vector<Core::Ref<Engine::Transform>> ItemTransporter::TransporterPath() const {
  ::LandArea* land = ::Level::CurrentLandArea();
  return land ? land->TransporterPath : std::vector<Core::Ref<Engine::Transform>>{};
}

Engine::Routine ItemTransporter::Trip(Core::Ref<ItemTransporter> truck) {
  while (truck) {
    truck->State = TransporterState::Collect;
    while (true) {
      ::StackList* from = PlayerStack();
      const int loaded = truck->StackList ? truck->StackList->Count() : 0;
      // Leaves when loaded and the target has gone, when full, or when loaded and the player has
      // nothing left to give. A player standing there with an empty stack does not send off an
      // empty truck while Capacity is above 0.
      const bool leave =
          (!truck->Target && loaded > 0) || truck->IsFull() || ((!from || from->Count() == 0) && loaded > 0);
      if (leave) break;
      co_yield nullptr;
    }
    // Gives pieces launched before this point time to land: with FlyDuration 0.5, a launch delay
    // of up to 0.25 plus the flight makes 0.75 of the 1.5 seconds.
    co_yield Engine::WaitForSeconds(truck->FlyDuration + 1);
    truck->State = TransporterState::Move;
    if (truck->Truck) truck->Truck->EnableMove();
    const std::vector<Core::Ref<Engine::Transform>> path = truck->TransporterPath();
    // Written as i + 1 < size because size() - 1 would wrap round on an empty path, which simply
    // means no drive. Four points give three segments; if the second point is missing, only the
    // last segment is driven.
    for (size_t i = 0; i + 1 < path.size(); ++i) {
      if (!path[i] || !path[i + 1] || !truck->Truck) continue;
      const Core::Vector3 a = path[i]->Position();
      const Core::Vector3 b = path[i + 1]->Position();
      truck->Truck->SetForward(b - a);
      // A speed of 0 would never arrive; such a segment takes no time.
      const float duration = truck->MoveSpeed > 0 ? Core::Vector3::Distance(a, b) / truck->MoveSpeed : 0.0f;
      // Shared between the tween's callback and the wait, so the flag lives as long as either of
      // them still needs it.
      auto done = std::make_shared<bool>(false);
      Movra::Position(truck->Truck->GetTransform(), a, b, duration)
          .SetUpdateMode(Zyn::Movrakit::UpdateMode::FixedUpdate)
          .SetOnStop([done] { *done = true; });
      // Made before the yield: a wait made inside the yield's own expression is destroyed twice by the compiler, and
      // with it the share of `done` it holds, which frees the flag while the tween still has it.
      Engine::Yield arrived = Engine::WaitUntil([done] { return *done; });
      co_yield std::move(arrived);
      if (!truck) co_return;
    }
    if (truck->Truck) truck->Truck->DisableMove();
    co_yield nullptr;
    truck->State = TransporterState::Recycle;
    while (truck->StackList && truck->StackList->Count() > 0) {
      ::StackList& stack = *truck->StackList;
      // Spreads the unloading over frames: 5 pieces at RecycleSpeed 2 leave as 2, 2 and 1.
      for (int j = 0; j < stack.Count() && j < truck->RecycleSpeed; ++j) {
        Rubbish* piece = stack.List.empty() ? nullptr : stack.List.back().Get();
        if (!piece) break;
        stack.Remove(piece, false);
        ::Level* level = ::Level::Current();
        // Moved under the level so that the piece no longer follows the truck when ResetPos jumps
        // it back.
        piece->SetParent(level ? level->Trans : nullptr);
        if (ItemRecycleBin* bin = ItemRecycleBin::Current.Get()) bin->RecycleRubbish(*piece, false);
      }
      co_yield nullptr;
    }
    co_yield Engine::WaitForSeconds(truck->WaitForReset);
    truck->ResetPos();
    co_yield nullptr;
  }
}

// The marks tie RefreshProperty to the Upgrade event and ActiveTransporter to UnlockTransporter;
// each mark follows the method it belongs to.
void Describe(Core::TypeBuilder<ItemTransporter>& type) {
  type.Name("ItemTransporter")
      .Module("Game")
      .Base<ItemBase>()
      .Field("RecycleSpeed", &ItemTransporter::RecycleSpeed)
      .Field("StackList", &ItemTransporter::StackList)
      .Field("Truck", &ItemTransporter::Truck)
      .Field("FlyDuration", &ItemTransporter::FlyDuration)
      .Field("WaitForReset", &ItemTransporter::WaitForReset)
      .Field("ResetAnimation", &ItemTransporter::ResetAnimation)
      .Field("State", &ItemTransporter::State)
      .Field("MoveSpeed", &ItemTransporter::MoveSpeed)
      .Field("Capacity", &ItemTransporter::Capacity)
      .Method("RefreshProperty", &ItemTransporter::RefreshProperty)
      .Mark(Zyn::Events::ListenAttribute(GameEvent::Upgrade))
      .Method("ActiveTransporter", &ItemTransporter::ActiveTransporter)
      .Mark(Zyn::Events::ListenAttribute(GameEvent::UnlockTransporter));
}
