// The field encodings a bar run's record shares with the single slab bar entity: offsets from
// P1 as float pairs, hook lists as a count and int32 elements.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace gravik {

void WriteRunOffset(sys::WriteStream& s, const sys::Point2d& v);
sys::Point2d ReadRunOffset(sys::ReadStream& s, const sys::Point2d& base);
void WriteRunList(sys::WriteStream& s, const std::vector<std::int32_t>& list);
// Throws "err" for a count the record cannot hold.
std::vector<std::int32_t> ReadRunList(sys::ReadStream& s);

} // namespace gravik
