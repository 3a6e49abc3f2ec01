// The stored form of a span's stirrup zones: the distinct zones in order of first
// appearance, then, when some zone repeats, the index of every zone into them.
#pragma once

#include <vector>

#include "plugins/korvath/beam/stirrup_zone.h"

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace korvath {

void WriteStirrupZones(sys::WriteStream& stream, const std::vector<StirrupZone>& zones);
// `version` is the span record's: below 6 a zone's length is 16 bits, below 5 it has no
// legs. Throws std::out_of_range for an index past the distinct zones and the stream's
// "err" when the data runs out; the result is only touched on success.
void ReadStirrupZones(sys::ReadStream& stream, int version, std::vector<StirrupZone>& zones);

} // namespace korvath
