/*
 * Copies, stores and shifts a polyline's vertices, with Read taking the fields in the order Write
 * puts them.
 */
#include "plugins/pellimor/detail/ddx_base.h"

#include "plugins/pellimor/detail/item_records.h"

namespace pellimor {

void DDX_Base::CloneInto(DY_Base& target) const {
    SameKind<DDX_Base>(target).Assign(*this);
}

std::unique_ptr<DY_Base> DDX_Base::Clone() const {
    return std::make_unique<DDX_Base>(*this);
}

void DDX_Base::Read(sys::MemoryStream& stream) {
    ReadVersion(stream, kRecordVersion);
    const int count = stream.ReadUInt16();
    // Vertices are gathered apart and moved in at the end, so a record cut short throws without
    // touching the present ones.
    std::vector<sys::PolyVertex> read;
    for (int i = 0; i < count; ++i)
        read.push_back(ReadVertex(stream));
    vertices_ = std::move(read);
}

void DDX_Base::Write(sys::MemoryStream& stream) const {
    stream.WriteByte(kRecordVersion);
    // Read takes the count back as an unsigned 16-bit number, so a record can describe at most
    // 65535 vertices.
    stream.WriteInt16(static_cast<int>(vertices_.size()));
    for (const sys::PolyVertex& v : vertices_)
        WriteVertex(stream, v);
}

void DDX_Base::ShiftOrigin(float dx, float dy) {
    for (sys::PolyVertex& v : vertices_)
        v.point = v.point.Subtract(sys::Point2d(dx, dy));
}

} // namespace pellimor
