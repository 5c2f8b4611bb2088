// The two file back-ends of the save facade.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/scene/loop.h"
#include "engine/system/worker_tasks.h"
#include "extensions/string_extension.h"
#include "storage/crypto/md5_util.h"
#include "storage/crypto/rc4_util.h"
#include "storage/crypto/security_settings.h"
#include "storage/save_data.h"
#include "storage/save_data_json.h"
#include "storage/save_data_serialization.h"
#include "support/engine_fixture.h"
#include "support/restart.h"

namespace Zyn::Data::Persistent {
namespace {

namespace StringExtension = Extension::StringExtension;

// For encrypted modules the caller passes the MD5 of the module name, as that is what names the
// file.
std::string ModuleFile(const std::string& name) { return SaveData::SavePath() + "/" + name + ".sav"; }

TEST(SaveDataJson, WritesFormattedModulesThatSurviveARestart) {
  Testing::TestEngine engine;
  ASSERT_TRUE(Testing::RunBefore([] {
    SaveData::SetType(SaveType::Json);
    // Calls without a module name go to the default module, whose file is read below.
    SaveData::SetValue<int32_t>("n", 7);
    SaveData::SetValue<float>("half", 1.5f);
    SaveData::SetObject<std::vector<int>>("list", {1, 2});
    SaveData::Set<bool>("flag", true);
    SaveData::SetValue<std::string>("a.b", "dotted");
    SaveData::Save();
  }));
  SaveData::SetType(SaveType::Json);
  // SetValue stores numbers as quoted text, while Set and SetObject store real JSON values. The
  // name "a.b" gets one extra blank to align with the four-letter names before it.
  EXPECT_EQ(StringExtension::ReadAllText(ModuleFile("Sweep Isle")),
            "{\n\t\"n\" : \"7\",\n\t\"half\" : \"1.5\",\n\t\"list\" : [\n\t\t1,\n\t\t2\n\t],\n\t\"flag\" : true,\n"
            "\t\"a.b\"  : \"dotted\"\n}");
  EXPECT_EQ(SaveData::GetValue<int32_t>("n", 0), 7);
  EXPECT_EQ(SaveData::GetValue<float>("half", 0), 1.5f);
  EXPECT_EQ(SaveData::GetObject<std::vector<int>>("list", {}), (std::vector<int>{1, 2}));
  EXPECT_TRUE(SaveData::Get<bool>("flag", false));
  // A member with the whole name is found first, so the dot does not split it into a path.
  EXPECT_EQ(SaveData::GetValue<std::string>("a.b", ""), "dotted");
  EXPECT_EQ(SaveData::GetValue<int32_t>("missing", 4), 4);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST(SaveDataJson, ModulesPathsAndFailures) {
  Testing::TestEngine engine;
  SaveData::SetType(SaveType::Json);
  // Saving a module that holds nothing still writes a file with an empty object.
  SaveData::Save("empty");
  EXPECT_EQ(StringExtension::ReadAllText(ModuleFile("empty")), "{\n}");

  SaveData::SetObject<std::string>("m", "outer", "{\"inner\":{\"x\":3}}");
  // This replaces the object stored under "outer" a line before, so x now lies directly beneath it
  // and not under "inner".
  SaveData::SetObject<std::map<std::string, int>>("m", "outer", {{"x", 3}});
  EXPECT_EQ(SaveData::GetValue<int32_t>("m", "outer.x", 0), 3);  // a path when no member has the name
  // Release drops the unsaved module from memory, so the Save after it has no "m" to write.
  SaveData::Release();
  SaveData::Save();
  EXPECT_FALSE(std::filesystem::exists(ModuleFile("m")));

  // Valid JSON is not enough: the root of a module must be an object for a key to be read from it.
  StringExtension::WriteAllText("[1,2]", ModuleFile("array"));
  EXPECT_THROW(SaveData::GetValue<int32_t>("array", "k", 0), Json::JsonException);
  StringExtension::WriteAllText("{nope", ModuleFile("broken"));
  EXPECT_THROW(SaveData::Load("broken"), Json::JsonException);
  // The value form refuses an absent text, whereas SetJsonValue below writes it as null.
  EXPECT_THROW(SaveData::SetValue<std::optional<std::string>>("k", std::nullopt), Core::NullReferenceError);

  // The two member writers under the value and object forms: an absent text is null, any JSON value is its node.
  SaveDataJson direct(false);
  direct.SetJsonValue("d", "text", std::nullopt);
  direct.SetJsonValue("d", "seven", "7");
  direct.SetJsonObj("d", "object", R"({"x":[1]})");
  direct.SetJsonObj("d", "list", "[true]");
  EXPECT_EQ(direct.GetJson("d")->ToString(), R"({"text":null,"seven":"7","object":{"x":[1]},"list":[true]})");

  // Clear removes the saved files but leaves a directory among them in place.
  std::filesystem::create_directories(SaveData::SavePath() + "/sub");
  SaveData::Clear();
  EXPECT_FALSE(std::filesystem::exists(ModuleFile("empty")));
  EXPECT_TRUE(std::filesystem::exists(SaveData::SavePath() + "/sub"));
}

TEST(SaveDataJson, EncryptedModules) {
  Testing::TestEngine engine;
  // The key has to be set before the module is saved, since saving encrypts the text with it.
  Security::SecuritySettings::Current().rc4Key = "0123456789abcdef";
  SaveData::SetType(SaveType::Json);
  SaveData::SetEncryptSave(true);
  SaveData::SetValue<int32_t>("m", "n", 7);
  SaveData::Save("m");
  const std::string file = ModuleFile(Security::MD5Util::GetMd5("m"));
  ASSERT_TRUE(std::filesystem::exists(file));
  // Encrypted modules hold the compact text, without the tabs and line breaks of the readable
  // form.
  EXPECT_EQ(Security::RC4Util::Decrypt(StringExtension::ReadAllText(file)), "{\"n\":\"7\"}");
  // With the module dropped from memory, the 7 read next must come from decrypting the file.
  SaveData::Release();
  EXPECT_EQ(SaveData::GetValue<int32_t>("m", "n", 0), 7);
}

TEST(SaveDataJson, SavesInTheBackground) {
  Testing::TestEngine engine;
  SaveData::SetType(SaveType::Json);
  SaveData::SetValue<int32_t>("n", 1);
  bool done = false;
  SaveData::SaveAsync([&] { done = true; });
  // Waiting here makes it valid to look at done and the file; it also keeps done alive until the
  // callback, which refers to it, has run.
  Engine::Tasks::JoinAll();
  EXPECT_TRUE(done);
  EXPECT_TRUE(std::filesystem::exists(ModuleFile("Sweep Isle")));
}

TEST(SaveDataSerialization, KeepsLiveValuesThatSurviveARestart) {
  Testing::TestEngine engine;
  ASSERT_TRUE(Testing::RunBefore([] {
    SaveData::SetType(SaveType::Serialization);
    SaveData::SetValue<int32_t>("n", 7);
    auto list = std::make_shared<std::vector<int>>(std::vector<int>{1});
    SaveData::SetObject<std::shared_ptr<std::vector<int>>>("list", list);
    list->push_back(2);  // held by reference: the write sees it
    // These 500 characters make the first file clearly longer than the second, which the size
    // check at the end relies on.
    SaveData::SetValue<std::string>("long text", std::string(500, 'x'));
    SaveData::Save();
    // The module shrinks; the old tail stays behind the new data.
    SaveData::Delete("long text");
    SaveData::Save();
  }));
  // A run reads a value back by its type's name, which the registry knows once the type was used.
  (void)Core::Type::Of<std::shared_ptr<std::vector<int>>>();
  SaveData::SetType(SaveType::Serialization);
  EXPECT_EQ(SaveData::GetValue<int32_t>("n", 0), 7);
  // GetValue converts the stored int32_t to the type asked for; GetObject demands the stored type
  // itself and throws.
  EXPECT_EQ(SaveData::GetValue<int64_t>("n", 0), 7);
  EXPECT_THROW(SaveData::GetObject<int64_t>("n", 0), Core::InvalidCastError);
  EXPECT_EQ(*SaveData::GetObject<std::shared_ptr<std::vector<int>>>("list", nullptr), (std::vector<int>{1, 2}));
  // The deleted entry stays gone although its old bytes are still in the file, so reading must
  // stop at the end of the new data.
  EXPECT_EQ(SaveData::GetValue<std::string>("long text", "gone"), "gone");
  EXPECT_GT(std::filesystem::file_size(ModuleFile("Sweep Isle")), 500u);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST(SaveDataSerialization, EncryptionNamesTheFileOnly) {
  Testing::TestEngine engine;
  SaveData::SetType(SaveType::Serialization);
  SaveData::SetEncryptSave(true);
  SaveData::SetValue<std::string>("m", "k", "plain");
  SaveData::Save("m");
  const std::string file = ModuleFile(Security::MD5Util::GetMd5("m"));
  // With this back-end the setting hashes the file name and leaves the contents readable, unlike
  // the JSON one, which encrypts both.
  EXPECT_NE(StringExtension::ReadAllText(file).find("plain"), std::string::npos);
  // The foreign content is placed under the hashed name, because that is where Load looks for
  // "other" while encryption is on.
  StringExtension::WriteAllText("something else", ModuleFile(Security::MD5Util::GetMd5("other")));
  EXPECT_THROW(SaveData::Load("other"), Core::SerializationError);
}

}  // namespace
}  // namespace Zyn::Data::Persistent
