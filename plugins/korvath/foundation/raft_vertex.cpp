#include "plugins/korvath/foundation/raft_vertex.h"

#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

void RaftVertex::Write(sys::WriteStream& stream) const {
    int flags = 0;
    if (bulge != 0.0F) flags |= 0x01;
    if (valueA != 0 && valueB != 0) flags |= 0x02;
    stream.WriteByte(flags);
    stream.WriteUInt16(valueA);
    stream.WriteInt16(valueB);
    stream.WriteFloat(bulge);
    stream.WriteDouble(x);
    stream.WriteDouble(y);
}

void RaftVertex::Read(sys::ReadStream& stream) {
    bulge = 0.0F;
    valueA = 0;
    valueB = 0;
    stream.ReadByte();
    valueA = stream.ReadUInt16();
    valueB = stream.ReadInt16();
    bulge = stream.ReadFloat();
    x = stream.ReadDouble();
    y = stream.ReadDouble();
}

void WriteRaftVertices(sys::WriteStream& stream, const std::vector<RaftVertex>& vertices) {
    stream.WriteVarUInt(static_cast<std::uint32_t>(vertices.size()));
    for (const RaftVertex& vertex : vertices)
        vertex.Write(stream);
}

void ReadRaftVertices(sys::ReadStream& stream, std::vector<RaftVertex>* vertices) {
    const std::uint32_t count = stream.ReadVarUInt();
    vertices->clear();
    for (std::uint32_t i = 0; i < count; ++i) {
        RaftVertex vertex;
        vertex.Read(stream);
        vertices->push_back(vertex);
    }
}

} // namespace korvath
