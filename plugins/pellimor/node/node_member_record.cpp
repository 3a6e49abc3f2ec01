#include "plugins/pellimor/node/node_member_record.h"

#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace pellimor {
namespace {

// The outline's record carries x and y only.
constexpr int kOutlineValues = 2;

void WriteCount(sys::WriteStream& stream, std::size_t count) {
    if (count > 0xFFFF) throw "err";
    stream.WriteUInt16(static_cast<std::uint16_t>(count));
}

void WriteIds(sys::WriteStream& stream, const std::vector<std::uint64_t>& ids) {
    WriteCount(stream, ids.size());
    for (std::uint64_t id : ids) stream.WriteUInt64(id);
}

void ReadIds(sys::ReadStream& stream, std::vector<std::uint64_t>& ids) {
    const int count = stream.ReadUInt16();
    ids.clear();
    for (int i = 0; i < count; ++i) ids.push_back(stream.ReadUInt64());
}

// Items are read one by one, so a count larger than the data throws at the end of the data
// instead of allocating the whole count first.
template <typename Item> void ReadItems(sys::ReadStream& stream, std::vector<Item>& items) {
    const int count = stream.ReadUInt16();
    items.clear();
    for (int i = 0; i < count; ++i) {
        Item item;
        item.LoadFromStream(stream);
        items.push_back(std::move(item));
    }
}

template <typename Item> void WriteItems(sys::WriteStream& stream, const std::vector<Item>& items) {
    WriteCount(stream, items.size());
    for (const Item& item : items) item.SaveToStream(stream);
}

} // namespace

void NodeMemberRecord::Read(sys::ReadStream& stream) {
    const int version = stream.ReadByte();
    if (version > kVersion) throw "err";
    readVersion = version;
    ReadIds(stream, barIds);
    ReadIds(stream, stirrupIds);
    outline.LoadFromStream(stream, kOutlineValues);
    ReadItems(stream, stirrups);
    ReadItems(stream, barDots);
    elevationOffset = static_cast<std::int32_t>(stream.ReadUInt32());
    stream.ReadWString(name);
    if (version == 2) stream.ReadUInt32();
    ReadItems(stream, annotations);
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
    WriteIds(stream, barIds);
    WriteIds(stream, stirrupIds);
    outline.SaveToStream(stream, kOutlineValues);
    WriteItems(stream, stirrups);
    WriteItems(stream, barDots);
    stream.WriteUInt32(static_cast<std::uint32_t>(elevationOffset));
    stream.WriteWString(name.c_str());
    WriteItems(stream, annotations);
    WriteCount(stream, path.size());
    for (const sys::PolyVertex& v : path) {
        stream.WriteDouble(v.point.x);
        stream.WriteDouble(v.point.y);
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
