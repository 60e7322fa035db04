/*
 * Translates between MsgBase and the byte layout of a frame. `Pack` and `UnPack` must handle the
 * fields in the same order and widths, and the flags byte tells `UnPack` whether to inflate the
 * body.
 */
#include "net/socket/MsgPackerBase.h"

#include <stdexcept>
#include <string>

#include "helpers/bytes/ByteReader.h"
#include "helpers/bytes/ByteWriter.h"
#include "helpers/bytes/CompressHelper.h"

namespace tindlewick {

Bytes MsgPackerBase::Pack(const MsgBase& message) {
  const bool compress = CompressHelper::NeedCompress(message.DataLength());
  Bytes body = compress ? CompressHelper::CompressBytes(message.Data) : message.Data;
  // Checked after compression, so a long text that shrinks enough still passes. With 16 bytes of
  // header the limit is 65,519 bytes of body.
  if (kHeaderSize + body.size() > kLongestFrame) {
    throw std::length_error("message " + std::to_string(message.Code) +
                            " is too long to send: " + std::to_string(body.size()) + " bytes of body");
  }
  ByteWriter writer;
  writer.WriteShort(static_cast<std::uint16_t>(message.Code));
  writer.WriteByte(static_cast<std::uint8_t>(message.Type));
  writer.WriteByte(compress ? COMPRESS_MASK : NOCOMPRESS_MASK);
  // kNoMsgId, -1, becomes 65535 in this field.
  writer.WriteShort(static_cast<std::uint16_t>(message.MsgId));
  writer.WriteLong(message.Time);
  // The length as sent, which for a compressed body is not the length of the text.
  writer.WriteShort(static_cast<std::uint16_t>(body.size()));
  writer.WriteRaw(body);
  return writer.ToBytes();
}

MsgBase MsgPackerBase::UnPack(ByteSpan frame) {
  ByteReader reader(frame);
  const int code = reader.ReadShort();
  const int type = reader.ReadByte();
  const std::uint8_t flags = reader.ReadByte();
  const int msgId = reader.ReadShort();
  const std::int64_t time = reader.ReadLong();
  const std::size_t length = reader.ReadShort();
  const ByteSpan body = reader.TakeUpTo(length);
  // `TakeUpTo` may return fewer bytes than asked for, so a shortened body has to be caught here.
  if (body.size() < length) throw std::out_of_range("the message frame ends inside its body");
  Bytes data =
      (flags & COMPRESS_MASK) ? CompressHelper::DeCompressBytes(body, kLongestBody) : Bytes(body.begin(), body.end());
  return MsgBase(code, type, msgId, time, std::move(data));
}

}  // namespace tindlewick
