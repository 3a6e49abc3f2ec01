/*
 * Writes and reads an outline as a 16-bit count followed by its vertices; both functions must keep
 * the same field order and widths.
 */
#include "plugins/pellimor/caps/cap_outline_records.h"

#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace pellimor {

void WriteCapOutline(sys::WriteStream& s, const std::vector<sys::PolyVertex>& outline) {
    // A larger count would be cut to 16 bits and no longer match the vertices, so it throws before
    // anything is written.
    if (outline.size() > 0xFFFF) throw "err";
    s.WriteUInt16(static_cast<std::uint16_t>(outline.size()));
    for (const sys::PolyVertex& v : outline) {
        s.WritePoint2d(v.point);
        s.WriteFloat(v.bulge);
    }
}

std::vector<sys::PolyVertex> ReadCapOutline(sys::ReadStream& s) {
    std::vector<sys::PolyVertex> outline;
    for (int i = 0, n = s.ReadUInt16(); i < n; ++i) {
        const sys::Point2d p = s.ReadPoint2d();
        const float bulge = s.ReadFloat();
        outline.emplace_back(p, bulge);
    }
    return outline;
}

} // namespace pellimor
