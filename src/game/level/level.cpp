/*
 * Starts a level and keeps track of what is in it. Init selects the data row, lays the blocks end
 * to end, spawns the vehicles, lets the land and upgrade areas set themselves up, and then
 * initialises the items and step rubbish found below the level. Other code reaches the running
 * level and its land area through the static accessors, which go by way of LevelManager. The items
 * are indexed both in one list and by type, and the two must change together.
 */
#include "game/level/level.h"

#include <set>

#include "core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/selectable.h"
#include "game/config/level_data.h"
#include "game/config/upgrade_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_settings.h"
#include "game/flow/level_manager.h"
#include "game/level/land_area.h"
#include "game/level/upgrade_area.h"
#include "gameplay/items/item_base.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_state.h"
#include "gameplay/rubbish/step_rubbish.h"
#include "runtime/audio/audio.h"
#include "runtime/pool/entity_pool.h"
#include "util/rand_util.h"

using Zyn::Media::Audio::Audio;
using Zyn::Media::Audio::AudioGroupType;

Level* Level::Current() {
  LevelManager* manager = LevelManager::Ins.Get();
  return manager ? manager->Level.Get() : nullptr;
}

::LandArea* Level::CurrentLandArea() {
  Level* level = Current();
  return level ? level->LandArea.Get() : nullptr;
}

// Spawns PlayerCount vehicles and picks one at random as the player's own; the rest keep IsPlayer
// false. Without a pool or a template the player list is left empty.
void Level::SpawnPlayers() {
  GameManager* game = GameManager::Ins.Get();
  if (game) game->PlayerList.clear();
  Zyn::Pool::EntityPool* pool = GamePool();
  Core::Ref<Engine::SceneObject> source = GeneralSetting::Ins().PlayerTemplate;
  if (!pool || !source) return;
  std::vector<Player*> players;
  for (int i = 0; i < PlayerCount; ++i) {
    Player* player = pool->Spawn<Player>(source, Trans);
    if (!player) continue;
    player->State->Index = i;
    player->State->IsPlayer = false;
    players.push_back(player);
    if (game) game->PlayerList.emplace_back(player);
  }
  if (!players.empty()) {
    // A lone vehicle takes no draw, so that one-vehicle levels leave the random sequence as it was.
    const int at = players.size() > 1 ? Zyn::Util::RandUtil::RandInt(0, int(players.size())) : 0;
    Player* chosen = players[size_t(at)];
    chosen->State->IsPlayer = true;
    if (game) game->Player = chosen;
  }
  // A separate pass, so that each vehicle's Init already finds the choice made and the player list
  // complete.
  for (Player* player : players) player->Init();
}

void Level::OnCreate() {
  GameEntity::OnCreate();
  // Gives each area its position in the list, the same number that LandArea::CreateRandRubbish
  // takes.
  for (size_t i = 0; i < AreaDatas.size(); ++i) AreaDatas[i].Index = int(i);
}

void Level::Init(int levelIndex, bool isBonusLevel) {
  LevelIndex = levelIndex;
  // Levels count from 1 and rows from 0: level 5 reads row 4. Below 1 there is no row. The
  // argument, not the IsBonusLevel field, selects the table.
  if (levelIndex < 1) {
    Data = nullptr;
  } else if (isBonusLevel) {
    Data = UpgradeManager::GetData<BonusLevelData>(levelIndex - 1);
  } else {
    Data = UpgradeManager::GetData<LevelData>(levelIndex - 1);
  }
  InitBlocks();

  SpawnPlayers();
  // Needs Data from above, which the land area reads for its items and diamonds. The leading ::
  // names the class, which the member of the same name hides here.
  if (::LandArea* land = LandArea.Get()) land->Init();
  if (::UpgradeArea* upgrade = UpgradeArea.Get()) upgrade->Init();

  // Collected only now, so that items spawned by the areas under this level are included.
  CollectItems();
  for (const Core::Ref<GameEntity>& item : ItemList) {
    if (auto* typed = dynamic_cast<ItemBase*>(item.Get())) typed->Init();
  }
  // All step rubbish takes the cost of the first area, wherever it lies; without areas the cost is
  // 0.
  const float stepCost = AreaDatas.empty() ? 0.0f : AreaDatas.front().Cost;
  for (StepRubbish* piece : Owner().GetComponentsInChildren<StepRubbish>()) {
    piece->Cost = stepCost;
    piece->Init();
  }
  // Initialisation may have activated or added items.
  CollectItems();

  if (const Core::Ref<Engine::AudioClip>& music = AudioSetting::Ins().BackBGM) {
    Audio::Play(AudioGroupType::BGM, music, true, 0);
  }
  AddClickSounds();
}

