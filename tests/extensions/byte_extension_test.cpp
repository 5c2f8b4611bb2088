/*
 * Checks byte array helpers together with the stream, file, socket and serialiser helpers that
 * work on bytes. Expected values are written out as literal bytes or text, so byte order, text
 * marks and padding are pinned exactly. Stream tests depend on the current position, so they
 * rewind between steps, and they use both memory streams and a stream that cannot seek. The file
 * and socket tests work on a real temporary folder and a real socket pair.
 */
#include "extensions/byte_extension.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "extensions/file_info_extension.h"
#include "extensions/socket_extension.h"
#include "extensions/stream_extension.h"
#include "extensions/string_extension.h"
#include "support/paths.h"

namespace Zyn::Extension {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(ByteExtension, SearchesAndText) {
  EXPECT_EQ(ByteExtension::IndexOf(Bytes{1, 2, 3, 2, 3}, Bytes{2, 3}), 1);
  EXPECT_EQ(ByteExtension::IndexOf(Bytes{1, 2, 3}, Bytes{3}), 2);
  EXPECT_EQ(ByteExtension::IndexOf(Bytes{1, 2}, Bytes{2, 3}), -1);
  // An empty pattern is found at the very start.
  EXPECT_EQ(ByteExtension::IndexOf(Bytes{1, 2}, Bytes{}), 0);
  // Every byte is followed by a space, the last one included.
  EXPECT_EQ(ByteExtension::ToHexWithSpace(Bytes{10, 255}), "0A FF ");
  EXPECT_EQ(ByteExtension::ToHex(Bytes{}), "");
  EXPECT_EQ(ByteExtension::ToHex(uint8_t{10}), "0A");
  EXPECT_EQ(ByteExtension::ToString(Bytes{1, 0xAB, 0xFF}), "01-AB-FF");
  EXPECT_EQ(ByteExtension::ToString(Bytes{1, 0xAB, 0xFF}, 2), "FF");
  EXPECT_EQ(ByteExtension::ToString(Bytes{}), "");
  // A start equal to the length is out of range, although an empty array with no start given
  // yields empty text.
  EXPECT_THROW(ByteExtension::ToString(Bytes{1}, 1), Core::ArgumentOutOfRangeError);
  EXPECT_EQ(ByteExtension::ToBase64String(Bytes{'a', 'b', 'c', 'd'}), "YWJjZA==");
  EXPECT_EQ(ByteExtension::Decode(Bytes{0xE4, 0xB8, 0xAD}, Encoding::UTF8()), "中");
}

TEST(ByteExtension, NumbersAreLittleEndian) {
  EXPECT_EQ(ByteExtension::ToInt(Bytes{1, 0, 0, 0}), 1);
  // Starts at index 1, so the 9 is skipped and four 0xFF bytes make -1.
  EXPECT_EQ(ByteExtension::ToInt(Bytes{9, 0xFF, 0xFF, 0xFF, 0xFF}, 1), -1);
  // The two failures differ: a valid start with fewer than four bytes left is an ArgumentError, a
  // start at the end is out of range.
  EXPECT_THROW(ByteExtension::ToInt(Bytes{1, 0, 0}, 0), Core::ArgumentError);
  EXPECT_THROW(ByteExtension::ToInt(Bytes{1, 0, 0, 0}, 4), Core::ArgumentOutOfRangeError);
  EXPECT_EQ(ByteExtension::ToLong(Bytes{0, 0, 0, 0, 0, 0, 0, 0x80}), INT64_MIN);
  // Low byte first: 0x2D, 0x4E is 0x4E2D. In the same way the float below is 0x3F800000, which is
  // 1.
  EXPECT_EQ(ByteExtension::ToChar(Bytes{0x2D, 0x4E}), u'中');
  EXPECT_EQ(ByteExtension::ToFloat(Bytes{0, 0, 0x80, 0x3F}), 1.0f);
  EXPECT_EQ(ByteExtension::ToDouble(Bytes{0, 0, 0, 0, 0, 0, 0xF0, 0x3F}), 1.0);
  // Any byte other than 0 reads as true, not just 1.
  EXPECT_TRUE(ByteExtension::ToBoolean(Bytes{0, 2}, 1));
}

TEST(ByteExtension, BitsAndDigests) {
  EXPECT_TRUE(ByteExtension::GetBit(0x80, 7));
  // The bit number wraps at 32, not at 8: 39 acts as 7, while 8 looks past the byte and finds 0.
  EXPECT_TRUE(ByteExtension::GetBit(0x80, 39));
  EXPECT_FALSE(ByteExtension::GetBit(0xFF, 8));
  // Bit 8 would be 256, which is lost when the result is cut back to a byte.
  EXPECT_EQ(ByteExtension::SetBit(0, 8), 0);
  EXPECT_EQ(ByteExtension::SetBit(0, 1), 2);
  EXPECT_EQ(ByteExtension::ClearBit(3, 0), 2);
  EXPECT_EQ(ByteExtension::ReverseBit(2, 1), 0);

  const Bytes abc{'a', 'b', 'c'};
  // With no name given the digest is SHA-1.
  EXPECT_EQ(ByteExtension::ToHex(*ByteExtension::Hash(abc)), "A9993E364706816ABA3E25717850C26C9CD0D89D");
  EXPECT_EQ(ByteExtension::ToHex(*ByteExtension::Hash(abc, "MD5")), "900150983CD24FB0D6963F7D28E17F72");
  // Names are matched without regard to case, and an unknown one gives an empty result instead of
  // throwing.
  EXPECT_EQ(ByteExtension::Hash(abc, "sha256")->size(), 32u);
  EXPECT_FALSE(ByteExtension::Hash(abc, "no such digest"));
}

TEST(StreamExtension, ReadsWritesAndCopies) {
  auto stream = ByteExtension::ToMemoryStream(Bytes{1, 2, 3});
  // Too few bytes give no result at all, not a shorter one. The rewind that follows makes the next
  // read start at the first byte whatever this one consumed.
  EXPECT_FALSE(StreamExtension::ReadFixedBuffersize(*stream, 4));
  StreamExtension::SeekToBegin(*stream);
  EXPECT_EQ(StreamExtension::ReadFixedBuffersize(*stream, 3), (Bytes{1, 2, 3}));
  EXPECT_FALSE(StreamExtension::ReadFixedBuffersize(*stream, 0));
  // The false keeps the stream open; it is still needed below.
  EXPECT_EQ(StreamExtension::ToText(*stream, Encoding::UTF8(), false), "\x01\x02\x03");  // at its end, still all
  EXPECT_THROW(stream->Write(Bytes{4}), Core::NotSupportedError);

  MemoryStream target;
  StreamExtension::SeekToBegin(*stream);
  // A buffer of 2 forces two rounds for three bytes, the second only half full.
  StreamExtension::CopyTo(*stream, target, 2);
  EXPECT_EQ(target.ToArray(), (Bytes{1, 2, 3}));
  StreamExtension::SeekToBegin(target);
  EXPECT_EQ(StreamExtension::ReadAllBytes(target), (Bytes{1, 2, 3}));
  MemoryStream readOnly(Bytes{}, false);
  EXPECT_THROW(StreamExtension::CopyTo(target, readOnly, 16), Core::InvalidOperationError);
  EXPECT_THROW(StreamExtension::GetWriter(readOnly), Core::InvalidOperationError);

  MemoryStream text;
  auto writer = StreamExtension::GetWriter(text, Encoding::UTF8());
  writer.WriteLine("first");
  writer.Write("中");
  // Counted with no flush and the writer still alive, so its text must have reached the stream
  // already.
  EXPECT_EQ(text.ToArray().size(), 3u + 6u + 3u);  // the mark, then the text
  StreamExtension::SeekToBegin(text);
  auto reader = StreamExtension::GetReader(text, Encoding::Latin1());
  EXPECT_EQ(reader.ReadLine(), "first");  // the mark picked UTF-8
  EXPECT_EQ(reader.ReadLine(), "中");
  EXPECT_EQ(reader.ReadLine(), std::nullopt);
  StreamExtension::SeekToBegin(text);
  EXPECT_EQ(StreamExtension::ReadToEnd(text), "first\n中");
  // ReadToEnd closes the stream by default, which is why the next call fails.
  EXPECT_TRUE(text.IsClosed());
  EXPECT_THROW(StreamExtension::ToText(text), Core::Error);
}

/// A stream that cannot be positioned and does not know its length, delivering its bytes a few at a time.
class Trickle : public Stream {
 public:
  explicit Trickle(Bytes bytes) : bytes_(std::move(bytes)) {}
  bool CanRead() const override { return true; }
  bool CanWrite() const override { return false; }
  bool CanSeek() const override { return false; }
  size_t Read(std::span<uint8_t> buffer) override {
    // Hands out at most 2 bytes a call and 0 once everything is read, which marks the end. `at_`
    // never passes the size, so the subtraction cannot wrap.
    const size_t count = std::min<size_t>({buffer.size(), 2, bytes_.size() - at_});
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(at_), count, buffer.begin());
    at_ += count;
    return count;
  }
  void Write(std::span<const uint8_t>) override {}

