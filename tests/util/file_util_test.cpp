/*
 * Checks the matching of file extensions to file types and the test for empty directories, the
 * latter on a temporary folder.
 */
#include "util/file_util.h"

#include <gtest/gtest.h>

#include "support/paths.h"

namespace Zyn::Util {
namespace {

TEST(FileUtil, ChecksTheTextAfterTheLastDotExactly) {
  struct Case {
    const char* path;
    FileType type;
    bool expected;
  };
  // Matching is case-sensitive and looks at the last part alone, so x.png.meta counts as meta. A
  // path without a dot is taken whole as its extension, and an empty extension or an unknown type
  // matches nothing.
  const Case cases[] = {
      {"a/b.png", FileType::Picture, true}, {"a/b.PNG", FileType::Picture, false},
      {"png", FileType::Picture, true},     {"archive.tar.tiff", FileType::Picture, true},
      {"x.cginc", FileType::Code, true},    {"x.lua", FileType::Code, false},
      {"x.lua", FileType::Script, true},    {"x.png.meta", FileType::Temp, true},
      {"x.", FileType::Picture, false},     {"x.png", static_cast<FileType>(9), false},
  };
  for (const Case& c : cases) EXPECT_EQ(FileUtil::FileFormatCheck(c.path, c.type), c.expected) << c.path;
}

TEST(FileUtil, EmptyDirectories) {
  Testing::TemporaryFolder folder;
  // An empty path and a folder that does not exist both count as empty.
  EXPECT_TRUE(FileUtil::IsDirectoryEmpty(""));
  EXPECT_TRUE(FileUtil::IsDirectoryEmpty(folder / "nowhere"));
  EXPECT_TRUE(FileUtil::IsDirectoryEmpty(folder.Path()));
  folder.Write("sub/file.txt", "x");
  EXPECT_FALSE(FileUtil::IsDirectoryEmpty(folder.Path()));
  EXPECT_FALSE(FileUtil::IsDirectoryEmpty(folder / "sub"));
}

}  // namespace
}  // namespace Zyn::Util
