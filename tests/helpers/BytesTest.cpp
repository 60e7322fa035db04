/*
 * Tests byte streams, compression, file digests and folder operations by round trips and against
 * outside references. The Files fixture gives its tests a temporary folder in which the helpers
 * and the gzip, zip and unzip tools exchange files, so a shell with these tools has to be present.
 * Tests outside the fixture work in memory, and much of their effort goes into cut, altered or
 * false input.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "helpers/SafeFile.h"
#include "helpers/StringHelper.h"
#include "helpers/bytes/ByteHelper.h"
#include "helpers/bytes/ByteReader.h"
#include "helpers/bytes/ByteWriter.h"
#include "helpers/bytes/CompressHelper.h"
#include "helpers/bytes/EncryptHelper.h"
#include "helpers/bytes/FileHelper.h"
#include "support/TempFolder.h"

namespace tindlewick {
namespace {

using namespace CompressHelper;
using StringHelper::HexToBytes;
using testing::ElementsAre;

/// Compressible, yet several chunks long even when compressed.
std::string Squares(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::to_string(i * i) + "\n";
  return text;
}

class Files : public testing::Test {
 protected:
  void Write(const std::string& name, std::string_view content) { SafeFile::Write(folder / name, content); }
  std::string Read(const std::string& name) { return SafeFile::Read(folder / name).value(); }
  bool Shell(const std::string& command) {
    // True only for exit status 0. The && keeps a failed cd from running the command in another
    // folder.
    return std::system(("cd '" + folder.Path().string() + "' && " + command).c_str()) == 0;
  }

  TempFolder folder;
};

TEST(ByteStreams, UseTheLittleEndianLayout) {
  ByteWriter writer;
  writer.WriteByte(7);
  writer.WriteShort(0xFFFE);
  writer.WriteInt(-2);
  writer.WriteLong(0x0102030405060708);
  writer.WriteFloat(1);
  writer.WriteDouble(-2);
  writer.WriteString("é");
  writer.WriteBytes(Bytes{9});
  // Low bytes come first: 0xFFFE is written FEFF, and 1.0f, which is 0x3F800000, as 0000803F.
  // Strings and byte blocks carry a four-byte length counted in bytes, so é is 02000000 and then
  // C3A9.
  EXPECT_EQ(ByteHelper::ToHex(writer.ToBytes()),
            "07FEFFFEFFFFFF08070605040302010000803F00000000000000C002000000C3A90100000009");

  ByteReader reader(writer.ToBytes());
  EXPECT_EQ(reader.ReadByte(), 7);
  EXPECT_EQ(reader.ReadShort(), 0xFFFE);
  EXPECT_EQ(reader.ReadInt(), -2);
  EXPECT_EQ(reader.ReadLong(), 0x0102030405060708);
  EXPECT_EQ(reader.ReadFloat(), 1);
  EXPECT_EQ(reader.ReadDouble(), -2);
  EXPECT_EQ(reader.ReadString(), "é");
  EXPECT_THAT(reader.ReadBytes(), ElementsAre(9));
  EXPECT_EQ(reader.ReadPos(), writer.DataLength());
  reader.Reset();
  EXPECT_EQ(reader.ReadAllBytes(), writer.ToBytes());
  reader.Close();
  EXPECT_THROW(reader.ReadAllBytes(), std::logic_error);
}

TEST(ByteStreams, NeverTrustALength) {
  EXPECT_THROW(ByteReader(Bytes()).ReadByte(), std::out_of_range);
  EXPECT_THROW(ByteReader(HexToBytes("010203")).ReadInt(), std::out_of_range);
  // The length reads as -1 and is refused. A length of 0x7FFFFFFF with two bytes behind it gives
  // just those two, and the capacity check shows that no space is kept for the claimed length.
  EXPECT_THROW(ByteReader(HexToBytes("FFFFFFFF41")).ReadString(), std::invalid_argument);
  EXPECT_EQ(ByteReader(HexToBytes("FFFFFF7F4142")).ReadString(), "AB");
  EXPECT_EQ(ByteReader(HexToBytes("FFFFFF7F4142")).ReadBytes().capacity(), 2u);
}

TEST_F(Files, GzipIsInterchangeableWithTheTool) {
  const std::string text = Squares(5000);
  Write("ours.gz", AsText(CompressString(text)));
  // gzip files may be joined end to end, so the reader has to go on after the first member and
  // return the text twice.
  ASSERT_TRUE(Shell("gzip -d ours.gz && gzip -c ours > theirs.gz && cat theirs.gz theirs.gz > twice.gz"));
  EXPECT_EQ(Read("ours"), text);
  EXPECT_EQ(DeCompressString(AsBytes(Read("theirs.gz"))), text);
  EXPECT_EQ(DeCompressString(AsBytes(Read("twice.gz"))), text + text);
}

TEST_F(Files, ZipIsInterchangeableWithTheTools) {
  const std::string text = Squares(5000);
  Write("ours.zip", AsText(ZipCompressString(text, "sesame")));
  Write("open.zip", AsText(ZipCompressString(text)));
  EXPECT_FALSE(Shell("unzip -qq -t -P wrong ours.zip > log 2>&1"));
  // theirs.zip holds open and then log; the text expected from it is that of the first entry
  // alone.
  ASSERT_TRUE(Shell("unzip -q -P sesame ours.zip && unzip -p open.zip > open && zip -q -P sesame theirs.zip open log"));
  EXPECT_EQ(Read("zipfile"), text);
  EXPECT_EQ(Read("open"), text);
  EXPECT_EQ(ZipDeCompressString(AsBytes(Read("theirs.zip")), "sesame"), text);
}

TEST(Compression, DamagedDataIsAnErrorAndNeverWrongContent) {
  using Unpack = Bytes (*)(ByteSpan);
  // Kept short because the loop below unpacks a cut and a damaged copy for nearly each byte of the
  // archive.
  const Bytes content = StringHelper::ToUtf8(Squares(40));
  const std::pair<Bytes, Unpack> formats[] = {
      {CompressBytes(content), DeCompressBytes},
      {ZipCompressBytes(content), [](ByteSpan data) { return ZipDeCompressBytes(data); }},
      {ZipCompressBytes(content, "sesame"), [](ByteSpan data) { return ZipDeCompressBytes(data, "sesame"); }}};

  for (const auto& [packed, unpack] : formats) {
    EXPECT_EQ(unpack(packed), content);
    EXPECT_EQ(unpack({}), Bytes());
    for (std::size_t i = 1; i < packed.size(); ++i) {
      EXPECT_THROW(unpack(Bytes(packed.begin(), packed.begin() + i)), CompressionError) << "cut at " << i;
      Bytes damaged = packed;
      // Flips the eight bits of one byte. The unpacker must then give the full content or throw,
      // but not return other bytes.
      damaged[i] ^= 0xFF;
      try {
        EXPECT_EQ(unpack(damaged), content) << "damaged at " << i;  // a date or a name can change harmlessly
      } catch (const CompressionError&) {
        continue;  // the other right answer
      }
    }
  }
}

// Of 2,000 wrong passwords about 8 pass the quick check, 2000 / 256, so the content has to be
// checked as well.
TEST(Compression, NoWrongPasswordOpensAnArchive) {
  const Bytes archive = ZipCompressString(Squares(40), "sesame");
  EXPECT_THROW(ZipDeCompressBytes(archive), CompressionError);
  // One wrong password in 256 passes the format's quick check.
  for (int i = 0; i < 2000; ++i) EXPECT_THROW(ZipDeCompressBytes(archive, std::to_string(i)), CompressionError);
}

TEST_F(Files, Md5GivesTheVectorsOfRfc1321) {
  // MD5 works in blocks of 64 bytes. 62 characters leave no room for the padding and the length,
  // and 80 fill more than one block, so both inputs need a second block.
  const std::pair<const char*, const char*> vectors[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"}};
  for (const auto& [text, digest] : vectors) {
    Write("file", text);
    EXPECT_EQ(EncryptHelper::FileMD5(folder / "file"), digest);
  }
  EXPECT_THROW(EncryptHelper::FileMD5(folder / "missing"), std::system_error);
}

TEST_F(Files, FoldersAreCopiedListedAndEmptied) {
  Write("data/z", "new");
  Write("data/a/deep", "deep");
  Write("data2/z", "old");
  // A copy into its own source could feed on itself. The path is judged with .. resolved and
  // without regard to case, so DATA/ is refused too.
  for (const char* inside : {"data", "DATA/", "data/a/b", "data2/../data/c"}) {
    EXPECT_THROW(FileHelper::CopyDirectory(folder / "data", folder / inside), std::invalid_argument) << inside;
  }
  // A missing source is no error and leaves no file behind, as the list below shows.
  FileHelper::CopyDirectory(folder / "missing", folder / "data2/nothing");
  FileHelper::CopyDirectory(folder / "data", folder / "data2");
  EXPECT_EQ(Read("data2/z"), "new");
  std::vector<std::string> files;
  FileHelper::GetAllFiles(files, folder / "data2");
  EXPECT_THAT(files, ElementsAre(folder / "data2/z", folder / "data2/a/deep"));

  std::filesystem::create_directory_symlink(folder / "data", folder / "data2/link");
  // The link is removed, not followed, so the folder it points to keeps its files.
  FileHelper::CleanDirectory(folder / "data2");
  EXPECT_TRUE(std::filesystem::is_empty(folder / "data2"));
  EXPECT_EQ(Read("data/z"), "new");
}

}  // namespace
}  // namespace tindlewick
