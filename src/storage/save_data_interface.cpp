/*
 * Keeps the text functions in one set shared by the whole program; getters return references into
 * it and setters replace its members in place, so a replacement applies from the next call on.
 */
#include "storage/save_data_interface.h"

#include "storage/crypto/md5_util.h"
#include "storage/crypto/rc4_util.h"

namespace Zyn::Data::Persistent {

namespace {

struct Functions {
  SaveDataInterface::TextFunction encrypt = [](std::string_view text) { return Security::RC4Util::Encrypt(text); };
  SaveDataInterface::TextFunction decrypt = [](std::string_view text) { return Security::RC4Util::Decrypt(text); };
  SaveDataInterface::TextFunction getMd5 = [](std::string_view text) { return Security::MD5Util::GetMd5(text); };
};

// Built on the first call, so the defaults are there even when another file's static initialiser
// gets or sets a function.
Functions& Current() {
  static Functions functions;
  return functions;
}

}  // namespace

const SaveDataInterface::TextFunction& SaveDataInterface::Encrypt() { return Current().encrypt; }
// An empty function is stored too; calling it later raises std::bad_function_call.
void SaveDataInterface::SetEncrypt(TextFunction function) { Current().encrypt = std::move(function); }
const SaveDataInterface::TextFunction& SaveDataInterface::Decrypt() { return Current().decrypt; }
void SaveDataInterface::SetDecrypt(TextFunction function) { Current().decrypt = std::move(function); }
const SaveDataInterface::TextFunction& SaveDataInterface::GetMd5() { return Current().getMd5; }
void SaveDataInterface::SetGetMd5(TextFunction function) { Current().getMd5 = std::move(function); }

}  // namespace Zyn::Data::Persistent
