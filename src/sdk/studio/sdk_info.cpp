/*
 * Builds the payment and player records and turns them into JSON. A new record takes the user id
 * and channel from SDKManager::Instance, which makes and starts the back-end if there is none; the
 * values are copies, so later changes there do not reach the record. The Describe functions name
 * the members for the object mapper, so a change to those names or their order changes the JSON as
 * well.
 */
#include "sdk/studio/sdk_info.h"

#include <exception>

#include "core/time/date_time.h"
#include "core/type_builder.h"
#include "sdk/studio/sdk_base.h"
#include "sdk/studio/sdk_manager.h"
#include "storage/json/json_mapper.h"
#include "util/rand_util.h"
#include "util/time_util.h"

namespace Zyn::SDK {

std::string SDKInfo::ToJson() { return Data::Json::JsonMapper::ToJson(*this); }

SDKPayInfo::SDKPayInfo() : RequestID(CreateRequestID()), CompanyName(StudioName) {
  SDKBase& backEnd = SDKManager::Instance();
  // This copies the field and does not call GetUserID, so the record has no user id until the
  // field is filled. With the base back-end, ServerID becomes "0" and ServerName "Default".
  UserID = backEnd.UserID;
  ServerID = std::to_string(backEnd.GetChannelID());
  ServerName = backEnd.GetChannelName();
}

std::string SDKPayInfo::ToJson() {
  if (ProductDesc.empty()) ProductDesc = ProductName;
  return Data::Json::JsonMapper::ToJson(*this);
}

std::string SDKPayInfo::CreateRequestID() {
  // At 15:04:05.678 UTC the time part reads "03-04-05-678-", and a draw of 48213 completes the id.
  // The random digits make it unlikely that two requests of the same millisecond share one.
  return Core::DateTime::UtcNow().ToString("yyyy-MM-dd-hh-mm-ss-fff-") +
         std::to_string(Util::RandUtil::RandInt(10000, 99999));
}

SDKPlayerInfo::SDKPlayerInfo() : LastLoginTime(Util::TimeUtil::TimeStamp()) {
  SDKBase& backEnd = SDKManager::Instance();
  UserID = backEnd.UserID;
  ServerID = std::to_string(backEnd.GetChannelID());
  ServerName = backEnd.GetChannelName();
}

// Not redundant beside the base's version: here the mapper is handed an SDKPlayerInfo, there an
// SDKInfo, whose description lists no fields.
std::string SDKPlayerInfo::ToJson() { return Data::Json::JsonMapper::ToJson(*this); }

std::shared_ptr<SDKPlayerInfo> SDKPlayerInfo::Get() {
  try {
    // The constructor reaches for the back-end and may have to start it. A failure on the way
    // becomes null, for which the Android PushPlayerInfo sends nothing.
    return std::make_shared<SDKPlayerInfo>();
  } catch (const std::exception&) {
    return nullptr;
  }
}

void Describe(Core::TypeBuilder<SDKInfo>& type) { type.Name("SDKInfo").Module("Game"); }

void Describe(Core::TypeBuilder<SDKPayInfo>& type) {
  // The two properties are computed from Amount. With 1250 and the coefficient 10, PriceCNY is
  // 12.5 but Currency is 120, because the whole-number division gives 12 before the
  // multiplication.
  type.Name("SDKPayInfo")
      .Module("Game")
      .Base<SDKInfo>()
      .Property("PriceCNY", &SDKPayInfo::PriceCNY)
      .Property("Currency", &SDKPayInfo::Currency)
      .StaticField("ExchangeCoefficient", &SDKPayInfo::ExchangeCoefficient)
      .Field("RequestID", &SDKPayInfo::RequestID)
      .Field("UserID", &SDKPayInfo::UserID)
      .Field("UserName", &SDKPayInfo::UserName)
      .Field("UserLevel", &SDKPayInfo::UserLevel)
      .Field("PartyName", &SDKPayInfo::PartyName)
      .Field("ServerID", &SDKPayInfo::ServerID)
      .Field("ServerName", &SDKPayInfo::ServerName)
      .Field("CompanyName", &SDKPayInfo::CompanyName)
      .Field("Mark", &SDKPayInfo::Mark)
      .Field("ProductID", &SDKPayInfo::ProductID)
      .Field("ProductName", &SDKPayInfo::ProductName)
      .Field("ProductDesc", &SDKPayInfo::ProductDesc)
      .Field("PayType", &SDKPayInfo::PayType)
      .Field("VipLevel", &SDKPayInfo::VipLevel)
      .Field("Amount", &SDKPayInfo::Amount)
      .Field("Balance", &SDKPayInfo::Balance);
}

void Describe(Core::TypeBuilder<SDKPlayerInfo>& type) {
  type.Name("SDKPlayerInfo")
      .Module("Game")
      .Base<SDKInfo>()
      .Field("UserID", &SDKPlayerInfo::UserID)
      .Field("UserName", &SDKPlayerInfo::UserName)
      .Field("UserLevel", &SDKPlayerInfo::UserLevel)
      .Field("VipLevel", &SDKPlayerInfo::VipLevel)
      .Field("Coin", &SDKPlayerInfo::Coin)
      .Field("Diamond", &SDKPlayerInfo::Diamond)
      .Field("PartyName", &SDKPlayerInfo::PartyName)
      .Field("ServerID", &SDKPlayerInfo::ServerID)
      .Field("ServerName", &SDKPlayerInfo::ServerName)
      .Field("UserCreateTime", &SDKPlayerInfo::UserCreateTime)
      .Field("LastLoginTime", &SDKPlayerInfo::LastLoginTime);
}

}  // namespace Zyn::SDK
