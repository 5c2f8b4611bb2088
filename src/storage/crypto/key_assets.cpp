/*
 * Finds cipher keys by asset name and hands out their fields as strings. A request goes through
 * Lookup to the current loader, by default FromSettings, which answers from SecuritySettings or
 * else from the engine's resources. The default getters put a cache in front of that path, while
 * the getters that take a name run the loader on each call. The Describe functions register the
 * four asset classes for reflection, which the resource path depends on.
 */
#include "storage/crypto/key_assets.h"

#include <vector>

#include "core/errors.h"
#include "core/type_builder.h"
#include "engine/assets/resources.h"
#include "storage/crypto/rsa_util.h"
#include "storage/crypto/security_settings.h"
#include "storage/crypto/security_util.h"

namespace Zyn::Security {

namespace {

// The static list exists once per asset class, as each instantiation has its own. The returned Ref
// is built from the raw pointer, so the list is what holds the shared ownership.
template <class Asset>
Core::Ref<Core::Object> Keep(std::shared_ptr<Asset> asset) {
  // Assets made from the settings live for the run, as loaded resources do.
  static std::vector<std::shared_ptr<Engine::Asset>> kept;
  // Entries are never removed: each lookup that the settings answer adds another asset.
  kept.push_back(asset);
  return Core::Ref<Core::Object>(asset.get());
}

// Each of the four default names is answered from the settings only if they are filled; any other
// name goes straight to the resources.
Core::Ref<Core::Object> FromSettings(std::string_view name) {
  const SecuritySettings& settings = SecuritySettings::Current();
  // One filled value is enough. With only `aesKey` set, the asset gets an empty IV and the
  // resources are not asked; with both empty, the name falls through to them.
  if (name == AESKey::DEFAULT_KEY && !(settings.aesKey.empty() && settings.aesIv.empty())) {
    auto asset = std::make_shared<AESKey>();
    asset->key = settings.aesKey;
    asset->iv = settings.aesIv;
    return Keep(asset);
  }
  if (name == DESKey::DEFAULT_KEY && !(settings.desKey.empty() && settings.desIv.empty())) {
    auto asset = std::make_shared<DESKey>();
    asset->key = settings.desKey;
    asset->iv = settings.desIv;
    return Keep(asset);
  }
  if (name == RC4Key::DEFAULT_KEY && !settings.rc4Key.empty()) {
    auto asset = std::make_shared<RC4Key>();
    asset->key = settings.rc4Key;
    return Keep(asset);
  }
  // A public key alone suffices; the private key of the asset is then empty.
  if (name == RSAKey::DEFAULT_KEY && !(settings.rsaPublicKey.empty() && settings.rsaPrivateKey.empty())) {
    auto asset = std::make_shared<RSAKey>();
    asset->publicKey = settings.rsaPublicKey;
    asset->privateKey = settings.rsaPrivateKey;
    return Keep(asset);
  }
  // The content loader finds the key classes by name only once they are described.
  (void)Core::Type::Of<AESKey>();
  (void)Core::Type::Of<DESKey>();
  (void)Core::Type::Of<RC4Key>();
  (void)Core::Type::Of<RSAKey>();
  // Asks for the common base class, so one call serves every kind of key; Lookup checks the actual
  // class.
  return Core::Ref<Core::Object>(Engine::Resources::Load(name, Core::Type::Of<Engine::Asset>()).Get());
}

// Built on first use, so it is ready even for a call made during start-up. Load and SetLoad share
// this one object.
SecurityInterface::Loader& CurrentLoader() {
  static SecurityInterface::Loader load = &FromSettings;
  return load;
}

// `field` is a pointer to member, which lets one body serve all key classes. The value is returned
// as a copy and does not depend on the asset's lifetime.
template <class Asset, class Field>
std::string Lookup(std::string_view keyName, Field field) {
  const SecurityInterface::Loader& load = SecurityInterface::Load();
  // SetLoad accepts an empty function; this turns it into the same error as a missing asset
  // instead of std::bad_function_call.
  if (!load) Core::ThrowNullReference();
  const Core::Ref<Core::Object> found = load(keyName);
  // Gives null both when nothing was found and when the asset is of another class, such as a
  // DESKey asked for as an AESKey, so the next check covers both.
  const auto* asset = dynamic_cast<const Asset*>(found.Get());
  if (!asset) Core::ThrowNullReference();
  return asset->*field;
}

// Fills an empty cache from the default asset; the cache is written only after a lookup that succeeded.
template <class Asset, class Field>
const std::string& Cached(std::string& cache, Field field) {
  // Empty means not loaded yet, so a field that is empty in the asset is looked up again on every
  // call.
  if (cache.empty()) cache = Lookup<Asset>(Asset::DEFAULT_KEY, field);
  return cache;
}

}  // namespace

// The strings are the registered names; renaming a C++ member does not change them.
void Describe(Core::TypeBuilder<AESKey>& type) {
  type.Name("AESKey", "Zyn.Security")
      .Module("Zyn")
      .Base<Engine::Asset>()
      .Field("key", &AESKey::key)
      .Field("iv", &AESKey::iv);
}
void Describe(Core::TypeBuilder<DESKey>& type) {
  type.Name("DESKey", "Zyn.Security")
      .Module("Zyn")
      .Base<Engine::Asset>()
      .Field("key", &DESKey::key)
      .Field("iv", &DESKey::iv);
}
void Describe(Core::TypeBuilder<RC4Key>& type) {
  type.Name("RC4Key", "Zyn.Security").Module("Zyn").Base<Engine::Asset>().Field("key", &RC4Key::key);
}
void Describe(Core::TypeBuilder<RSAKey>& type) {
  type.Name("RSAKey", "Zyn.Security")
      .Module("Zyn")
      .Base<Engine::Asset>()
      .Field("publicKey", &RSAKey::publicKey)
      .Field("privateKey", &RSAKey::privateKey);
}

const SecurityInterface::Loader& SecurityInterface::Load() { return CurrentLoader(); }
// Replaces the loader for all key classes at once, and a reference obtained earlier from Load sees
// the new one.
void SecurityInterface::SetLoad(SecurityInterface::Loader load) { CurrentLoader() = std::move(load); }

std::string AESKey::Key(std::string_view keyName) { return Lookup<AESKey>(keyName, &AESKey::key); }
std::string AESKey::IV(std::string_view keyName) { return Lookup<AESKey>(keyName, &AESKey::iv); }
const std::string& AESKey::DefaultKey() {
  // Key and IV have separate caches, each filled by its own lookup at its own first use.
  static std::string cache;
  return Cached<AESKey>(cache, &AESKey::key);
}
const std::string& AESKey::DefaultIV() {
  static std::string cache;
  return Cached<AESKey>(cache, &AESKey::iv);
}
// Sixteen hexadecimal digits are 16 bytes of text, which AESUtil takes as an AES-128 key and a
// full IV. Only this object changes; a cached default stays as it is.
void AESKey::CreateKey() {
  key = SecurityUtil::RandHexString(16);
  iv = SecurityUtil::RandHexString(16);
}

std::string DESKey::Key(std::string_view keyName) { return Lookup<DESKey>(keyName, &DESKey::key); }
std::string DESKey::IV(std::string_view keyName) { return Lookup<DESKey>(keyName, &DESKey::iv); }
const std::string& DESKey::DefaultKey() {
  static std::string cache;
  return Cached<DESKey>(cache, &DESKey::key);
}
const std::string& DESKey::DefaultIV() {
  static std::string cache;
  return Cached<DESKey>(cache, &DESKey::iv);
}
// Eight digits are the 8 bytes DESUtil demands. The codes of hexadecimal digits, 0x30 to 0x66,
// match no byte of its weak keys, so the result is never refused as weak.
void DESKey::CreateKey() {
  key = SecurityUtil::RandHexString(8);
  iv = SecurityUtil::RandHexString(8);
}

std::string RC4Key::Key(std::string_view keyName) { return Lookup<RC4Key>(keyName, &RC4Key::key); }
const std::string& RC4Key::DefaultKey() {
  static std::string cache;
  return Cached<RC4Key>(cache, &RC4Key::key);
}
void RC4Key::CreateKey() { key = SecurityUtil::RandHexString(16); }

std::string RSAKey::PublicKey(std::string_view keyName) { return Lookup<RSAKey>(keyName, &RSAKey::publicKey); }
std::string RSAKey::PrivateKey(std::string_view keyName) { return Lookup<RSAKey>(keyName, &RSAKey::privateKey); }
const std::string& RSAKey::DefaultPublicKey() {
  static std::string cache;
  return Cached<RSAKey>(cache, &RSAKey::publicKey);
}
const std::string& RSAKey::DefaultPrivateKey() {
  static std::string cache;
  return Cached<RSAKey>(cache, &RSAKey::privateKey);
}
// Both halves come from one pair and must be replaced together, or they no longer match.
void RSAKey::CreateKey() {
  const RSAUtil::KeyPair pair = RSAUtil::CreateKeyPair(2048);
  publicKey = pair.publicKey;
  privateKey = pair.privateKey;
}

}  // namespace Zyn::Security
