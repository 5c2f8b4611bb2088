/*
 * Turns typed values into text, encrypts the text and files it in the preference store under a
 * hash of the caller's key. The typed setters end in SetString and the typed getters start from
 * GetString, so value encryption sits in those two alone. An entry can be read back only while the
 * default key and IV match the ones it was written with. Nothing is cached here: each read hashes
 * the key, looks up the entry and decrypts it again.
 */
#include "storage/crypto/prefs_aes.h"

#include "core/text/number_format.h"
#include "core/text/number_text.h"
#include "engine/system/preferences.h"
#include "storage/crypto/aes_util.h"
#include "storage/crypto/key_assets.h"
#include "storage/crypto/md5_util.h"

namespace Zyn::Security::PrefsAES {

using Engine::Preferences;

void SetString(std::string_view key, std::string_view value) {
  const std::string name = MD5Util::GetMd5(key);
  Preferences::SetString(name, AESUtil::Encrypt(value, AESKey::DefaultKey(), AESKey::DefaultIV()));
}

std::optional<std::string> GetString(std::string_view key, std::optional<std::string> defaultValue) {
  const std::string stored = Preferences::GetString(MD5Util::GetMd5(key));
  if (stored.empty()) return defaultValue;
  return AESUtil::Decrypt(stored, AESKey::DefaultKey(), AESKey::DefaultIV());
}

void SetInt(std::string_view key, int32_t value) {
  // GetInt parses with the number format current at reading time, so that format must still accept
  // what the current one produces here, the minus sign above all.
  SetString(key, Core::FormatInteger(value, {}, Core::NumberFormat::Current()));
}
void SetLong(std::string_view key, int64_t value) {
  SetString(key, Core::FormatInteger(value, {}, Core::NumberFormat::Current()));
}
void SetFloat(std::string_view key, float value) { SetString(key, Core::FloatToString(value)); }
void SetDouble(std::string_view key, double value) { SetString(key, Core::DoubleToString(value)); }
void SetBool(std::string_view key, bool value) { SetString(key, Core::BoolToString(value)); }

int32_t GetInt(std::string_view key, int32_t defaultValue) {
  // Passing nullopt as the default keeps a missing entry apart from stored text; text such as
  // "abc", which is no integer, ends in defaultValue as well.
  const std::optional<std::string> text = GetString(key, std::nullopt);
  if (!text) return defaultValue;
  return Core::TryParseInt<int32_t>(*text, Core::NumberStyles::Integer, Core::NumberFormat::Current())
      .value_or(defaultValue);
}
int64_t GetLong(std::string_view key, int64_t defaultValue) {
  const std::optional<std::string> text = GetString(key, std::nullopt);
  if (!text) return defaultValue;
  return Core::TryParseInt<int64_t>(*text, Core::NumberStyles::Integer, Core::NumberFormat::Current())
      .value_or(defaultValue);
}
float GetFloat(std::string_view key, float defaultValue) {
  const std::optional<std::string> text = GetString(key, std::nullopt);
  return text ? Core::TryParseFloat(*text).value_or(defaultValue) : defaultValue;
}
double GetDouble(std::string_view key, double defaultValue) {
  const std::optional<std::string> text = GetString(key, std::nullopt);
  return text ? Core::TryParseDouble(*text).value_or(defaultValue) : defaultValue;
}
bool GetBool(std::string_view key, bool defaultValue) {
  const std::optional<std::string> text = GetString(key, std::nullopt);
  return text ? Core::TryParseBool(*text).value_or(defaultValue) : defaultValue;
}

// The lookup goes by the hashed name, so an entry stored directly under its plain name is not
// found.
bool HasKey(std::string_view key) { return Preferences::HasKey(MD5Util::GetMd5(key)); }
void DeleteKey(std::string_view key) { Preferences::DeleteKey(MD5Util::GetMd5(key)); }
void DeleteAll() { Preferences::DeleteAll(); }
void Save() { Preferences::Save(); }

}  // namespace Zyn::Security::PrefsAES
