#pragma once

// The day whose foreground time is being counted and its running total, kept in the raw preference "PlatformPrefs"
// as the compact JSON {"OnlineDate":<Unix seconds>,"OnlineTime":<seconds>}. A stored text that is not such JSON reads
// as an empty object. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "storage/json/j_object.h"

class PlatformPrefs {
 public:
  static constexpr const char* PrefKey = "PlatformPrefs";

  /// Publishes itself as Instance.
  PlatformPrefs();
  ~PlatformPrefs();
  PlatformPrefs(const PlatformPrefs&) = delete;
  PlatformPrefs& operator=(const PlatformPrefs&) = delete;
  /// The last made, or null.
  static PlatformPrefs* Instance;

  /// Read().
  void Init();
  /// Loads and deserialises the preference; an absent one reads as empty.
  void Read();
  /// "OnlineDate": an integer is taken, another kind of value leaves the date as it was, none gives now.
  /// "OnlineTime": taken as a 32-bit integer when present, else 0.
  void Deserialize(const Zyn::Data::Json::JObject& data);
  std::shared_ptr<Zyn::Data::Json::JObject> Serialize() const;
  /// Writes the stored form and flushes the preference store to the disk.
  void Save();
  /// The day restarts now with no seconds (in memory).
  void ResetData();

  /// Unix seconds (UTC) of a moment on the day being counted.
  int64_t nOnlineDate = 0;
  /// Seconds counted so far for that day.
  int32_t nOnlineTime = 0;
};
