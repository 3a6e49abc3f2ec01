// The common stored shape of the beam module's element lists: a var-uint count followed by
// the elements. Readers treat the count as a claim: the list grows one element at a time
// while the data is there, so a forged count ends in the stream's "err".
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace korvath {

// Object handles, 8 bytes each.
void WriteIdArray(sys::WriteStream& stream, const std::vector<std::uint64_t>& ids);
void ReadIdArray(sys::ReadStream& stream, std::vector<std::uint64_t>& ids);
// Two doubles each.
void WritePoint2dArray(sys::WriteStream& stream, const std::vector<sys::Point2d>& points);
void ReadPoint2dArray(sys::ReadStream& stream, std::vector<sys::Point2d>& points);
// x, y as doubles, the bulge as a float: 20 bytes each.
void WritePolyVertexArray(sys::WriteStream& stream, const std::vector<sys::PolyVertex>& vertices);
void ReadPolyVertexArray(sys::ReadStream& stream, std::vector<sys::PolyVertex>& vertices);
// Three doubles each. Both return the count.
int WritePoint3dArray(sys::WriteStream& stream, std::span<const sys::Point3d> points);
int ReadPoint3dArray(sys::ReadStream& stream, std::vector<sys::Point3d>& points);

} // namespace korvath
