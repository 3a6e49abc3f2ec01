/*
 * Stores and loads lists of ids, points and polyline vertices as a count followed by the elements.
 * Each writer has a reader that must take the same fields in the same order and width, since
 * nothing in the data marks the element type. The readers share ReadList, which differs per type
 * only in the callback that reads one element.
 */
#include "plugins/korvath/beam/element_array_streams.h"

#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

namespace {

// The list is only replaced once every element has been read.
template <typename T, typename ReadOne>
void ReadList(sys::ReadStream& stream, std::vector<T>& out, ReadOne readOne)
{
    std::vector<T> read;
    const std::uint32_t count = stream.ReadVarUInt();
    for (std::uint32_t i = 0; i < count; ++i) read.push_back(readOne());
    // Earlier contents are dropped, not appended to; a count of 0 leaves the list empty.
    out = std::move(read);
}

} // namespace

void WriteIdArray(sys::WriteStream& stream, const std::vector<std::uint64_t>& ids)
{
    stream.WriteVarUInt(static_cast<std::uint32_t>(ids.size()));
    for (std::uint64_t id : ids) stream.WriteUInt64(id);
}

void ReadIdArray(sys::ReadStream& stream, std::vector<std::uint64_t>& ids)
{
    ReadList(stream, ids, [&] { return stream.ReadUInt64(); });
}

void WritePoint2dArray(sys::WriteStream& stream, const std::vector<sys::Point2d>& points)
{
    stream.WriteVarUInt(static_cast<std::uint32_t>(points.size()));
    for (const sys::Point2d& p : points) stream.WritePoint2d(p);
}

void ReadPoint2dArray(sys::ReadStream& stream, std::vector<sys::Point2d>& points)
{
    ReadList(stream, points, [&] { return stream.ReadPoint2d(); });
}

void WritePolyVertexArray(sys::WriteStream& stream, const std::vector<sys::PolyVertex>& vertices)
{
    stream.WriteVarUInt(static_cast<std::uint32_t>(vertices.size()));
    for (const sys::PolyVertex& v : vertices) {
        stream.WriteDouble(v.point.x);
        stream.WriteDouble(v.point.y);
        stream.WriteFloat(v.bulge);
    }
}

void ReadPolyVertexArray(sys::ReadStream& stream, std::vector<sys::PolyVertex>& vertices)
{
    ReadList(stream, vertices, [&] {
        // Named locals fix the reading order: the evaluation order of function arguments is
        // unspecified in C++, so reads placed inside the constructor call could swap x and y.
        const double x = stream.ReadDouble();
        const double y = stream.ReadDouble();
        const float bulge = stream.ReadFloat();
        return sys::PolyVertex(sys::Point2d(x, y), bulge);
    });
}

int WritePoint3dArray(sys::WriteStream& stream, std::span<const sys::Point3d> points)
{
    stream.WriteVarUInt(static_cast<std::uint32_t>(points.size()));
    for (const sys::Point3d& p : points) stream.WritePoint3d(p);
    return static_cast<int>(points.size());
}

int ReadPoint3dArray(sys::ReadStream& stream, std::vector<sys::Point3d>& points)
{
    ReadList(stream, points, [&] { return stream.ReadPoint3d(); });
    // After the replacement the size equals the stored count, matching what WritePoint3dArray
    // returned.
    return static_cast<int>(points.size());
}

} // namespace korvath
