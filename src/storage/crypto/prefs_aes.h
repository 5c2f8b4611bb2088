#pragma once

// Typed values in the engine's preference store with the entry name and the value hidden: the name is the MD5 hex
// of the caller's key, the value the AES cipher (default key asset) of the value's text, as Base64. Text forms:
// integers in decimal, floats and doubles in the invariant general form with 7 and 15 significant digits, flags
// "True" or "False". Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Zyn::Security::PrefsAES {

void SetString(std::string_view key, std::string_view value);
/// `defaultValue` when the entry is missing or holds empty text, without touching the key asset.
std::optional<std::string> GetString(std::string_view key, std::optional<std::string> defaultValue);
void SetInt(std::string_view key, int32_t value);
void SetLong(std::string_view key, int64_t value);
void SetFloat(std::string_view key, float value);
void SetDouble(std::string_view key, double value);
void SetBool(std::string_view key, bool value);
/// The default when there is no text or it does not parse.
int32_t GetInt(std::string_view key, int32_t defaultValue);
int64_t GetLong(std::string_view key, int64_t defaultValue);
float GetFloat(std::string_view key, float defaultValue);
double GetDouble(std::string_view key, double defaultValue);
bool GetBool(std::string_view key, bool defaultValue);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
/// Deletes every entry of the store, also those this class did not write.
void DeleteAll();
void Save();

}  // namespace Zyn::Security::PrefsAES
