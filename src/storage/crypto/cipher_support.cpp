/*
 * Converts between text and bytes for the ciphers, loads OpenSSL's algorithm providers and turns
 * the library's errors into exceptions.
 */
#include "storage/crypto/cipher_support.h"

#include <openssl/err.h>
#include <openssl/provider.h>

#include "core/errors.h"
#include "core/text/utf.h"

namespace Zyn::Security::Detail {

std::vector<uint8_t> Bytes(std::string_view text) { return std::vector<uint8_t>(text.begin(), text.end()); }

std::string Text(std::span<const uint8_t> bytes) {
  return Core::SanitizeUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::vector<uint8_t> AsciiBytes(std::string_view text) {
  std::vector<uint8_t> bytes;
  // Sanitizing first gives each character exactly one lead byte, so "aé" (61 C3 A9) becomes the
  // two bytes "a?".
  for (const char c : Core::SanitizeUtf8(text)) {
    const auto byte = static_cast<uint8_t>(c);
    if (byte < 0x80) {
      bytes.push_back(byte);
    } else if (byte >= 0xC0) {
      bytes.push_back('?');  // the lead byte of a character; its continuation bytes add nothing
    }
  }
  return bytes;
}

void EnsureProviders() {
  // Loaded once and unloaded at exit, so that nothing of the library is left over.
  struct Providers {
    // Loaded explicitly because OpenSSL stops loading the default provider by itself once another
    // one has been loaded.
    OSSL_PROVIDER* standard = OSSL_PROVIDER_load(nullptr, "default");
    OSSL_PROVIDER* legacy = OSSL_PROVIDER_load(nullptr, "legacy");
    ~Providers() {
      if (legacy) OSSL_PROVIDER_unload(legacy);
      if (standard) OSSL_PROVIDER_unload(standard);
    }
  };
  // A failed load is not reported here; it shows when an algorithm is fetched.
  static const Providers providers;
}

void ThrowLibraryError(std::string_view what) {
  std::string message(what);
  // Takes the oldest queued error; the rest are cleared below so that a later failure does not
  // report them.
  if (const unsigned long code = ERR_get_error()) {
    char reason[256];
    ERR_error_string_n(code, reason, sizeof reason);
    message += " (";
    message += reason;
    message += ")";
  }
  ERR_clear_error();
  throw Core::CryptographicError(message);
}

}  // namespace Zyn::Security::Detail
