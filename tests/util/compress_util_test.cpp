/*
 * Checks gzip packing of byte lists, files and folders. Byte tests go there and back in memory and
 * damage archives on purpose to see which error comes out; file tests exchange archives with the
 * system's gzip program, so both directions are compared with an independent reader and writer.
 * The folder and failure tests look at which files exist afterwards, since a failed call must
 * leave earlier files as they were.
 */
#include "util/compress_util.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/errors.h"
#include "extensions/file_access.h"
#include "support/paths.h"

// The environment of this process, handed on to the gzip program when it is started.
extern char** environ;

namespace Zyn::Util {
namespace {

namespace fs = std::filesystem;
using Extension::FileAccess::ReadAllBytes;

/// Runs the gzip program with these arguments and no shell; its exit status.
int RunGzip(std::vector<std::string> arguments) {
  // By convention the first argument is the program's own name.
  arguments.insert(arguments.begin(), "gzip");
  std::vector<char*> argv;
  // These pointers lead into the strings of arguments, so that list must not change until the
  // program has been started. The null after them marks the end.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, "gzip", nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  waitpid(child, &status, 0);
  // A program ended by a signal has no exit status and gives -1, the same as one that could not be
  // started.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadText(const fs::path& path) {
  const std::vector<uint8_t> bytes = ReadAllBytes(path);
  return {bytes.begin(), bytes.end()};
}

TEST(CompressUtil, BytesComeBackWhole) {
  std::vector<uint8_t> noise(20000);
  // A fixed formula spreads the values without a random source, so the bytes are irregular yet the
  // same on every run.
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>((i * 2654435761u) >> 13);
  const std::string text = "sweep sweep sweep 扫地";
  // Nothing at all, short text with multi-byte characters, and 20000 irregular bytes that leave
  // little to compress.
  const std::vector<std::vector<uint8_t>> cases = {{}, {text.begin(), text.end()}, noise};
  for (const std::vector<uint8_t>& bytes : cases) {
    const std::vector<uint8_t> packed = CompressUtil::Compress(bytes);
    // A gzip member has a header of at least 10 bytes and a trailer of 8, so even empty input
    // packs to 18 or more. The two bytes checked next are the mark every member begins with.
    ASSERT_GE(packed.size(), 18u);
    EXPECT_EQ(packed[0], 0x1f);
    EXPECT_EQ(packed[1], 0x8b);
    EXPECT_EQ(CompressUtil::Decompress(packed), bytes);
  }
  EXPECT_THROW(CompressUtil::Decompress(std::vector<uint8_t>{1, 2, 3}), Core::InvalidDataError);
}

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The first list is taken by value, so the caller's archive stays whole and can be used again in
// the next case.
std::vector<uint8_t> Joined(std::vector<uint8_t> first, const std::vector<uint8_t>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// A file is a series of members: every member's data comes back, in order, and what follows the last member must be
// one. Each failure says what failed.
TEST(CompressUtil, EveryMemberIsReadAndFailuresSayWhatFailed) {
  const std::vector<uint8_t> one = CompressUtil::Compress(Bytes("first member, "));
  const std::vector<uint8_t> two = CompressUtil::Compress(Bytes("second member"));
  EXPECT_EQ(CompressUtil::Decompress(Joined(one, two)), Bytes("first member, second member"));
  // An empty member in the middle adds nothing and must not be taken for the end of the file.
  EXPECT_EQ(CompressUtil::Decompress(Joined(Joined(one, CompressUtil::Compress(std::vector<uint8_t>{})), two)),
            Bytes("first member, second member"));

  std::vector<uint8_t> badCrc = one;
  // The last 8 bytes are the checksum of the data and then its length, 4 bytes each. This changes
  // the checksum, while the last byte of all, changed below, belongs to the length.
  badCrc[badCrc.size() - 8] ^= 0xff;
  std::vector<uint8_t> badLength = one;
  badLength[badLength.size() - 1] ^= 0x01;
  std::vector<uint8_t> badMethod = one;
  // The third byte names the compression method. Gzip uses 8 for deflate, so 7 has to be turned
  // down.
  badMethod[2] = 7;
  // Each case pairs bytes with a part of the expected message. A cut at 12 keeps the 10-byte
  // header and 2 bytes of data; a cut 3 before the end keeps 5 of the trailer's 8. A lone 0x1f
  // after a member could begin another one, so it counts as truncated, whereas text or zeros
  // cannot and are reported as bytes after the last member.
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* says;
  } failures[] = {
      {"empty", {}, "not in gzip format"},
      {"plain text", Bytes("plain text"), "not in gzip format"},
      {"cut in the data", {one.begin(), one.begin() + 12}, "truncated"},
      {"cut in the trailer", {one.begin(), one.end() - 3}, "truncated"},
      {"cut second member", Joined(one, {two.begin(), two.begin() + 5}), "truncated"},
      {"one magic byte after", Joined(one, {0x1f}), "truncated"},
      {"data checksum", badCrc, "checksum"},
      {"length check", badLength, "checksum"},
      {"compression method", badMethod, "unsupported compression method"},
      {"bytes after the last member", Joined(one, Bytes("trailing")), "after the last gzip member"},
      {"zeros after the last member", Joined(one, {0, 0, 0, 0}), "after the last gzip member"},
  };
  for (const auto& failure : failures) {
    try {
      CompressUtil::Decompress(failure.bytes);
      // Records the failure and goes on, so one run reports every case that went wrong.
      ADD_FAILURE() << failure.name << ": no error";
    } catch (const Core::InvalidDataError& error) {
      EXPECT_NE(std::string(error.what()).find(failure.says), std::string::npos)
          << failure.name << ": " << error.what();
    }
  }
}

TEST(CompressUtil, FilesPassToAndFromTheGzipProgram) {
  Testing::TemporaryFolder folder;
  const std::string content(10000, 'x');

  // Ours to the program: it tests the archive and unpacks it.
  const fs::path ours = folder.Write("ours.txt", content + "ours");
  CompressUtil::Compress(ours);
  ASSERT_TRUE(fs::exists(folder / "ours.txt.gz"));
  // Compress keeps its input file, whereas the gzip program removes its own, as seen further down.
  EXPECT_EQ(ReadText(ours), content + "ours");
  EXPECT_EQ(RunGzip({"-t", folder / "ours.txt.gz"}), 0);
  // ours.txt is still there and gzip would not simply overwrite it, so the archive gets a new name
  // and unpacks to copy.txt.
  fs::rename(folder / "ours.txt.gz", folder / "copy.txt.gz");
  EXPECT_EQ(RunGzip({"-d", folder / "copy.txt.gz"}), 0);
  EXPECT_EQ(ReadText(folder / "copy.txt"), content + "ours");

  // The program's to ours, also as two members in one file, as the program itself reads them.
  folder.Write("theirs.log", content + "theirs");
  ASSERT_EQ(RunGzip({"-9", folder / "theirs.log"}), 0);
  // With the original gone, the text read below can have come only from Decompress.
  ASSERT_FALSE(fs::exists(folder / "theirs.log"));
  const std::vector<uint8_t> theirs = ReadAllBytes(folder / "theirs.log.gz");
  CompressUtil::Decompress(folder / "theirs.log.gz");
  EXPECT_EQ(ReadText(folder / "theirs.log"), content + "theirs");
  folder.Write("more.txt", "more");
  // With -n the header carries no file name, while the archive made with -9 carries one, so the
  // joined file has both forms of header.
  ASSERT_EQ(RunGzip({"-n", folder / "more.txt"}), 0);
  const std::vector<uint8_t> both = Joined(theirs, ReadAllBytes(folder / "more.txt.gz"));
  folder.Write("both.log.gz", std::string(both.begin(), both.end()));
  CompressUtil::Decompress(folder / "both.log.gz");
  EXPECT_EQ(ReadText(folder / "both.log"), content + "theirs" + "more");
}

TEST(CompressUtil, DirectoriesSkipHiddenAndPackedFiles) {
  Testing::TemporaryFolder folder;
  folder.Write("a.txt", "alpha");
  folder.Write("b.bin", "beta");
  folder.Write(".hidden", "secret");
  folder.Write("sub/c.txt", "nested");
  // Takes files directly in the folder: the hidden one and the one in sub stay unpacked.
  CompressUtil::CompressDirectory(folder.Path());
  EXPECT_TRUE(fs::exists(folder / "a.txt.gz"));
  EXPECT_TRUE(fs::exists(folder / "b.bin.gz"));
  EXPECT_FALSE(fs::exists(folder / ".hidden.gz"));
  EXPECT_FALSE(fs::exists(folder / "sub/c.txt.gz"));
  EXPECT_FALSE(fs::exists(folder / "a.txt.gz.gz"));

  // A second pass leaves the archives alone and replaces them.
  CompressUtil::CompressDirectory(folder.Path());
  EXPECT_FALSE(fs::exists(folder / "a.txt.gz.gz"));

  // The originals go first, so the contents read back must come from the archives.
  fs::remove(folder / "a.txt");
  fs::remove(folder / "b.bin");
  CompressUtil::DecompressDirectory(folder.Path());
  EXPECT_EQ(ReadText(folder / "a.txt"), "alpha");
  EXPECT_EQ(ReadText(folder / "b.bin"), "beta");
}

TEST(CompressUtil, BadInputLeavesFilesAsTheyWere) {
  Testing::TemporaryFolder folder;
  // Without an extension the output would be the input itself.
  const fs::path bare = folder.Write("archive", "not touched");
  // The name is refused before anything is written, which the unchanged text confirms.
  EXPECT_THROW(CompressUtil::Decompress(bare), Core::ArgumentError);
  EXPECT_EQ(ReadText(bare), "not touched");

  // Input that is no gzip keeps the earlier output.
  folder.Write("data.txt", "earlier output");
  EXPECT_THROW(CompressUtil::Decompress(folder.Write("data.txt.gz", "plain text")), Core::InvalidDataError);
  // The output file must not be emptied or replaced until the input has proved readable.
  EXPECT_EQ(ReadText(folder / "data.txt"), "earlier output");

  // A truncated archive fails the same way.
  const std::vector<uint8_t> packed = CompressUtil::Compress(std::vector<uint8_t>(5000, 7));
  // The first half still has a good header, so the failure comes later than for plain text, while
  // data is being read.
  folder.Write("cut.bin.gz", std::string(packed.begin(), packed.begin() + packed.size() / 2));
  EXPECT_THROW(CompressUtil::Decompress(folder / "cut.bin.gz"), Core::InvalidDataError);
  // No half-written output stays behind.
  EXPECT_FALSE(fs::exists(folder / "cut.bin"));

  EXPECT_THROW(CompressUtil::Compress(fs::path(folder / "missing.txt")), Core::FileNotFoundError);
  // Hidden files are passed over when a folder is packed, but one named directly still has to
  // exist.
  EXPECT_THROW(CompressUtil::Compress(fs::path(folder / ".missing")), Core::FileNotFoundError);
  EXPECT_THROW(CompressUtil::CompressDirectory(folder / "nowhere"), Core::FileNotFoundError);
}

}  // namespace
}  // namespace Zyn::Util
