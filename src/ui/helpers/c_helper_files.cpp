// CHelper's files in the data folder: the encrypted player-data file and textures, the cipher, the digest, the error
// log, and the look-ups in JSON documents.
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/errors.h"
#include "engine/system/data_folder.h"
#include "engine/system/environment.h"
#include "engine/system/log.h"
#include "storage/crypto/aes_util.h"
#include "storage/crypto/md5_util.h"
#include "ui/helpers/c_helper.h"
#include "ui/helpers/helper_cipher_setting.h"

namespace {

namespace Json = Zyn::Data::Json;

constexpr const char* PlayerDataFile = "kk.aka";

// A name from outside stays below the data folder: relative, without a ".." part, without NUL.
void RequireInside(const std::string& name) {
  // A C string ends at its first NUL, so a name that holds one could open another file than the
  // one checked below.
  if (name.find('\0') != std::string::npos) throw Core::ArgumentError("a file name holds NUL", "suffix");
  std::string normal = name;
  // Backslashes are folded in a copy, so one split handles both separators; the error messages
  // still quote the name as it was given.
  for (char& c : normal) {
    if (c == '\\') c = '/';
  }
  if (!normal.empty() && normal.front() == '/')
    throw Core::ArgumentError("the file name is absolute: " + name, "suffix");
  // A drive prefix such as "C:x" has no leading slash and would pass the test above.
  if (normal.size() > 1 && normal[1] == ':')
    throw Core::ArgumentError("the file name names a drive: " + name, "suffix");
  size_t start = 0;
  for (;;) {
    const size_t end = normal.find('/', start);
    // Whole parts are compared: "a/../b" throws, while "a..b" is an ordinary name. An empty name
    // has one empty part and passes, so callers that cannot use it must turn it away themselves.
    if (normal.substr(start, end == std::string::npos ? std::string::npos : end - start) == "..") {
      throw Core::ArgumentError("the file name leaves the data folder: " + name, "suffix");
    }
    if (end == std::string::npos) return;
    start = end + 1;
  }
}

std::vector<uint8_t> Utf8(std::string_view text) { return {text.begin(), text.end()}; }

std::vector<uint8_t> KeyBytes(const std::string& strKey) { return Utf8(strKey); }

// The number member "ID" compared by value, the text one by text; elements that are no objects never match.
Json::JTokenPtr FirstWithId(const std::shared_ptr<Json::JArray>& config,
                            const std::function<bool(const Json::JToken&)>& matches) {
  if (!config) return nullptr;
  for (int i = 0; i < config->Count(); ++i) {
    const Json::JTokenPtr element = (*config)[i];
    if (!element || !element->IsObject()) continue;
    // The search stops at the first match, so among elements with the same ID the earliest in the
    // array wins.
    if (matches(*(*element)["ID"])) return element;
  }
  return nullptr;
}

}  // namespace

// ---- Paths

std::string CHelper::GetPersistentDataPath() {
  const std::string path = Engine::DataFolder::Path();
  return Engine::Environment::IsEditor() ? "file:///" + path : path;
}

std::string CHelper::GetPlayerDataPath() { return GetPlayerDataPath(PlayerDataFile); }

std::string CHelper::GetPlayerDataPath(const std::string& suffix) {
  // Texture paths come through here too, so names for reading, writing and deleting are all
  // checked before they are joined to the folder.
  RequireInside(suffix);
  const std::string folder = IsInWindowsEditor() ? Engine::DataFolder::Path() : GetPersistentDataPath();
  return folder + "/" + suffix;
}

std::string CHelper::GetTextureDataPath(const std::string& suffix, bool AESE) {
  // The extension keeps both forms apart: "coin" is "coin.akb" encrypted and "coin.png" plain.
  // Reading or deleting therefore needs the same AESE value that was used to store.
  return GetPlayerDataPath(suffix + (AESE ? ".akb" : ".png"));
}

// ---- Player data

void CHelper::StoreJsonStr(const std::string& str) { WriteFile(GetPlayerDataPath(), AESEncrypt(str, sStrKey())); }

// Reads, decrypts, strips the padding and parses. A missing file, a failed decryption, bad padding
// and bad JSON all give an empty object; null comes back only when the stored text itself was
// empty, so callers must expect both.
std::shared_ptr<Json::JObject> CHelper::ReadJson() const {
  const std::optional<std::vector<uint8_t>> stored = ReadFile(GetPlayerDataPath());
  if (!stored) return std::make_shared<Json::JObject>();
  std::optional<std::vector<uint8_t>> plain = AESDecrypt(*stored, sStrKey());
  if (plain) plain = StripPadding(std::move(*plain));
  if (!plain) return std::make_shared<Json::JObject>();
  // An empty text is stored as one block of 15 zeros and the count 15, which StripPadding turns
  // back into no bytes.
  if (plain->empty()) return nullptr;
  try {
    std::shared_ptr<Json::JObject> parsed =
        Json::JObject::Parse(std::string_view(reinterpret_cast<const char*>(plain->data()), plain->size()));
    return parsed ? parsed : std::make_shared<Json::JObject>();
  } catch (const std::exception& error) {
    Engine::Log::Warning(std::string("the player data does not read as JSON: ") + error.what());
    return std::make_shared<Json::JObject>();
  }
}

// ---- Textures

void CHelper::StoreTextureData(const std::string& pngName, const std::vector<uint8_t>& bytes, bool AESE) {
  const std::string path = GetTextureDataPath(pngName, AESE);
  // The encryption runs before WriteFile is entered, so when it throws, the file on disk is left
  // as it was.
  WriteFile(path, AESE ? AESEncrypt(bytes, sStrKey()) : bytes);
}

