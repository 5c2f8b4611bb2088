/*
 * Checks the text forms a Guid prints and parses, the texts it refuses, and the making of new ones
 * from a random source that can be replaced.
 */
#include "core/guid.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "core/errors.h"

namespace Core {
namespace {

TEST(Guid, TextForms) {
  Guid guid = Guid::Parse("0F8FAD5B-D9CB-469F-A165-70867728950E");
  EXPECT_EQ(guid.ToString(), "0f8fad5b-d9cb-469f-a165-70867728950e");
  EXPECT_EQ(guid.ToString("N"), "0f8fad5bd9cb469fa16570867728950e");
  EXPECT_EQ(guid.ToString("B"), "{0f8fad5b-d9cb-469f-a165-70867728950e}");
  EXPECT_EQ(guid.ToString("P"), "(0f8fad5b-d9cb-469f-a165-70867728950e)");
  // Bytes follow the order of the text: a first group stored in little-endian order would put 5B
  // here.
  EXPECT_EQ(guid.GetBytes()[0], 0x0F);
  EXPECT_EQ(guid.GetBytes()[15], 0x0E);
  for (const char* form : {"D", "N", "B", "P"}) EXPECT_EQ(Guid::Parse(guid.ToString(form)), guid) << form;
  EXPECT_EQ(Guid::Parse("  0f8fad5bd9cb469fa16570867728950e\n"), guid);
  EXPECT_EQ(Guid().ToString(), "00000000-0000-0000-0000-000000000000");
  EXPECT_THROW(guid.ToString("X"), FormatError);

  // Refused are an empty text, a digit too few or too many, a misplaced hyphen, a letter past f,
  // brackets that do not match, and braces around the form without hyphens.
  for (const char* bad : {"", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5b-d9cb-469f-a165-70867728950e0",
                          "0f8fad5bd-9cb-469f-a165-70867728950e", "0f8fad5b-d9cb-469f-a165-70867728950g",
                          "{0f8fad5b-d9cb-469f-a165-70867728950e)", "{0f8fad5bd9cb469fa16570867728950e}"}) {
    EXPECT_FALSE(Guid::TryParse(bad)) << bad;
  }
  EXPECT_THROW(Guid::Parse("nope"), FormatError);
}

TEST(Guid, NewGuidIsVersionFourFromTheSource) {
  Guid::SetRandomSource([](std::span<uint8_t> fill) {
    for (uint8_t& byte : fill) byte = 0xFF;
  });
  // With every source bit set, the fixed bits stand out: byte 6 goes from ff to 4f for version 4,
  // and byte 8 from ff to bf because its top two bits are 10.
  EXPECT_EQ(Guid::NewGuid().ToString(), "ffffffff-ffff-4fff-bfff-ffffffffffff");

  // The source is static, so a fixed one left in place would make the 100 draws below equal.
  Guid::SetRandomSource(nullptr);
  std::unordered_set<Guid> seen;
  for (int i = 0; i < 100; ++i) {
    Guid guid = Guid::NewGuid();
    EXPECT_EQ(guid.GetBytes()[6] >> 4, 4);
    EXPECT_EQ(guid.GetBytes()[8] >> 6, 2);
    seen.insert(guid);
  }
  EXPECT_EQ(seen.size(), 100u);
  EXPECT_FALSE(Guid::NewGuid().IsEmpty());
}

}  // namespace
}  // namespace Core
