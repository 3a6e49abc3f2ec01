// The spacing notations as the members' records hold them: the diameter byte (and, for the
// alternating notation, the second diameter byte) before the grade-and-spacing word, so three
// or four bytes, with no version or count of their own; and the tie notation in seven.
#pragma once

#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"
#include "tolvek/sys/plugin/rebar_tie_spec.h"

namespace sys {

class ReadStream;
class WriteStream;

void WriteSpacingSpec(WriteStream& stream, const RebarSpacingSpec& spec);
RebarSpacingSpec ReadSpacingSpec(ReadStream& stream);

void WriteAltSpacingSpec(WriteStream& stream, const RebarAltSpacingSpec& spec);
RebarAltSpacingSpec ReadAltSpacingSpec(ReadStream& stream);

// Grade, diameter, the spacing across and the one along (uint16 each), and the pattern, 1 矩 or
// 0 梅: any other pattern is 矩 and is written and read as 1.
void WriteTieSpec(WriteStream& stream, const RebarTieSpec& tie);
RebarTieSpec ReadTieSpec(ReadStream& stream);

} // namespace sys