std::shared_ptr<Engine::Texture> CHelper::ReadTextureData(const std::string& pngName, bool AESE, int w, int h) {
  // An empty name would pass the path check and mean a file called just ".akb" or ".png".
  if (pngName.empty()) return nullptr;
  std::optional<std::vector<uint8_t>> bytes = ReadFile(GetTextureDataPath(pngName, AESE));
  if (bytes && AESE) {
    bytes = AESDecrypt(*bytes, sStrKey());
    // Bad padding empties the optional, so it ends in the same null as a missing file or a failed
    // decryption.
    if (bytes) bytes = StripPadding(std::move(*bytes));
  }
  if (!bytes) return nullptr;
  try {
    return ByteToTex2d(*bytes, w, h);
  } catch (const std::exception& error) {
    Engine::Log::Warning("the texture " + pngName + " does not decode: " + error.what());
    return nullptr;
  }
}

void CHelper::DeleteTextureData(const std::string& pngName, bool AESE) {
  if (pngName.empty()) return;
  DeleteFile(GetTextureDataPath(pngName, AESE));
}

// ---- Cipher

std::string CHelper::sStrKey() { return HelperCipherSetting::Current().StrKey; }

// Throws when the configured vector is not valid, and AESEncrypt lets that through to its caller.
std::array<uint8_t, 16> CHelper::_key1() { return HelperCipherSetting::Current().Vector(); }

std::vector<uint8_t> CHelper::AESEncrypt(const std::string& plainText, const std::string& strKey) {
  return AESEncrypt(Utf8(plainText), strKey);
}

// Appends k zeros and then one byte holding k, so that the length becomes a multiple of 16. 5
// bytes get 10 zeros and the count, 16 in all; 15 bytes get only the count 0; 16 bytes get 15
// zeros and the count, 32 in all. StripPadding undoes exactly this layout, so the two must change
// together.
std::vector<uint8_t> CHelper::AESEncrypt(const std::vector<uint8_t>& input, const std::string& strKey) {
  const size_t k = (16 - (input.size() + 1) % 16) % 16;
  std::vector<uint8_t> buffer = input;
  buffer.resize(input.size() + k, 0);
  buffer.push_back(static_cast<uint8_t>(k));
  const std::array<uint8_t, 16> iv = _key1();
  return Zyn::Security::AESUtil::EncryptBlocks(buffer, KeyBytes(strKey), iv);
}

// The result still carries the padding; callers pass it through StripPadding. Exceptions become an
// empty optional, so a damaged file reads like a missing one.
std::optional<std::vector<uint8_t>> CHelper::AESDecrypt(const std::vector<uint8_t>& cipherText,
                                                        const std::string& strKey) {
  try {
    const std::array<uint8_t, 16> iv = _key1();
    return Zyn::Security::AESUtil::DecryptBlocks(cipherText, KeyBytes(strKey), iv);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<std::vector<uint8_t>> CHelper::StripPadding(std::vector<uint8_t> plain) {
  if (plain.empty()) return std::nullopt;
  const size_t k = plain.back();
  // AESEncrypt writes counts of 0 to 15, and the zeros and the count byte must both fit in the
  // data.
  if (k > 15 || k + 1 > plain.size()) return std::nullopt;
  // With 16 bytes and a last byte of 10, the bytes at 5 to 14 must be zero and the first 5 remain.
  // Zeros that end the data itself are kept, because the count says how many were added.
  for (size_t i = plain.size() - 1 - k; i < plain.size() - 1; ++i) {
    if (plain[i] != 0) return std::nullopt;
  }
  plain.resize(plain.size() - 1 - k);
  return plain;
}

// ---- Digest and error log

std::string CHelper::MD5File(const std::string& file) const {
  try {
    return Zyn::Security::MD5Util::GetMd5FormFile(file);
  } catch (const std::exception& error) {
    // Callers get one error type whatever went wrong, with the cause kept in its text.
    throw Core::Error(std::string("md5file() fail,error:") + error.what());
  }
}

void CHelper::WriteAndroidLog(const std::string& message) const {
  // Appending keeps earlier messages, and binary mode keeps the line end a single byte on Windows
  // too.
  std::ofstream out(GetPersistentDataPath() + "/error.txt", std::ios::binary | std::ios::app);
  if (out) out << message << "\n";
}

// ---- JSON look-ups

Json::JTokenPtr CHelper::GetConfigDataFromID(int id, const std::shared_ptr<Json::JArray>& config) const {
  return FirstWithId(config, [id](const Json::JToken& member) {
    // An int fits a double exactly, so 5 and 5.0 both match the id 5, but the text "5" does not.
    return member.IsNumber() && member.AsDouble() == static_cast<double>(id);
  });
}

Json::JTokenPtr CHelper::GetDataByID(const std::shared_ptr<Json::JArray>& config, const std::string& id) const {
  return FirstWithId(
      config, [&id](const Json::JToken& member) { return member.IsString() && member.AsString().value_or("") == id; });
}

std::shared_ptr<Json::JObject> CHelper::AddJsonValue(std::shared_ptr<Json::JObject> json, const std::string& prop,
                                                     const Json::JTokenPtr& val) const {
  // A null object is replaced by a new one, so the caller must go on with the returned pointer.
  if (!json) json = std::make_shared<Json::JObject>();
  if (val) {
    json->Set(prop, val);
  } else {
    // A null value removes the property instead of storing a null.
    json->Remove(prop);
  }
  return json;
}

Json::JTokenPtr CHelper::GetJsonValue(const std::shared_ptr<Json::JObject>& json, const std::string& prop,
                                      const Json::JTokenPtr& defaultValue) const {
  if (!json) return defaultValue;
  const auto found = json->Dict.Find(prop);
  // A property that is present is returned as it stands; the default covers only a null object or
  // an absent name.
  return found ? *found : defaultValue;
}
