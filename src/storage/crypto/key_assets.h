#pragma once

// Key assets: small data assets that hold cipher keys, found by name through SecurityInterface::Load. The default
// asset of each class is the one named by its DEFAULT_KEY; its values are read on first use and cached for the run
// (a later change of the asset or of the loader is not seen). Key material is configuration: content files or
// SecuritySettings, never code.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/object.h"
#include "engine/assets/asset.h"

namespace Zyn::Security {

/// Where key assets come from: a replaceable function from a resource name to an object, null when nothing is found.
/// By default: for the names "AESKey", "DESKey", "RC4Key" and "RSAKey", an asset made from SecuritySettings when
/// those settings are filled; otherwise the engine's resources by path.
class SecurityInterface {
 public:
  using Loader = std::function<Core::Ref<Core::Object>(std::string_view name)>;
  static const Loader& Load();
  static void SetLoad(Loader load);
};

class AESKey : public Engine::Asset {
 public:
  static constexpr std::string_view DEFAULT_KEY = "AESKey";
  std::string key;
  std::string iv;

  /// The fields of the asset named `keyName`; NullReferenceError when no AESKey has that name.
  static std::string Key(std::string_view keyName);
  static std::string IV(std::string_view keyName);
  static const std::string& DefaultKey();
  static const std::string& DefaultIV();
  /// New random key material: a 16-digit hexadecimal key and IV.
  void CreateKey();
  REFLECT(AESKey);
};

class DESKey : public Engine::Asset {
 public:
  static constexpr std::string_view DEFAULT_KEY = "DESKey";
  std::string key;
  std::string iv;

  static std::string Key(std::string_view keyName);
  static std::string IV(std::string_view keyName);
  static const std::string& DefaultKey();
  static const std::string& DefaultIV();
  /// An 8-digit hexadecimal key and IV.
  void CreateKey();
  REFLECT(DESKey);
};

class RC4Key : public Engine::Asset {
 public:
  static constexpr std::string_view DEFAULT_KEY = "RC4Key";
  std::string key;

  static std::string Key(std::string_view keyName);
  static const std::string& DefaultKey();
  /// A 16-digit hexadecimal key.
  void CreateKey();
  REFLECT(RC4Key);
};

class RSAKey : public Engine::Asset {
 public:
  static constexpr std::string_view DEFAULT_KEY = "RSAKey";
  std::string publicKey;
  std::string privateKey;

  static std::string PublicKey(std::string_view keyName);
  static std::string PrivateKey(std::string_view keyName);
  static const std::string& DefaultPublicKey();
  static const std::string& DefaultPrivateKey();
  /// A new 2048-bit key pair as XML key texts.
  void CreateKey();
  REFLECT(RSAKey);
};

}  // namespace Zyn::Security
