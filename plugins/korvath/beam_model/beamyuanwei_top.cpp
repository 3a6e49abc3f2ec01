/*
 * Appends the elevation to the base class's text record and reads both back in that order.
 */
#include "plugins/korvath/beam_model/beamyuanwei_top.h"

#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

void beamyuanwei_top::Write(sys::WriteStream& stream) const
{
    beamyuanwei::Write(stream);
    // kNotSet is written like any other value, so an unset elevation reads back unset.
    stream.WriteInt32(elevation_);
}

void beamyuanwei_top::Read(sys::ReadStream& stream)
{
    beamyuanwei::Read(stream);
    elevation_ = stream.ReadInt32();
}

} // namespace korvath
