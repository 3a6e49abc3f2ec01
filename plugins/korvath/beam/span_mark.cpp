/*
 * Saves a mark as a plain run of untagged fields and loads it in the same order, so both methods
 * must change together.
 */
#include "plugins/korvath/beam/span_mark.h"

#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

void SpanMark::Write(sys::WriteStream& stream) const
{
    stream.WriteByte(0);
    stream.WriteByte(hangerFlag);
    stream.WriteInt32(position);
    stream.WriteUInt16(width);
    stream.WriteWString(text.c_str());
    hangerBar.Write(stream);
    stream.WriteByte(extraStirrups);
}

void SpanMark::Read(sys::ReadStream& stream)
{
    stream.ReadByte();
    hangerFlag = stream.ReadByte();
    position = stream.ReadInt32();
    width = stream.ReadUInt16();
    stream.ReadWString(text);
    // Cut after the whole string is read, so the stream already stands at the hanger bar.
    if (text.size() > kMaxText) text.resize(kMaxText);
    hangerBar.Read(stream);
    extraStirrups = stream.ReadByte();
}

} // namespace korvath
