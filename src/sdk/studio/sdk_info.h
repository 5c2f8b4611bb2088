#pragma once

// The records sent to the studio SDK, written as JSON by the object mapper: readable public properties, then public
// fields (static ones included), in declaration order, enumerations as numbers.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/type.h"
#include "sdk/studio/sdk_types.h"

namespace Zyn::SDK {

class SDKInfo {
 public:
  virtual ~SDKInfo() = default;
  virtual std::string ToJson();
  std::string ToString() { return ToJson(); }

  REFLECT(SDKInfo);
};

/// One payment request; a new record takes the user and channel of the current back-end.
class SDKPayInfo : public SDKInfo {
 public:
  static inline int ExchangeCoefficient = 10;
  /// The studio's name, as the channel knows it.
  static inline std::string StudioName = "Zyn Studio";

  SDKPayInfo();

  std::string RequestID;
  std::optional<std::string> UserID;
  std::string UserName;
  int UserLevel = 1;
  std::string PartyName;
  std::string ServerID;
  std::string ServerName;
  std::string CompanyName;
  std::string Mark;
  std::string ProductID;
  std::string ProductName;
  std::string ProductDesc;
  SDKPayType PayType = SDKPayType::Unknown;
  int VipLevel = 0;
  /// The price in hundredths of a yuan.
  int Amount = 0;
  int Balance = 0;

  float PriceCNY() const { return static_cast<float>(Amount) / 100; }
  int Currency() const { return ExchangeCoefficient * (Amount / 100); }

  /// Fills an empty ProductDesc with ProductName (it stays filled), then writes the record.
  std::string ToJson() override;

  /// The UTC time as "yyyy-MM-dd-hh-mm-ss-fff-" (12-hour clock, no marker) and a random number from 10000 to 99998.
  static std::string CreateRequestID();

  REFLECT(SDKPayInfo);
};

/// The player report.
class SDKPlayerInfo : public SDKInfo {
 public:
  SDKPlayerInfo();

  std::optional<std::string> UserID;
  std::string UserName;
  int UserLevel = 1;
  int VipLevel = 0;
  int Coin = 0;
  int Diamond = 0;
  std::string PartyName;
  std::string ServerID;
  std::string ServerName;
  int64_t UserCreateTime = 0;
  int64_t LastLoginTime = 0;

  std::string ToJson() override;

  /// A new record, or null when making one fails.
  static std::shared_ptr<SDKPlayerInfo> Get();

  REFLECT(SDKPlayerInfo);
};

}  // namespace Zyn::SDK
