/*
 * Covers the parts of CHelper that turn data into stored bytes and back, along with JSON lookups
 * and random picks. Player data and encrypted textures are written as cipher text under the data
 * folder, and reading has to undo the cipher before parsing or decoding. Cipher padding is a
 * separate step, which a caller of AESDecrypt must remove itself. Failures differ by kind: names
 * that leave the folder and unusable encryption keys throw, while content that cannot be read
 * mostly yields an empty result. Each test starts its own engine before touching the helper.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "core/errors.h"
#include "engine/render/image_codec.h"
#include "engine/render/texture.h"
#include "engine/system/data_folder.h"
#include "support/engine_fixture.h"
#include "ui/helpers/c_helper.h"

namespace {

namespace Json = Zyn::Data::Json;

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(CHelperCipherTest, PadsToWholeBlocksAndKeepsThePaddingWhenDeciphering) {
  Testing::TestEngine engine;
  const std::string key = CHelper::sStrKey();
  ASSERT_EQ(key.size(), 32u);
  // Padding is k zero bytes followed by a byte holding k, with k = 15 - plain % 16. For 40 bytes k
  // is 7, and 40 + 7 + 1 = 48. At 15 bytes the single byte 0 completes the block, while 16 bytes
  // gain a whole extra block, so there is always a k to read back.
  const struct {
    size_t plain, cipher;
    uint8_t k;
  } cases[] = {{0, 16, 15}, {14, 16, 1}, {15, 16, 0}, {16, 32, 15}, {31, 32, 0}, {40, 48, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.plain);
    std::vector<uint8_t> plain(c.plain);
    // None of these values is zero at the sizes used, so the data cannot be mistaken for padding.
    for (size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<uint8_t>(i * 7 + 1);
    const std::vector<uint8_t> cipher = CHelper::AESEncrypt(plain, key);
    ASSERT_EQ(cipher.size(), c.cipher);
    const std::optional<std::vector<uint8_t>> back = CHelper::AESDecrypt(cipher, key);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), c.cipher);  // the padding stays
    EXPECT_EQ(back->back(), c.k);
    // Stops short of the last byte, which holds k rather than a zero; when k is 0 the loop does
    // nothing.
    for (size_t i = c.plain; i + 1 < back->size(); ++i) EXPECT_EQ((*back)[i], 0) << i;
    EXPECT_EQ(CHelper::StripPadding(*back), plain);
  }
  // The same text under another key or vector gives other bytes, and text goes as its UTF-8 bytes.
  EXPECT_NE(CHelper::AESEncrypt("扫地", key), CHelper::AESEncrypt("扫地", std::string(32, 'k')));
  EXPECT_EQ(CHelper::AESEncrypt("扫地", key), CHelper::AESEncrypt(Bytes("扫地"), key));
}

TEST(CHelperCipherTest, BadKeysAndBadCipherTextAreErrorsOrNothing) {
  Testing::TestEngine engine;
  EXPECT_THROW(CHelper::AESEncrypt("x", "short"), Core::CryptographicError);
  const std::vector<uint8_t> cipher = CHelper::AESEncrypt("hello", CHelper::sStrKey());
  // Unlike encryption, which throws on a key of the wrong length, decryption returns nothing. The
  // same goes for cipher text that is not a whole number of blocks, here one byte short.
  EXPECT_FALSE(CHelper::AESDecrypt(cipher, "short"));
  EXPECT_FALSE(CHelper::AESDecrypt(std::vector<uint8_t>(cipher.begin(), cipher.end() - 1), CHelper::sStrKey()));
  // Padding that is not k zero bytes and k.
  for (const std::vector<uint8_t>& bad : {std::vector<uint8_t>{}, std::vector<uint8_t>{1, 2, 16},
                                          std::vector<uint8_t>{1, 2}, std::vector<uint8_t>{5, 9, 1}}) {
    // In turn: no k to read, a k of 16 with two bytes before it, a k of 2 with one byte before it,
    // and a k of 1 preceded by 9 instead of zero.
    EXPECT_FALSE(CHelper::StripPadding(bad));
  }
}

TEST(CHelperFilesTest, Md5OfAFileAndItsFailure) {
  Testing::TestEngine engine;
  const std::string path = CHelper::GetPlayerDataPath("digest.txt");
  CHelper::WriteFile(path, std::string_view("abc"));
  const CHelper helper;
  // These are the well-known MD5 digests of "abc" and of empty input, in lowercase hex.
  EXPECT_EQ(helper.MD5File(path), "900150983cd24fb0d6963f7d28e17f72");
  CHelper::WriteFile(path, std::string_view(""));
  EXPECT_EQ(helper.MD5File(path), "d41d8cd98f00b204e9800998ecf8427e");
  // Caught by hand because the message matters too: it must begin with the fixed prefix, which
  // rfind at position 0 tests.
  try {
    helper.MD5File(CHelper::GetPlayerDataPath("missing.txt"));
    FAIL() << "no error";
  } catch (const Core::Error& error) {
    EXPECT_EQ(std::string(error.what()).rfind("md5file() fail,error:", 0), 0u) << error.what();
  }
}

TEST(CHelperFilesTest, PlayerDataIsStoredEncryptedAndReadBack) {
  Testing::TestEngine engine;
  const CHelper helper;
  EXPECT_EQ(helper.ReadJson()->Count(), 0);  // no file yet
  EXPECT_EQ(CHelper::GetPlayerDataPath(), Engine::DataFolder::Path() + "/kk.aka");
  CHelper::StoreJsonStr(R"({"coin":12,"name":"扫地车"})");
  const std::optional<std::vector<uint8_t>> stored = CHelper::ReadFile(CHelper::GetPlayerDataPath());
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->size() % 16, 0u);
  // A key name found in the raw bytes would mean that the text was stored unencrypted.
  EXPECT_EQ(std::string(stored->begin(), stored->end()).find("coin"), std::string::npos);
  const std::shared_ptr<Json::JObject> read = helper.ReadJson();
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Get("coin")->AsInt(), 12);
  EXPECT_EQ(read->Get("name")->AsString(), "扫地车");

  // A damaged file, or one that holds no object, reads as a new empty object.
  for (const std::string& text : {std::string(R"([1,2])"), std::string(R"({"open":)")}) {
    CHelper::StoreJsonStr(text);
    EXPECT_EQ(helper.ReadJson()->Count(), 0) << text;
  }
  // These 19 bytes are not whole cipher blocks, so reading fails at decryption, before any
  // parsing.
  CHelper::WriteFile(CHelper::GetPlayerDataPath(), std::string_view("not a cipher at all"));
  EXPECT_EQ(helper.ReadJson()->Count(), 0);
  CHelper::StoreJsonStr("");
  // Stored empty text gives null, whereas a missing or damaged file gives an empty object, so a
  // caller has to handle both.
  EXPECT_EQ(helper.ReadJson(), nullptr);  // no text at all
}

TEST(CHelperFilesTest, NamesFromOutsideStayInTheDataFolder) {
  Testing::TestEngine engine;
  // Backslashes count as separators and a drive prefix as a root, whatever the platform. A path
  // that enters a folder and then climbs out above it is refused as well.
  for (const char* bad : {"../kk.aka", "/etc/passwd", "a/../../b", "..\\up", "sub\\..\\..\\x", "C:evil", ".."}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(CHelper::GetPlayerDataPath(bad), Core::ArgumentError);
  }
  for (const char* bad : {"../face", "/tmp/face", "..\\face"}) {
    EXPECT_THROW(CHelper::StoreTextureData(bad, {1, 2, 3}, true), Core::ArgumentError) << bad;
    EXPECT_THROW(CHelper::ReadTextureData(bad, false, 1, 1), Core::ArgumentError) << bad;
    EXPECT_THROW(CHelper::DeleteTextureData(bad, false), Core::ArgumentError) << bad;
  }
  // The explicit length keeps the zero byte in the string; without it the name would end after
  // "a".
  EXPECT_THROW(CHelper::GetPlayerDataPath(std::string("a\0b", 3)), Core::ArgumentError);
  const std::string folder = Engine::DataFolder::Path();
  // Two dots are refused only as a whole path segment; inside a name, or as a single leading dot,
  // they are ordinary characters.
  for (const char* good : {"avatar", "sub/avatar", "a..b", ".hidden"}) {
    EXPECT_EQ(CHelper::GetPlayerDataPath(good), folder + "/" + good);
  }
  EXPECT_EQ(CHelper::GetTextureDataPath("face", true), folder + "/face.akb");
  EXPECT_EQ(CHelper::GetTextureDataPath("face", false), folder + "/face.png");
}

TEST(CHelperFilesTest, TexturesStoredPlainOrEncrypted) {
  Testing::TestEngine engine;
  // The size differs from the 1 by 1 passed when reading, so a width of 3 proves that the
  // dimensions come from the stored image.
  Engine::Texture picture(3, 2);
  picture.SetPixel32(1, 1, {200, 10, 20, 255});
  const std::vector<uint8_t> png = Engine::EncodePng(picture);
  for (const bool encrypted : {false, true}) {
    SCOPED_TRACE(encrypted);
    CHelper::StoreTextureData("face", png, encrypted);
    const std::string path = CHelper::GetTextureDataPath("face", encrypted);
    ASSERT_TRUE(std::filesystem::exists(path));
    // The plain file is the PNG byte for byte; the encrypted one must differ.
    EXPECT_EQ(*CHelper::ReadFile(path) == png, !encrypted);
    const std::shared_ptr<Engine::Texture> read = CHelper::ReadTextureData("face", encrypted, 1, 1);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Width(), 3);
    EXPECT_EQ(read->GetPixel32(1, 1).r, 200);
    CHelper::DeleteTextureData("face", encrypted);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(CHelper::ReadTextureData("face", encrypted, 1, 1));
  }
  EXPECT_FALSE(CHelper::ReadTextureData("", false, 1, 1));
  // The file exists and can be read but is no image, which gives the same empty result as a
  // missing file.
  CHelper::StoreTextureData("junk", {1, 2, 3}, false);
  EXPECT_FALSE(CHelper::ReadTextureData("junk", false, 1, 1));
}

TEST(CHelperFilesTest, ErrorLogAppendsLines) {
  Testing::TestEngine engine;
  const CHelper helper;
  helper.WriteAndroidLog("first");
  helper.WriteAndroidLog("第二");
  const std::optional<std::vector<uint8_t>> log = CHelper::ReadFile(Engine::DataFolder::Path() + "/error.txt");
  ASSERT_TRUE(log);
  EXPECT_EQ(std::string(log->begin(), log->end()), "first\n第二\n");
}

TEST(CHelperJsonTest, LookUpsById) {
  Testing::TestEngine engine;
  const CHelper helper;
  // The rows mix a non-object, a text id, two numeric ids and a row without an id. The numeric
  // lookup passes over the text "2" and returns the first numeric match; the text lookup finds the
  // row with the text id.
  const std::shared_ptr<Json::JArray> rows =
      Json::JArray::Parse(R"([7, {"ID":"2","n":"text"}, {"ID":2,"n":"first"}, {"ID":2.0,"n":"second"}, {"n":"none"}])");
  ASSERT_TRUE(rows);
  ASSERT_TRUE(helper.GetConfigDataFromID(2, rows));
  EXPECT_EQ(helper.GetConfigDataFromID(2, rows)->Get("n")->AsString(), "first");
  EXPECT_FALSE(helper.GetConfigDataFromID(3, rows));
  EXPECT_FALSE(helper.GetConfigDataFromID(2, nullptr));
  ASSERT_TRUE(helper.GetDataByID(rows, "2"));
  EXPECT_EQ(helper.GetDataByID(rows, "2")->Get("n")->AsString(), "text");
  EXPECT_FALSE(helper.GetDataByID(rows, "first"));

  const Json::JTokenPtr fallback = Json::JToken::From(std::string("fallback"));
  // A null object makes the helper create one, so the returned pointer must be used.
  std::shared_ptr<Json::JObject> object = helper.AddJsonValue(nullptr, "a", Json::JToken::From(1));
  ASSERT_TRUE(object);
  EXPECT_EQ(helper.GetJsonValue(object, "a", fallback)->AsInt(), 1);
  // After a null value is added, the key reads as absent and the fallback is returned.
  EXPECT_EQ(helper.AddJsonValue(object, "a", nullptr), object);
  EXPECT_EQ(helper.GetJsonValue(object, "a", fallback), fallback);
  EXPECT_EQ(helper.GetJsonValue(nullptr, "a", fallback), fallback);
  EXPECT_EQ(helper.emptyArray->Count(), 0);
}

TEST(CHelperRandomTest, PicksAndSeededDraws) {
  Testing::TestEngine engine;
  const CHelper helper;
  for (int seed : {1, 42, -5}) {
    // The upper bound is excluded, and equal seeds must repeat the same number.
    const int first = helper.RandomMeth(3, 9, seed);
    EXPECT_GE(first, 3);
    EXPECT_LT(first, 9);
    EXPECT_EQ(helper.RandomMeth(3, 9, seed), first);
  }
  // An empty range returns its bound.
  EXPECT_EQ(helper.RandomMeth(5, 5, 0), 5);
  // Time-seeded draws within one tenth of a second repeat.
  EXPECT_EQ(helper.RandomMeth(0, 1000000, 0), helper.RandomMeth(0, 1000000, 0));

  // Values are drawn without repeats, so asking for 10 out of 6 returns each value once. Their
  // order is random, hence the sort.
  std::vector<int> all = CHelper::RandomSeveralByNumBoth(1, 6, 10);
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(CHelper::RandomSeveralByNumBoth(1, 6, 2).size(), 2u);
  EXPECT_TRUE(CHelper::RandomSeveralByNumBoth(6, 1, 2).empty());
  EXPECT_THROW(CHelper::RandomSeveralByNumBoth(1, 6, -1), Core::ArgumentOutOfRangeError);

  const std::vector<int> list = {10, 20, 30, 40, 50};
  for (int round = 0; round < 20; ++round) {
    const std::vector<int> picked = CHelper::GetRandomArrayElements(list, 3);
    ASSERT_EQ(picked.size(), list.size());
    EXPECT_TRUE(std::is_sorted(picked.begin(), picked.begin() + 3));  // in list order
    EXPECT_EQ(std::set<int>(picked.begin(), picked.begin() + 3).size(), 3u);
    // Only the first three slots are overwritten and the rest keep the list's own values. Picking
    // 10, 20 and 50 gives 10, 20, 50, 40, 50, so a caller should read just the first count
    // elements.
    EXPECT_EQ(std::vector<int>(picked.begin() + 3, picked.end()), (std::vector<int>{40, 50}));
  }
  EXPECT_EQ(CHelper::GetRandomArrayElements(list, 0), list);
  EXPECT_EQ(CHelper::GetRandomArrayElements(list, 5), list);
  EXPECT_THROW(CHelper::GetRandomArrayElements(list, 6), Core::ArgumentOutOfRangeError);

  // Numbers in a row are joined without a separator, and each row ends with a carriage return and
  // line feed.
  EXPECT_EQ(CHelper::GetStringForIntZu({{1, 0, 2}, {3}}), "102\r\n3\r\n");
  EXPECT_EQ(CHelper::GetStringForIntZu({}), "");
}

}  // namespace