 private:
  Bytes bytes_;
  size_t at_ = 0;
};

TEST(StreamExtension, ReadsStreamsThatCannotSeek) {
  // In steps of two bytes, both the \r\n and the three bytes of 中 are split between reads. The
  // reader has to join them, and must not report an empty line between \r and \n.
  const std::string text = "a\r\nb中\rc";
  Trickle lines(Bytes(text.begin(), text.end()));
  auto reader = StreamExtension::GetReader(lines);
  EXPECT_EQ(reader.ReadLine(), "a");
  EXPECT_EQ(reader.ReadLine(), "b中");
  EXPECT_EQ(reader.ReadLine(), "c");
  Trickle whole(Bytes(text.begin(), text.end()));
  EXPECT_EQ(StreamExtension::ToText(whole), text);
  Trickle unknown(Bytes{});
  // Trickle provides no length, which this copy needs, even with no bytes to deliver.
  EXPECT_THROW(StreamExtension::CopyToMemory(unknown), Core::NotSupportedError);
  EXPECT_THROW(StreamExtension::SeekToEnd(unknown), Core::InvalidOperationError);
  const std::u16string utf16 = u"\xFEFFx\U0001F600";
  Bytes wide;
  // Writes each unit low byte first, mark included. The emoji takes two units, which arrive in
  // separate reads.
  for (const char16_t unit : utf16) wide.insert(wide.end(), {uint8_t(unit), uint8_t(unit >> 8)});
  Trickle marked(wide);
  EXPECT_EQ(StreamExtension::ReadToEnd(marked), "x\U0001F600");
}

