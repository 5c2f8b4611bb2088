/*
 * Makes the gameplay classes known by name before content that refers to them is read. It works in
 * two passes: first the plain data types, the modes and the classes that lists hold by base
 * pointer, then the components that sit on scene objects. A flag local to the function makes the
 * whole run happen once, so the registration calls need no check of their own for repeats from
 * here.
 */
#include "gameplay/gameplay_types.h"

#include "engine/assets/value_reader.h"
#include "engine/scene/component.h"
#include "game/level/level.h"
#include "gameplay/items/item_breakable.h"
#include "gameplay/items/item_breakable_spawner.h"
#include "gameplay/items/item_buff.h"
#include "gameplay/items/item_condition.h"
#include "gameplay/items/item_finish_game.h"
#include "gameplay/items/item_group.h"
#include "gameplay/items/item_money.h"
#include "gameplay/items/item_path.h"
#include "gameplay/items/item_pickups.h"
#include "gameplay/items/item_point.h"
#include "gameplay/items/item_recycle_bin.h"
#include "gameplay/items/item_show_ui.h"
#include "gameplay/items/item_spawner.h"
#include "gameplay/items/item_transporter.h"
#include "gameplay/items/stack_down_animation.h"
#include "gameplay/player/brush_data.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_buff.h"
#include "gameplay/player/player_control.h"
#include "gameplay/player/player_item.h"
#include "gameplay/player/player_move.h"
#include "gameplay/player/player_render.h"
#include "gameplay/player/player_render_base.h"
#include "gameplay/player/player_setting.h"
#include "gameplay/player/player_state.h"
#include "gameplay/player/stack_list.h"
#include "gameplay/player/sweeper.h"
#include "gameplay/rubbish/rubbish.h"
#include "gameplay/rubbish/rubbish_setting.h"
#include "gameplay/rubbish/step_rubbish.h"

void RegisterGameplayTypes() {
  // The check and the set are not synchronised, so calls have to come from one thread.
  static bool registered = false;
  if (registered) return;
  // Set before the work rather than after it, so a call that comes back here during registration
  // returns at once instead of starting a second run.
  registered = true;
  // The returned type is dropped; the call is made for its effect of having the type described.
  // These types are not scene components, so they get no line in the component list further down.
  Core::Type::Of<BrushData>();
  Core::Type::Of<CarUnlockData>();
  Core::Type::Of<PlayerData>();
  Core::Type::Of<ItemGroupData>();
  Core::Type::Of<ItemGroupSetting>();
  Core::Type::Of<PlayerSetting>();
  Core::Type::Of<RubbishSetting>();
  Core::Type::Of<SweeperData>();
  Core::Type::Of<ItemEffectMode>();
  Core::Type::Of<ItemDeSpawnMode>();
  Core::Type::Of<ItemAnimatorTargetMode>();
  Core::Type::Of<CompareType>();
  // Item templates name each condition's kind in content.
  Engine::RegisterPointerBase<ItemCondition>();
  // ItemBase::Conditions holds shared pointers to ItemCondition, so the loader has to find the
  // concrete class from the kind named in content. A further condition kind needs its own line
  // here as well as the base registered above.
  Core::Type::Of<PlayerRankCondition>();
  Core::Type::Of<ItemAnimatorData>();
  Core::Type::Of<RecycleData>();
  Core::Type::Of<TransporterState>();
  Core::Type::Of<ItemShowUIMode>();
  Core::Type::Of<BreakableData>();
  Core::Type::Of<RubbishStepData>();
  // The player's spawner list names each spawner's kind in content.
  Engine::RegisterPointerBase<ItemSpawner>();
  // The same scheme as for the conditions: the base is registered as a pointer target, and each
  // concrete spawner kind is then named on a line of its own.
  Core::Type::Of<RequireSpeedItemSpawner>();
  Core::Type::Of<CapacityItemSpawner>();
  Core::Type::Of<TimeItemSpawner>();
  Core::Type::Of<DistanceItemSpawner>();
  Core::Type::Of<IncomeItemSpawner>();
  Core::Type::Of<RainbowData>();
  // From here on the classes go to the component registry, which is separate from the plain type
  // calls above. A new component that content places on an object belongs in this list.
  Engine::ComponentClasses::Register<Player>();
  Engine::ComponentClasses::Register<PlayerState>();
  Engine::ComponentClasses::Register<PlayerControl>();
  Engine::ComponentClasses::Register<PlayerControlOmnidirectional>();
  Engine::ComponentClasses::Register<PlayerMove>();
  Engine::ComponentClasses::Register<PlayerBuff>();
  Engine::ComponentClasses::Register<PlayerAi>();
  Engine::ComponentClasses::Register<PlayerItem>();
  Engine::ComponentClasses::Register<PlayerHealth>();
  Engine::ComponentClasses::Register<PlayerRender>();
  Engine::ComponentClasses::Register<PlayerRenderBase>();
  Engine::ComponentClasses::Register<Forklift>();
  Engine::ComponentClasses::Register<SweeperMan>();
  Engine::ComponentClasses::Register<Driver>();
  Engine::ComponentClasses::Register<Sweeper>();
  Engine::ComponentClasses::Register<StackList>();
  Engine::ComponentClasses::Register<Rubbish>();
  Engine::ComponentClasses::Register<StepRubbish>();
  // Concrete item kinds are listed, while ItemBase is not: its TargetType is pure virtual, so no
  // object could carry a bare ItemBase.
  Engine::ComponentClasses::Register<ItemRecycleBin>();
  Engine::ComponentClasses::Register<ItemMoney>();
  Engine::ComponentClasses::Register<ItemTransporter>();
  Engine::ComponentClasses::Register<ItemFinishGame>();
  Engine::ComponentClasses::Register<ItemShowUI>();
  Engine::ComponentClasses::Register<ItemUpgrade>();
  Engine::ComponentClasses::Register<ItemStoreBox>();
  Engine::ComponentClasses::Register<ItemDaily>();
  Engine::ComponentClasses::Register<ItemBonusLevel>();
  Engine::ComponentClasses::Register<ItemCoin>();
  Engine::ComponentClasses::Register<ItemDiamond>();
  Engine::ComponentClasses::Register<ItemChangeGamePhase>();
  Engine::ComponentClasses::Register<ItemDeathBlock>();
  Engine::ComponentClasses::Register<ItemEnterLevel>();
  Engine::ComponentClasses::Register<ItemTemplateSpawner>();
  Engine::ComponentClasses::Register<ItemBreakable>();
  Engine::ComponentClasses::Register<ItemInteractable>();
  Engine::ComponentClasses::Register<ItemPoint>();
  Engine::ComponentClasses::Register<ItemBuff>();
  Engine::ComponentClasses::Register<ItemBreakableSpawner>();
  Engine::ComponentClasses::Register<ItemPath>();
  Engine::ComponentClasses::Register<EndlessRainbow>();
  Engine::ComponentClasses::Register<StackDownAnimation>();
  Engine::ComponentClasses::Register<ItemRvBuff>();
}
