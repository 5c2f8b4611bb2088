#pragma once

// The key material of the helper's encrypted files (the player-data file and the encrypted textures): configuration,
// read from the settings asset "Setting/HelperCipherSetting". The class defaults are the shipped asset's values, so a
// program without the asset reads and writes the same files. Files written under one key pair read back only under
// the same pair.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/entity/setting_base.h"

class HelperCipherSetting : public SettingBase<HelperCipherSetting> {
 public:
  /// 32 ASCII characters: their bytes are the AES-256 key.
  std::string StrKey = "iFbpSB9twyV1IvLj5T1nMhrXjrO20kDY";
  /// The 16 bytes of the fixed initialisation vector, each 0 to 255.
  std::vector<int> Key1 = {66, 210, 167, 33, 29, 108, 4, 50, 143, 106, 21, 108, 3, 217, 58, 136};

  /// The loaded asset, or the class defaults when there is none.
  static const HelperCipherSetting& Current();
  /// Key1 as bytes; InvalidDataError unless it holds 16 values of 0 to 255.
  std::array<uint8_t, 16> Vector() const;

  REFLECT(HelperCipherSetting);
};
