/*
 * Chooses between the loaded cipher settings and the built-in defaults, and turns the configured
 * integers into the bytes the cipher takes.
 */
#include "ui/helpers/helper_cipher_setting.h"

#include "core/type_builder.h"

const HelperCipherSetting& HelperCipherSetting::Current() {
  try {
    return Ins();
  } catch (const Core::InvalidOperationError&) {
    // Being static, the defaults outlive the call, so the returned reference stays valid.
    static const HelperCipherSetting defaults;
    return defaults;
  }
}

std::array<uint8_t, 16> HelperCipherSetting::Vector() const {
  if (Key1.size() != 16) throw Core::InvalidDataError("the cipher's initialisation vector must hold 16 bytes");
  std::array<uint8_t, 16> bytes{};
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Checked before the cast, which would wrap 256 to 0.
    if (Key1[i] < 0 || Key1[i] > 255)
      throw Core::InvalidDataError("a byte of the initialisation vector is out of range");
    bytes[i] = static_cast<uint8_t>(Key1[i]);
  }
  return bytes;
}

void Describe(Core::TypeBuilder<HelperCipherSetting>& type) {
  type.Name("HelperCipherSetting")
      .Module("Game")
      .Base<Engine::Asset>()
      .Field("StrKey", &HelperCipherSetting::StrKey)
      .Field("Key1", &HelperCipherSetting::Key1);
}
