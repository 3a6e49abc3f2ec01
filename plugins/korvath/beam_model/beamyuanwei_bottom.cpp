/*
 * Puts the base class's text record between a leading byte and the span's notation.
 */
#include "plugins/korvath/beam_model/beamyuanwei_bottom.h"

#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

void beamyuanwei_bottom::Write(sys::WriteStream& stream) const
{
    stream.WriteByte(0);
    beamyuanwei::Write(stream);
    notation_.Write(stream);
}

void beamyuanwei_bottom::Read(sys::ReadStream& stream)
{
    // The value is ignored, but the byte must be consumed or the text would be read one byte
    // early.
    stream.ReadByte();
    beamyuanwei::Read(stream);
    notation_.Read(stream);
}

} // namespace korvath
