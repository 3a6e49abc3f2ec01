/*
 * Keeps an outline's vertices and the edges derived from them through copying, shifting and two
 * binary record forms. Both records carry vertices alone, so after a load the edges stay as they
 * were until OffsetEdges runs. Copying goes through Assign, which clones the edges so that no two
 * outlines share one.
 */
#include "plugins/pellimor/detail/bian_kuang_base.h"

#include <cmath>

#include "plugins/pellimor/detail/item_records.h"

namespace pellimor {

BianKuang_Base::BianKuang_Base(const sys::PolyVertex* vertices, int count) {
    for (int i = 0; vertices != nullptr && i < count; ++i) {
        OutlineVertex v;
        // floor goes towards minus infinity, not zero: -0.5 becomes -1.
        v.vertex =
            sys::PolyVertex(sys::Point2d(std::floor(vertices[i].point.x), std::floor(vertices[i].point.y)),
                            vertices[i].bulge);
        vertices_.push_back(v);
    }
}

BianKuang_Base::BianKuang_Base(const BianKuang_Base& other) : DY_Base(other) {
    Assign(other);
}

BianKuang_Base& BianKuang_Base::operator=(const BianKuang_Base& other) {
    Assign(other);
    return *this;
}

void BianKuang_Base::Assign(const BianKuang_Base& other) {
    // Without this test a self-assignment would clear the edges before cloning them.
    if (this == &other) return;
    vertices_ = other.vertices_;
    edges_.clear();
    for (const auto& edge : other.edges_)
        edges_.push_back(edge->Clone());
}

void BianKuang_Base::CloneInto(DY_Base& target) const {
    SameKind<BianKuang_Base>(target).Assign(*this);
}

std::unique_ptr<DY_Base> BianKuang_Base::Clone() const {
    return std::make_unique<BianKuang_Base>(*this);
}

void BianKuang_Base::Read(sys::MemoryStream& stream) {
    const int version = ReadVersion(stream, kRecordVersion);
    const int count = stream.ReadUInt16();
    // Filled apart and moved in at the end, so an exception during reading leaves the present
    // vertices whole.
    std::vector<OutlineVertex> read;
    for (int i = 0; i < count; ++i) {
        OutlineVertex v;
        v.vertex = ReadVertex(stream);
        // Older records have no mark byte; reading one would put every later vertex out of step.
        // The mark then keeps its default of 0.
        if (version >= 3) v.sideMark = stream.ReadByte();
        read.push_back(v);
    }
    vertices_ = std::move(read);
}

void BianKuang_Base::Write(sys::MemoryStream& stream) const {
    stream.WriteByte(kRecordVersion);
    stream.WriteInt16(static_cast<int>(vertices_.size()));
    for (const OutlineVertex& v : vertices_) {
        WriteVertex(stream, v.vertex);
        stream.WriteByte(v.sideMark);
    }
}

void BianKuang_Base::ShiftOrigin(float dx, float dy) {
    // The point (dx, dy) becomes the new origin: with a shift of (100, 50), a vertex at (120, 80)
    // moves to (20, 30). The edges move by the same amount and so still fit the vertices without a
    // rebuild.
    const sys::Point2d shift(dx, dy);
    for (OutlineVertex& v : vertices_)
        v.vertex.point = v.vertex.point.Subtract(shift);
    for (auto& edge : edges_) {
        edge->SetStart(edge->Start().Subtract(shift));
        edge->SetEnd(edge->End().Subtract(shift));
    }
}

void BianKuang_Base::SaveToStream(sys::WriteStream& stream, int valuesPerVertex) const {
    // Checked before the first byte goes out, so a wrong count leaves the stream untouched. What
    // is thrown is a string literal, which a handler for std::exception does not catch.
    if (valuesPerVertex != 2 && valuesPerVertex != 3) throw "err";
    stream.WriteByte(kRecordVersion);
    stream.WriteUInt16(RecordCount16(vertices_.size()));
    for (const OutlineVertex& v : vertices_) {
        const float values[3] = {static_cast<float>(v.vertex.point.x), static_cast<float>(v.vertex.point.y),
                                 v.vertex.bulge};
        // Four bytes per float: 8 for x and y, or 12 with the bulge. The size is not recorded, so
        // the reader cannot detect a different choice. As floats, whole millimetres are exact up
        // to 16 777 216.
        stream.Write(values, 4 * valuesPerVertex);
        stream.WriteByte(v.sideMark);
    }
}

void BianKuang_Base::LoadFromStream(sys::ReadStream& stream, int valuesPerVertex) {
    if (valuesPerVertex != 2 && valuesPerVertex != 3) throw "err";
    const int version = ReadVersion(stream, kRecordVersion);
    const int count = stream.ReadUInt16();
    vertices_.assign(static_cast<std::size_t>(count), OutlineVertex());
    for (OutlineVertex& v : vertices_) {
        // Zeroed for each vertex, so a two-value record leaves the bulge at 0.
        float values[3] = {0, 0, 0};
        ReadRaw(stream, values, 4 * valuesPerVertex);
        v.vertex = sys::PolyVertex(sys::Point2d(values[0], values[1]), values[2]);
        if (version >= 3) v.sideMark = stream.ReadByte();
    }
}

void BianKuang_Base::OffsetEdges(double d) {
    // Later changes to the vertices do not reach the edges; call this again after them.
    BuildOffsetEdges(GetPolyVertices(), edges_, d);
}

std::vector<sys::PolyVertex> BianKuang_Base::GetPolyVertices() const {
    std::vector<sys::PolyVertex> out;
    CopyPolyVertices(out);
    return out;
}

void BianKuang_Base::CopyPolyVertices(std::vector<sys::PolyVertex>& out) const {
    // resize does not give memory back when shrinking, and every element left is overwritten
    // below.
    out.resize(vertices_.size());
    for (std::size_t i = 0; i < vertices_.size(); ++i)
        out[i] = vertices_[i].vertex;
}

bool BianKuang_Base::SameVertices(const BianKuang_Base& other) const {
    if (vertices_.size() != other.vertices_.size()) return false;
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        const sys::PolyVertex& a = vertices_[i].vertex;
        const sys::PolyVertex& b = other.vertices_[i].vertex;
        // Compared index by index: the same shape listed from another starting vertex counts as
        // different.
        if (std::fabs(a.point.x - b.point.x) > 0.001 || std::fabs(a.point.y - b.point.y) > 0.001 ||
            std::fabs(a.bulge - b.bulge) > 0.001)
            return false;
    }
    return true;
}

} // namespace pellimor
