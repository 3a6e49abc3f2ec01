// The plan outlines in the records of a cap's stirrups: u16 k, then k {point (two doubles),
// f32 bulge}.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace pellimor {

void WriteCapOutline(sys::WriteStream& stream, const std::vector<sys::PolyVertex>& outline);
// Grows with the data: a count never sizes what the data does not back.
std::vector<sys::PolyVertex> ReadCapOutline(sys::ReadStream& stream);

} // namespace pellimor
