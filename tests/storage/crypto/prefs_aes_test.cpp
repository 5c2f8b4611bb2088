/*
 * Checks that encrypted preferences hide both names and values in the ordinary store and return
 * what was written. Names are stored as their MD5 digest and values as AES text, so the tests look
 * past PrefsAES into Preferences to see what is really kept. Key and IV come from the current
 * SecuritySettings, which must be filled before the first write.
 */
#include "storage/crypto/prefs_aes.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "engine/system/preferences.h"
#include "storage/crypto/aes_util.h"
#include "storage/crypto/md5_util.h"
#include "storage/crypto/security_settings.h"
#include "support/engine_fixture.h"

namespace Zyn::Security {
namespace {

using Engine::Preferences;

constexpr const char* Key = "0123456789abcdef";
constexpr const char* Iv = "fedcba9876543210";

TEST(PrefsAES, MissingEntriesNeedNoKey) {
  Testing::TestEngine engine;
  // A missing entry returns its default before anything needs decrypting, so reads work without a
  // key; the write below does not.
  EXPECT_EQ(PrefsAES::GetInt("never", 7), 7);
  EXPECT_EQ(PrefsAES::GetString("never", "d"), "d");
  EXPECT_FALSE(PrefsAES::HasKey("never"));
  EXPECT_THROW(PrefsAES::SetInt("k", 1), Core::NullReferenceError);
}

TEST(PrefsAES, HidesNamesAndValues) {
  Testing::TestEngine engine;
  SecuritySettings::Current().aesKey = Key;
  SecuritySettings::Current().aesIv = Iv;
  // A plain entry made outside PrefsAES, kept to show at the end that DeleteAll() clears the whole
  // store.
  Preferences::SetString("Sweep Isle.Coin", "5");

  PrefsAES::SetString("k", "secret");
  const std::string name = MD5Util::GetMd5("k");
  EXPECT_TRUE(PrefsAES::HasKey("k"));
  EXPECT_FALSE(Preferences::HasKey("k"));
  EXPECT_EQ(Preferences::GetString(name), AESUtil::Encrypt(std::string_view("secret"), Key, Iv));
  EXPECT_EQ(PrefsAES::GetString("k", std::nullopt), "secret");
  PrefsAES::DeleteKey("k");
  EXPECT_FALSE(Preferences::HasKey(name));

  // Decrypts an entry by hand to show the text form in which a number was saved.
  auto stored = [&](const char* key) {
    return AESUtil::Decrypt(std::string_view(Preferences::GetString(MD5Util::GetMd5(key))), Key, Iv);
  };
  PrefsAES::SetFloat("f", 10'000'000.0f);
  EXPECT_EQ(stored("f"), "1E+07");
  EXPECT_EQ(PrefsAES::GetFloat("f", 0), 10'000'000.0f);
  PrefsAES::SetFloat("tenth", 0.1f);
  EXPECT_EQ(PrefsAES::GetFloat("tenth", 0), 0.1f);
  PrefsAES::SetDouble("d", 0.1 + 0.2);
  // The sum is 0.30000000000000004, but the saved text carries fewer digits, so exactly 0.3 comes
  // back.
  EXPECT_EQ(PrefsAES::GetDouble("d", 0), 0.3);
  PrefsAES::SetLong("l", -9'000'000'000);
  EXPECT_EQ(PrefsAES::GetLong("l", 0), -9'000'000'000);
  PrefsAES::SetBool("b", true);
  EXPECT_TRUE(PrefsAES::GetBool("b", false));
  PrefsAES::SetString("i", "twelve");
  // Text that is no number yields the default and does not throw.
  EXPECT_EQ(PrefsAES::GetInt("i", 3), 3);
  PrefsAES::SetString("nul", std::string("ab\0\0", 4));
  // The trailing zeros vanish with the zero padding of AES.
  EXPECT_EQ(PrefsAES::GetString("nul", std::nullopt), "ab");
  PrefsAES::SetString("empty", "");
  EXPECT_TRUE(Preferences::HasKey(MD5Util::GetMd5("empty")));
  // An empty string does create an entry, yet reading it gives the default, as if it were missing.
  EXPECT_EQ(PrefsAES::GetString("empty", "d"), "d");

  PrefsAES::DeleteAll();
  EXPECT_FALSE(Preferences::HasKey("Sweep Isle.Coin"));
}

}  // namespace
}  // namespace Zyn::Security
