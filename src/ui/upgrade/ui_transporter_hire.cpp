/*
 * Shows whether the level's truck can be hired and hires it after a rewarded video. Player state
 * decides whether it is hired and the land area whether there is a truck at all; Refresh turns the
 * two answers into button, mark and note. Hire changes the truck and then calls Refresh, so the
 * row keeps no copy of the state.
 */
#include "ui/upgrade/ui_transporter_hire.h"

#include "ads/sdk_util.h"
#include "core/type_builder.h"
#include "game/flow/game_event.h"
#include "game/flow/level_manager.h"
#include "game/level/land_area.h"
#include "gameplay/items/item_transporter.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_state.h"

bool UITransporterHire::IsHired() const {
  Player* player = Player::Main();
  return player && player->State && player->State->EnableTransporter;
}

bool UITransporterHire::LevelHasTruck() {
  // The leading :: names the class, since plain LandArea here means the function called at the end
  // of the line. That function is called only while a LevelManager exists.
  const ::LandArea* area = LevelManager::Ins ? LandArea() : nullptr;
  return area && area->Transporter;
}

void UITransporterHire::Refresh() {
  const bool hired = IsHired();
  // A hired truck counts as present even if the land names none, so the row cannot show HiredMark
  // beside NoTruckNote.
  const bool hasTruck = hired || LevelHasTruck();
  // Only a level whose land has a truck route has a truck to hire; elsewhere a video would buy nothing.
  if (HireBtn) HireBtn->Owner().SetActive(!hired && hasTruck);
  if (HiredMark) HiredMark->SetActive(hired);
  if (Engine::TextMeshLabel* note = Note.Get()) note->SetText(hasTruck ? TruckNote : NoTruckNote);
}

void UITransporterHire::Hire() {
  ::LandArea* area = LevelManager::Ins ? LandArea() : nullptr;
  Engine::SceneObject* truck = area ? area->Transporter.Get() : nullptr;
  // Each missing link, be it area, truck or component, ends in null and skips the activation; the
  // row is redrawn either way.
  if (ItemTransporter* item = truck ? truck->GetComponent<ItemTransporter>() : nullptr) item->ActiveTransporter();
  Refresh();
}

void UITransporterHire::OnCreate() {
  GameEntity::OnCreate();
  const Core::Ref<UITransporterHire> self(this);
  if (HireBtn) {
    // The reference is tested at the click and again when the video ends, as the row may disappear
    // in between.
    HireBtn->onClick.AddListener([self] {
      if (!self) return;
      SDKUtil::ShowRewardVideo(self->RvKey,
                               [self] {
                                 if (self) self->Hire();
                               },
                               {}, {});
    });
  }
}

void UITransporterHire::OnEnable() {
  GameEntity::OnEnable();
  Refresh();
}

void Describe(Core::TypeBuilder<UITransporterHire>& type) {
  type.Name("UITransporterHire")
      .Module("Game")
      .Base<GameEntity>()
      .Field("HireBtn", &UITransporterHire::HireBtn)
      .Field("HiredMark", &UITransporterHire::HiredMark)
      .Field("RvKey", &UITransporterHire::RvKey)
      .Field("Note", &UITransporterHire::Note)
      .Field("TruckNote", &UITransporterHire::TruckNote)
      .Field("NoTruckNote", &UITransporterHire::NoTruckNote)
      .Method("Refresh", &UITransporterHire::Refresh)
      .Mark(Zyn::Events::ListenAttribute(std::vector<Core::Any>{
          Core::Any(GameEvent::SwitchTab), Core::Any(GameEvent::Upgrade), Core::Any(GameEvent::UnlockTransporter)}))
      .Method("Hire", &UITransporterHire::Hire);
}
