/*
 * Gives the publisher settings their lookup by unit number, the text names of the ad kinds, and
 * the descriptions that reflection uses for the unit and for the asset that holds the units. The
 * two Describe functions pair each field name with its member.
 */
#include "desktop/java/publisher_settings.h"

namespace Desktop::Java {

const char* PublisherAdKindName(PublisherAdKind kind) {
  switch (kind) {
    case PublisherAdKind::Reward: return "reward";
    case PublisherAdKind::Interstitial: return "interstitial";
    case PublisherAdKind::FullScreen: return "fullscreen";
    case PublisherAdKind::Native: return "native";
    case PublisherAdKind::Banner: return "banner";
    case PublisherAdKind::Splash: return "splash";
    case PublisherAdKind::House: return "house";
  }
  return "unknown";
}

const PublisherUnit* PublisherSettings::Find(int32_t id) const {
  // Searches in list order, so the first of two units with the same Id wins. The result points
  // into `Units` and is good only until that vector is changed or destroyed.
  for (const PublisherUnit& unit : Units) {
    if (unit.Id == id) return &unit;
  }
  return nullptr;
}

void Describe(Core::TypeBuilder<PublisherUnit>& type) {
  type.Name("PublisherUnit", "Desktop.Java")
      .Module("Desktop")
      .Field("Id", &PublisherUnit::Id)
      .Field("Kind", &PublisherUnit::Kind)
      .Field("Name", &PublisherUnit::Name)
      .Field("Ecpm", &PublisherUnit::Ecpm)
      .Field("LoadSeconds", &PublisherUnit::LoadSeconds)
      .Field("ShowSeconds", &PublisherUnit::ShowSeconds);
}

// Names Engine::Asset as the base, as the class does; a new member needs its own Field line to be
// part of this description.
void Describe(Core::TypeBuilder<PublisherSettings>& type) {
  type.Name("PublisherSettings", "Desktop.Java")
      .Module("Desktop")
      .Base<Engine::Asset>()
      .Field("ChannelCode", &PublisherSettings::ChannelCode)
      .Field("Parameters", &PublisherSettings::Parameters)
      .Field("Units", &PublisherSettings::Units)
      .Field("RewardAmount", &PublisherSettings::RewardAmount)
      .Field("RewardCurrency", &PublisherSettings::RewardCurrency)
      .Field("FailSeconds", &PublisherSettings::FailSeconds)
      .Field("CachedSeconds", &PublisherSettings::CachedSeconds)
      .Field("CloseAfterSeconds", &PublisherSettings::CloseAfterSeconds);
}

}  // namespace Desktop::Java
