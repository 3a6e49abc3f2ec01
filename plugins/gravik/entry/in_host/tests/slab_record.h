// A rectangular slab as its stored record (version 10) holds it, for tests that bring a slab
// into the host's database the way a model file brings it: through the module's own class
// read from the record.
#pragma once

#include <cstdint>

#include "tolvek/sys/stream/file_stream.h"

namespace gravik::inhost {

// The slab "B1" from (x0, y0) to (x1, y1), thick as given, with no openings.
inline void WriteSlabRecord(sys::FileStream& s, double x0, double y0, double x1, double y1,
                            std::uint32_t thickness) {
    s.WriteByte(10);
    s.WriteWString(L"B1");
    s.WriteInt32(0);
    s.WriteVarUInt(thickness);
    s.WriteVarUInt(4);
    s.WriteByte(0);
    const double corners[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (const auto& c : corners) s.WriteDouble(c[0]), s.WriteDouble(c[1]);
    s.WriteByte(0);
    s.WriteFloat(0), s.WriteFloat(0);
    s.WriteByte(0), s.WriteByte(0), s.WriteByte(1), s.WriteByte(0);
    s.WriteVarUInt(0);
    s.WriteByte(0);
    s.WriteByte(0);
}

} // namespace gravik::inhost
