#include "gameplay/player/player_item.h"

void Describe(Core::TypeBuilder<PlayerItem>& type) {
  type.Name("PlayerItem")
      .Module("Game")
      .Base<PlayerBase>()
      .Field("Interval", &PlayerItem::Interval)
      .Field("ShowUIDelay", &PlayerItem::ShowUIDelay)
      .Field("TransporterSafeRange", &PlayerItem::TransporterSafeRange);
}