void Level::InitBlocks() {
  Zyn::Pool::EntityPool* pool = GamePool();
  for (const Core::Ref<LevelBlock>& block : BlockInsList) {
    // The blocks of the previous start go back to the pool before new ones are taken.
    if (block && pool) pool->DeSpawn(&block->Owner());
  }
  BlockInsList.clear();
  if (!pool) return;
  Core::Vector3 position;
  Core::Vector3 forward{0, 0, 1};
  for (const Core::Ref<LevelBlock>& source : BlockList) {
    if (!source) continue;
    LevelBlock* block = pool->Spawn<LevelBlock>(*source, Trans, {});
    if (!block) continue;
    block->SetPosition(position);
    block->SetForward(forward);
    block->Init();
    BlockInsList.emplace_back(block);
    // Each block starts where the last one ended and faces the way it left, so the order of
    // BlockList is the shape of the track. A skipped entry leaves no gap.
    position = block->EndPosition();
    forward = block->EndForward();
  }
}

void Level::CollectItems() {
  ItemList.clear();
  ItemDic.clear();
  for (ItemBase* item : Owner().GetComponentsInChildren<ItemBase>()) {
    ItemList.emplace_back(item);
    // Keyed by the item's exact class: an item of a derived class is not filed under its base.
    ItemDic[&item->GetType()].emplace_back(item);
  }
}

void Level::RemoveItem(GameEntity& item) {
  // Compares by identity and removes from both indexes. The type's entry stays in the map,
  // possibly with an empty list.
  std::erase_if(ItemList, [&](const Core::Ref<GameEntity>& known) { return known.Get() == &item; });
  auto found = ItemDic.find(&item.GetType());
  if (found != ItemDic.end()) {
    std::erase_if(found->second, [&](const Core::Ref<GameEntity>& known) { return known.Get() == &item; });
  }
}

void Level::InitItemsRenderer() {
  // A copy: an item that rebuilds its visuals may leave or join the list.
  const std::vector<Core::Ref<GameEntity>> items = ItemList;
  for (const Core::Ref<GameEntity>& item : items) {
    if (auto* trigger = dynamic_cast<ItemBase*>(item.Get())) trigger->InitRenderer();
  }
}

void Level::AddClickSounds() {
  // A button keeps its click sound for the run; later level starts add none again.
  static std::set<const Engine::Button*> sounding;
  for (Engine::Button* button : Engine::FindObjectsOfType<Engine::Button>(true)) {
    // insert reports false for a button seen before, which prevents a second listener and a
    // doubled sound.
    if (!sounding.insert(button).second) continue;
    button->onClick.AddListener(
        Core::Action([] { Audio::PlayOneShot(AudioGroupType::SE, AudioSetting::Ins().ButtonClickFx, 1); }));
  }
}

// Data, the placed blocks and the item indexes are left out, since Init rebuilds them at each
// start.
void Describe(Core::TypeBuilder<Level>& type) {
  type.Name("Level")
      .Module("Game")
      .Base<GameEntity>()
      .Field("LevelIndex", &Level::LevelIndex)
      .Field("PlayerCount", &Level::PlayerCount)
      .Field("RecycleTarget", &Level::RecycleTarget)
      .Field("IsBonusLevel", &Level::IsBonusLevel)
      .Field("AreaDatas", &Level::AreaDatas)
      .Field("BlockList", &Level::BlockList)
      .Field("DisableSuperItem", &Level::DisableSuperItem)
      .Field("LandArea", &Level::LandArea)
      .Field("UpgradeArea", &Level::UpgradeArea);
}
