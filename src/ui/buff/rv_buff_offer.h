#pragma once

// The rules of a rewarded-buff offer, shared by the offer window and the sliding offer panel: the first-level gift,
// the content, the diamond price, the video key and the grant. An offer class has the fields CostDiamond, Icon,
// Description, BtnGet, BtnRv, BtnDiamond, FreeTip, CloseBtn, TextDiamond, FreeBuffDuration and Item, and a UseBuff.

#include <algorithm>
#include <string>

#include "core/type.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text_mesh_label.h"
#include "extensions/schedule_extension.h"
#include "gameplay/items/item_buff.h"
#include "gameplay/player/player_buff.h"

namespace RvBuffOffer {

/// Ways of taking an offer, recorded as "unlock_type".
inline constexpr int UnlockDiamond = 0;
inline constexpr int UnlockVideo = 1;
inline constexpr int UnlockFree = 2;

/// The profile's level (1 without a profile) and diamonds (0 without one).
int ProfileLevel();
int ProfileDiamonds();
/// Whether the offer of that buff is a first-level gift: level 1, at most two classes given so far, not this one.
bool IsFree(const Core::Type* buff);
/// Icon and description from the general settings' buff list (KeyNotFoundError for a class not listed); the diamond
/// button shown from the second level on, interactable when the diamonds pay `cost`.
void Fill(const Core::Type* buff, Engine::Image* icon, Engine::TextMeshLabel* description, Engine::Button* diamond,
          Engine::TextMeshLabel* price, int cost);
/// The rewarded-video key of the buff class (KeyNotFoundError without one).
const std::string& RvKey(const Core::Type* buff);
/// Takes the diamonds from the profile and adds them to the player's spending tally.
void PayDiamonds(int cost);
/// Marks the item as taken; under NewSuperItem flies it to the vehicle in `flyTime` seconds and grants when it lands,
/// otherwise grants at once.
void Take(Core::Ref<ItemRvBuff> item, float flyTime, int unlockType);
/// Gives the item back, starts (or lengthens) the buff, restarts every running buff and records the take.
void Grant(Core::Ref<ItemRvBuff> item, int unlockType);
/// Records "super_prop_show" for the item.
void RecordShow(ItemRvBuff& item);

template <class T>
void SetShown(const Core::Ref<T>& part, bool shown) {
  if (!part) return;
  if constexpr (std::is_base_of_v<Engine::Component, T>) {
    part->Owner().SetActive(shown);
  } else {
    part->SetActive(shown);
  }
}

/// Sets the offer up for its Item: a gift (notice only, UseBuff(UnlockFree) after FreeBuffDuration seconds of scaled
/// time as a routine of the offer, cancelled when its object is deactivated first) or the normal offer.
template <class Offer>
void SetUp(Offer& offer) {
  const Core::Type* buff = offer.Item->Type.Type();
  const int level = ProfileLevel();
  const bool free = IsFree(buff);
  if (free) PlayerBuff::NoobFreeBuffList().push_back(buff);
  SetShown(offer.FreeTip, free);
  SetShown(offer.CloseBtn, !free);
  SetShown(offer.BtnGet, !free && level < 2);
  SetShown(offer.BtnRv, !free && level > 1);
  Fill(buff, offer.Icon.Get(), offer.Description.Get(), offer.BtnDiamond.Get(), offer.TextDiamond.Get(),
       offer.CostDiamond);
  if (!free) return;
  const Core::Ref<Offer> self(&offer);
  Zyn::Extension::ScheduleExtension::ExecuteDelay(
      &offer,
      [self] {
        if (self) self->UseBuff(UnlockFree);
      },
      offer.FreeBuffDuration, true);
}

}  // namespace RvBuffOffer
