/*
 * Reads and writes the two bar records field by field without tags, so Read must take the fields
 * in exactly the order in which Write puts them. Both writers store the newest layout, while both
 * readers branch on the version byte at the front. Bad data is reported by throwing, which can
 * leave a record half filled.
 */
#include "plugins/pellimor/node/node_bar_records.h"

#include "plugins/pellimor/detail/item_records.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace pellimor {
namespace {

// Elevations and bulges are stored as doubles; the ones that do not fit an int or a float
// are damaged data.
int ElevationFrom(double value) {
    // The negated test also catches NaN, which fails both comparisons. The limit lies inside the
    // int range, so the cast is defined; it cuts the fraction off, and 3000.7 becomes 3000.
    if (!(value > -2.0e9 && value < 2.0e9)) throw "err";
    return static_cast<int>(value);
}

void ReadVertices(sys::ReadStream& stream, std::vector<sys::PolyVertex>& out) {
    const int count = stream.ReadUInt16();
    out.clear();
    for (int i = 0; i < count; ++i) {
        sys::PolyVertex v(stream.ReadPoint2d());
        const double bulge = stream.ReadDouble();
        // A double outside the float range has no defined conversion, so the limit sits a little
        // below the largest float, about 3.4e38.
        if (bulge > 3.0e38 || bulge < -3.0e38) throw "err";
        v.bulge = static_cast<float>(bulge);
        out.push_back(v);
    }
}

void WriteVertices(sys::WriteStream& stream, const std::vector<sys::PolyVertex>& vertices) {
    stream.WriteUInt16(RecordCount16(vertices.size()));
    for (const sys::PolyVertex& v : vertices) {
        stream.WritePoint2d(v.point);
        stream.WriteDouble(v.bulge);
    }
}

} // namespace

void NodeBarRecord::Read(sys::ReadStream& stream) {
    const int version = stream.ReadByte();
    if (version > kVersion) throw "err";
    // Kept for the caller, who can tell from it whether missing pieces come from an old layout or
    // from a bar that has none.
    readVersion = version;
    ownerId = stream.ReadUInt64();
    stream.ReadWString(label);
    grade = stream.ReadByte();
    diameter = stream.ReadByte();
    const int runCount = stream.ReadUInt16();
    runs.clear();
    for (int i = 0; i < runCount; ++i) {
        NodeBarRun run;
        run.elevation = ElevationFrom(stream.ReadDouble());
        ReadVertices(stream, run.vertices);
        runs.push_back(std::move(run));
    }
    // Reset before the version test, so that a record object used again for an old stream keeps no
    // extensions or pieces from an earlier read.
    startExtension = 0;
    endExtension = 0;
    pieces.clear();
    if (version < 3) return;
    startExtension = stream.ReadVarInt();
    endExtension = stream.ReadVarInt();
    const int pieceCount = stream.ReadUInt16();
    for (int i = 0; i < pieceCount; ++i) pieces.push_back(stream.ReadVarUInt());
}

void NodeBarRecord::Write(sys::WriteStream& stream) const {
    // The newest version is written even when readVersion is older, so reading a record and
    // writing it back brings it to the present layout.
    stream.WriteByte(kVersion);
    stream.WriteUInt64(ownerId);
    stream.WriteWStringN(label.c_str(), static_cast<int>(label.size()));
    stream.WriteByte(grade);
    stream.WriteByte(diameter);
    stream.WriteUInt16(RecordCount16(runs.size()));
    for (const NodeBarRun& run : runs) {
        stream.WriteDouble(run.elevation);
        WriteVertices(stream, run.vertices);
    }
    stream.WriteVarInt(startExtension);
    stream.WriteVarInt(endExtension);
    stream.WriteUInt16(RecordCount16(pieces.size()));
    for (std::uint32_t length : pieces) stream.WriteVarUInt(length);
}

void NodeStirrupRecord::Read(sys::ReadStream& stream) {
    const int version = stream.ReadByte();
    if (version > kVersion) throw "err";
    ownerId = stream.ReadUInt64();
    stream.ReadWString(label);
    kind = stream.ReadByte();
    grade = stream.ReadByte();
    diameter = stream.ReadByte();
    startHook = stream.ReadByte();
    endHook = stream.ReadByte();
    const int legCount = stream.ReadUInt16();
    legs.clear();
    for (int i = 0; i < legCount; ++i) legs.push_back(stream.ReadUInt32());
    const int groupCount = stream.ReadUInt16();
    groups.clear();
    for (int i = 0; i < groupCount; ++i) {
        NodeStirrupGroup g;
        g.placement = stream.ReadInt32();
        // Only placements −1 and −2 have a position and a direction in the stream. Write makes the
        // same test, and the two must stay alike, or the fields that follow would be read from the
        // wrong bytes.
        if (g.placement == -1 || g.placement == -2) {
            g.position = stream.ReadPoint2d();
            g.direction = stream.ReadVector2d();
        }
        g.spacing = stream.ReadInt32();
        g.count = stream.ReadInt32();
        g.startOffset = stream.ReadInt32();
        ReadVertices(stream, g.path);
        // The version is tested first, so for an older record the byte is not read at all; reading
        // it would swallow a byte that belongs to the next data.
        g.drawnPath = version >= 3 && stream.ReadByte() != 0;
        groups.push_back(std::move(g));
    }
}

void NodeStirrupRecord::Write(sys::WriteStream& stream) const {
    stream.WriteByte(kVersion);
    stream.WriteUInt64(ownerId);
    stream.WriteWStringN(label.c_str(), static_cast<int>(label.size()));
    stream.WriteByte(kind);
    stream.WriteByte(grade);
    stream.WriteByte(diameter);
    stream.WriteByte(startHook);
    stream.WriteByte(endHook);
    stream.WriteUInt16(RecordCount16(legs.size()));
    for (std::uint32_t leg : legs) stream.WriteUInt32(leg);
    stream.WriteUInt16(RecordCount16(groups.size()));
    for (const NodeStirrupGroup& g : groups) {
        stream.WriteInt32(g.placement);
        if (g.placement == -1 || g.placement == -2) {
            stream.WritePoint2d(g.position);
            stream.WriteVector2d(g.direction);
        }
        stream.WriteInt32(g.spacing);
        stream.WriteInt32(g.count);
        stream.WriteInt32(g.startOffset);
        WriteVertices(stream, g.path);
        // Stored as 1 or 0, though Read takes any non-zero byte as true.
        stream.WriteByte(g.drawnPath ? 1 : 0);
    }
}

} // namespace pellimor
