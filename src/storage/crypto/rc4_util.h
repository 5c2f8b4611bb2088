#pragma once

// An RC4-style stream transform over 16-bit characters, its own variant: the key schedule runs over the key's UTF-16
// units, j carries on from the schedule into the output, and the first output position uses i = 0. Only the low 8
// bits of each unit change, so valid UTF-16 stays valid (a surrogate stays a surrogate of its half), and applying it
// twice with one key gives the input back: Encrypt and Decrypt are the same operation. An empty key raises
// ArgumentError. Each call works on its own buffer.

#include <string>
#include <string_view>

namespace Zyn::Security::RC4Util {

std::u16string RC4Encode(std::u16string_view input, std::u16string_view key);
/// The transform of the text's UTF-16 units, back as UTF-8.
std::string Encrypt(std::string_view data, std::string_view key);
std::string Decrypt(std::string_view data, std::string_view key);
/// With RC4Key::DefaultKey().
std::string Encrypt(std::string_view str);
std::string Decrypt(std::string_view str);

}  // namespace Zyn::Security::RC4Util
