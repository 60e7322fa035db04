/*
 * Checks the byte layout of a packed message, its compression and size limits, and how a received
 * stream is split back into frames. MsgPackerBase turns a message into a frame and back,
 * Wire::Wrap puts a length before the frame, and FrameReassembler takes that length off again
 * however the stream was cut. A frame is a 16-byte header (code, type, flags, message id, time and
 * body length) followed by the body, and flag 0x80 marks a compressed body.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "helpers/RandomHelper.h"
#include "helpers/bytes/CompressHelper.h"
#include "net/socket/FrameReassembler.h"
#include "net/socket/MsgPackerBase.h"
#include "support/Hex.h"
#include "support/WireFrames.h"

namespace tindlewick {
namespace {

Bytes Of(const std::string& text) { return {text.begin(), text.end()}; }

// Yields the same bytes in each run, from a fixed start value. They hardly compress, which keeps
// the sizes in the length tests near the number asked for.
Bytes Noise(std::size_t size) {
  Bytes noise(size);
  std::uint32_t state = 12345;
  for (std::uint8_t& byte : noise) byte = static_cast<std::uint8_t>((state = state * 1103515245 + 12345) >> 16);
  return noise;
}

TEST(MessageFrames, PackWritesTheFieldsInTheirOrder) {
  MsgPackerBase packer;
  const Bytes frame = packer.Pack(MsgBase(0x0117, 0, 0x0203, 0x0102030405060708, Of("hi")));
  EXPECT_EQ(frame, Of(Hex("1701 00 00 0302 0807060504030201 0200 6869")));

  // No request id travels as 0xFFFF, bytes with their own type, and no body as an empty one.
  EXPECT_EQ(packer.Pack(MsgBase(5)), Of(Hex("0500 00 00 FFFF 0000000000000000 0000")));
  EXPECT_EQ(packer.Pack(MsgBase(9, 1, 1, 0, {0xAB})), Of(Hex("0900 01 00 0100 0000000000000000 0100 AB")));
}

TEST(MessageFrames, BodiesAboveOneKilobyteTravelCompressed) {
  MsgPackerBase packer;
  // 1,024 bytes still travel plain; compression begins at 1,025.
  const Wire::Message plain = Wire::Read(Wire::Wrap(packer.Pack(MsgBase(3, 7, 0, Bytes(1024, 'a'))))).at(0);
  EXPECT_EQ(plain.flags, 0);
  EXPECT_EQ(plain.body, Bytes(1024, 'a'));

  const Wire::Message packed = Wire::Read(Wire::Wrap(packer.Pack(MsgBase(3, 7, 0, Bytes(1025, 'a'))))).at(0);
  EXPECT_EQ(packed.flags, 0x80);
  EXPECT_LT(packed.body.size(), 100u);
  EXPECT_EQ(CompressHelper::DeCompressBytes(packed.body), Bytes(1025, 'a'));
  EXPECT_EQ(packer.UnPack(Wire::Frame(packed)).Data, Bytes(1025, 'a'));

  // A short message after a long one carries only its own bytes.
  EXPECT_EQ(packer.Pack(MsgBase(3, 7, 0, Of("x"))).size(), 17u);
}

TEST(MessageFrames, AMessageTooLongForItsLengthsIsRefused) {
  MsgPackerBase packer;
  EXPECT_THROW(packer.Pack(MsgBase(3, 7, 0, Noise(70'000))), std::length_error);
  // 65,520 bytes and the 16 of the header make 65,536, one more than a 16-bit length can count,
  // although the body's own length would still fit.
  EXPECT_THROW(packer.Pack(MsgBase(3, 1, 7, 0, Noise(65'520))), std::length_error);
  // Text that shrinks enough still goes.
  EXPECT_NO_THROW(packer.Pack(MsgBase(3, 7, 0, Bytes(200'000, 'a'))));
}

TEST(MessageFrames, ShortOrDamagedFramesDoNotUnpack) {
  MsgPackerBase packer;
  const Bytes whole = Wire::Frame({.code = 3, .body = Of("hello")});
  EXPECT_EQ(packer.UnPack(whole).Data, Of("hello"));
  EXPECT_THROW(packer.UnPack(Bytes(whole.begin(), whole.begin() + 10)), std::out_of_range);
  // The header still promises five bytes of body and four are there.
  EXPECT_THROW(packer.UnPack(Bytes(whole.begin(), whole.end() - 1)), std::out_of_range);
  // Damage inside the gzip data raises CompressionError, not out_of_range, so a caller has two
  // kinds to catch.
  EXPECT_THROW(packer.UnPack(Wire::Frame({.code = 3, .flags = 0x80, .body = Of("not gzip")})), CompressionError);
}

TEST(MessageFrames, ABodyInflatesToTheLimitAndNoFurther) {
  MsgPackerBase packer;
  const auto inflating = [&](const Bytes& body) { return packer.UnPack(Wire::Frame({.flags = 0x80, .body = body})); };
  const Bytes full(MsgPackerBase::kLongestBody, 0);
  EXPECT_EQ(inflating(CompressHelper::CompressBytes(full)).Data, full);
  EXPECT_THROW(inflating(CompressHelper::CompressBytes(Bytes(MsgPackerBase::kLongestBody + 1, 0))), CompressionError);

  // Two members of a gzip file count together.
  Bytes twoHalves = CompressHelper::CompressBytes(Bytes(MsgPackerBase::kLongestBody / 2 + 1, 0));
  const Bytes half = twoHalves;
  twoHalves.insert(twoHalves.end(), half.begin(), half.end());
  // Each member alone stays under the limit, but two of half plus one exceed it, so the count must
  // run on across members.
  EXPECT_THROW(inflating(twoHalves), CompressionError);
}

TEST(MessageFrames, AStreamCutAnywhereGivesTheSameFrames) {
  const std::vector<Bytes> frames = {Wire::Frame({.code = 1, .body = Of("one")}), Wire::Frame({.code = 2}),
                                     Wire::Frame({.code = 3, .body = Noise(300)})};
  Bytes stream;
  for (const Bytes& frame : frames) {
    const Bytes piece = Wire::Wrap(frame);
    stream.insert(stream.end(), piece.begin(), piece.end());
  }
  for (std::size_t first = 0; first <= stream.size(); ++first) {
    // The first cut tries each byte, inside the lengths too, while the second moves in steps of
    // seven, which keeps the number of runs down. Pieces may be empty, as the middle one is when
    // both cuts coincide.
    for (std::size_t second = first; second <= stream.size(); second += 7) {
      FrameReassembler reassembler;
      std::vector<Bytes> got = reassembler.OnReceive(ByteSpan(stream).subspan(0, first));
      for (Bytes& frame : reassembler.OnReceive(ByteSpan(stream).subspan(first, second - first))) got.push_back(frame);
      for (Bytes& frame : reassembler.OnReceive(ByteSpan(stream).subspan(second))) got.push_back(frame);
      ASSERT_EQ(got, frames) << "cut at " << first << " and " << second;
      ASSERT_EQ(reassembler.Waiting(), 0u);
    }
  }
}

TEST(MessageFrames, APartOfALengthWaitsForTheRest) {
  FrameReassembler reassembler;
  const Bytes stream = Wire::Transport({.code = 4, .body = Of("x")});
  // One byte is less than a length, so it is kept and no frame comes out.
  EXPECT_THAT(reassembler.OnReceive(ByteSpan(stream).first(1)), testing::IsEmpty());
  EXPECT_EQ(reassembler.Waiting(), 1u);
  EXPECT_THAT(reassembler.OnReceive(ByteSpan(stream).subspan(1)), testing::SizeIs(1));
}

}  // namespace
}  // namespace tindlewick
