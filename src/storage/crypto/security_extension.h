#pragma once

// Shortcuts from texts to the default-key cipher forms.

#include <string>
#include <string_view>

namespace SecurityExtension {

std::string EncryptAES(std::string_view str);
std::string DecryptAES(std::string_view str);
std::string EncryptDES(std::string_view str);
std::string DecryptDES(std::string_view str);
std::string EncryptRC4(std::string_view str);
std::string DecryptRC4(std::string_view str);
std::string EncryptRSA(std::string_view str);
std::string DecryptRSA(std::string_view str);

}  // namespace SecurityExtension
