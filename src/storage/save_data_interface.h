#pragma once

// The text functions of the file back-ends, replaceable: `Encrypt` turns a module's text into what its file holds
// and `Decrypt` back when SaveData::EncryptSave() holds, and `GetMd5` names the file then. By default RC4Util with
// RC4Key::DefaultKey() and MD5Util::GetMd5.

#include <functional>
#include <string>
#include <string_view>

namespace Zyn::Data::Persistent {

class SaveDataInterface {
 public:
  using TextFunction = std::function<std::string(std::string_view)>;
  static const TextFunction& Encrypt();
  static void SetEncrypt(TextFunction function);
  static const TextFunction& Decrypt();
  static void SetDecrypt(TextFunction function);
  static const TextFunction& GetMd5();
  static void SetGetMd5(TextFunction function);
};

}  // namespace Zyn::Data::Persistent