TEST(FileInfoExtension, RenamesAndChangesExtensions) {
  const Testing::TemporaryFolder folder;
  std::filesystem::path file = folder.Write("a/b.txt", "x");
  // The path is updated in place to the new name, so `file` stays usable for the next step. The
  // extension may be given with or without its dot.
  FileInfoExtension::ChangeExtension(file, "png");
  EXPECT_EQ(file, std::filesystem::path(folder / "a/b.png"));
  FileInfoExtension::ChangeExtension(file, ".jpg");
  FileInfoExtension::RenameFileWithoutExtension(file, "c");
  EXPECT_TRUE(std::filesystem::exists(folder / "a/c.jpg"));
  std::filesystem::path other = folder.Write("a/d.jpg", "y");
  // The name is already taken by the file renamed above; the call throws and d.jpg stays where it
  // was.
  EXPECT_THROW(FileInfoExtension::Rename(other, "c.jpg"), Core::IoError);
  std::vector<std::filesystem::path> files{file, other};
  FileInfoExtension::ChangeExtensions(files, "gif");
  EXPECT_EQ(files[1].filename(), "d.gif");
  // A path that does not exist must not make the deletion throw.
  files.push_back(folder / "missing");
  FileInfoExtension::Delete(files);
  EXPECT_FALSE(std::filesystem::exists(files[0]));

  const std::string saved = folder / "saved.bin";
  ByteExtension::Save(Bytes{7, 8}, saved);
  EXPECT_EQ(StringExtension::ReadAllBytes(saved), (Bytes{7, 8}));
}

TEST(SocketExtension, APeerThatClosedIsNotConnected) {
  int pair[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
  EXPECT_TRUE(SocketExtension::IsConnected(pair[0]));  // nothing to read yet
  ASSERT_EQ(write(pair[1], "x", 1), 1);
  EXPECT_TRUE(SocketExtension::IsConnected(pair[0]));  // data waiting
  close(pair[1]);
  char byte;
  // The waiting byte has to be drained first: the peer's closing shows only when nothing is left
  // to read.
  ASSERT_EQ(read(pair[0], &byte, 1), 1);
  EXPECT_FALSE(SocketExtension::IsConnected(pair[0]));
  close(pair[0]);
  // A closed descriptor is an error, not merely disconnected. Nothing may open a descriptor
  // between the close and this call, since the system could reuse the number.
  EXPECT_THROW(SocketExtension::IsConnected(pair[0]), Core::IoError);
}

TEST(ByteExtension, ToTypeReadsWhatTheSerialiserWrote) {
  const Bytes bytes = Core::BinarySerializer::Serialize(std::vector<std::string>{"a", "b"});
  EXPECT_EQ(ByteExtension::ToType<std::vector<std::string>>(bytes), (std::vector<std::string>{"a", "b"}));
  // Well-formed data of another type is a cast error, while bytes that cannot be parsed, as in the
  // last check, are a serialisation error.
  EXPECT_THROW(ByteExtension::ToType<std::vector<int>>(bytes), Core::InvalidCastError);
  // A serialised empty value comes back as a null pointer.
  EXPECT_EQ(ByteExtension::ToType<std::shared_ptr<int>>(Core::BinarySerializer::Serialize(Core::Any())), nullptr);
  EXPECT_THROW(ByteExtension::ToType<int>(Bytes{1, 2, 3}), Core::SerializationError);
}

}  // namespace
}  // namespace Zyn::Extension
