#pragma once

// The constants of the game-server report.

#include <string>

class ServerDef {
 public:
  /// The server's base address, read once from GameServerSettings (empty when the asset or its value is missing).
  static const std::string& ServerAddress();
  /// Sets the address for the rest of the run, in place of the settings'.
  static void SetServerAddress(std::string address);

  static constexpr const char* UrlSendKeyEvent = "/pagora_v3/vortel_general/brisk_mender/set_ringtone_event";
  static constexpr const char* TokenKey = "_token";
  static constexpr const char* KeyActionGameLevel = "game_level";
  static constexpr int ResultCodeOK = 2000;
  /// Seconds.
  static constexpr int TimeOut = 15;
};
