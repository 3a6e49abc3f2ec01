/*
 * Loads and stores the fields of a shaped node as one run of values in a fixed order, so Read and
 * Write must name them in the same sequence. Write puts out the newest layout alone, while Read
 * accepts older ones by testing the leading version byte before each later field. Fields that a
 * record lacks keep what the object held before the call.
 */
#include "plugins/pellimor/node/node_member_record.h"

#include "plugins/pellimor/detail/item_records.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace pellimor {
namespace {

// The outline's record carries x and y only.
constexpr int kOutlineValues = 2;

} // namespace

void NodeMemberRecord::Read(sys::ReadStream& stream) {
    const int version = stream.ReadByte();
    // Thrown before any field is touched, since the order of fields in a newer layout is unknown
    // here.
    if (version > kVersion) throw "err";
    readVersion = version;
    barIds = ReadIdList(stream);
    stirrupIds = ReadIdList(stream);
    outline.LoadFromStream(stream, kOutlineValues);
    stirrups = ReadItemList<GuJin_Base>(stream);
    barDots = ReadItemList<DianJin_Base>(stream);
    elevationOffset = static_cast<std::int32_t>(stream.ReadUInt32());
    stream.ReadWString(name);
    // Version 2 alone carries four extra bytes here; they are read and dropped so that the
    // annotations start at the right place.
    if (version == 2) stream.ReadUInt32();
    annotations = ReadItemList<BiaoZhu_Base>(stream);
    const int vertices = stream.ReadUInt16();
    path.clear();
    for (int i = 0; i < vertices; ++i) {
        sys::PolyVertex v;
        v.point.x = stream.ReadDouble();
        v.point.y = stream.ReadDouble();
        const double bulge = stream.ReadDouble();
        // A bulge beyond the float range is damaged data, not an arc.
        if (bulge > 3.0e38 || bulge < -3.0e38) throw "err";
        v.bulge = static_cast<float>(bulge);
        path.push_back(v);
    }
    // From here on a field exists only from its version upwards: a version 5 record ends after
    // number, and layer, notation, pathOffset and colour stay as they were.
    if (version >= 4) locked = stream.ReadByte() != 0;
    if (version >= 5) stream.ReadWString(number);
    if (version >= 6) layer = stream.ReadByte();
    if (version >= 7) {
        notation.diameterByte = stream.ReadByte();
        notation.secondDiameterByte = stream.ReadByte();
        notation.word = stream.ReadUInt16();
        notation.normalSpacing = stream.ReadUInt16();
        pathOffset = stream.ReadVarInt();
    }
    if (version >= 8) colour = stream.ReadUInt32();
}

void NodeMemberRecord::Write(sys::WriteStream& stream) const {
    stream.WriteByte(kVersion);
    WriteIdList(stream, barIds);
    WriteIdList(stream, stirrupIds);
    outline.SaveToStream(stream, kOutlineValues);
    WriteItemList(stream, stirrups);
    WriteItemList(stream, barDots);
    stream.WriteUInt32(static_cast<std::uint32_t>(elevationOffset));
    stream.WriteWString(name.c_str());
    WriteItemList(stream, annotations);
    stream.WriteUInt16(RecordCount16(path.size()));
    for (const sys::PolyVertex& v : path) {
        stream.WriteDouble(v.point.x);
        stream.WriteDouble(v.point.y);
        // The float widens to a double exactly, so a finite bulge reads back unchanged.
        stream.WriteDouble(v.bulge);
    }
    stream.WriteByte(locked ? 1 : 0);
    stream.WriteWString(number.c_str());
    stream.WriteByte(layer);
    stream.WriteByte(notation.diameterByte);
    stream.WriteByte(notation.secondDiameterByte);
    stream.WriteUInt16(notation.word);
    stream.WriteUInt16(notation.normalSpacing);
    stream.WriteVarInt(pathOffset);
    stream.WriteUInt32(colour);
}

} // namespace pellimor
