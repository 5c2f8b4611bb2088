#pragma once

// The key material of the default key assets. Keys are configuration, never code: the program's configuration fills
// this once at start-up, before the first default-key use. An empty text means that the asset is absent, so that
// its default-key forms fail with NullReferenceError.

#include <string>

namespace Zyn::Security {

struct SecuritySettings {
  std::string aesKey;  // AES-128, -192 or -256: 16, 24 or 32 bytes of UTF-8
  std::string aesIv;   // 16 bytes of UTF-8
  std::string desKey;  // 8 ASCII characters
  std::string desIv;   // 8 ASCII characters
  std::string rc4Key;
  std::string rsaPublicKey;   // XML key text without private parts
  std::string rsaPrivateKey;  // XML key text with them

  /// The process's settings; main thread only.
  static SecuritySettings& Current();
};

}  // namespace Zyn::Security
