// The model-file records of the beam notation items, the concentrated notation and the
// in-situ items. These bytes are part of the beam entity's record: their order is binding.
#pragma once

#include "plugins/korvath/notation/beam_notation.h"
#include "plugins/korvath/notation/in_situ_items.h"
#include "plugins/korvath/specs/side_bar_spec.h"
#include "plugins/korvath/specs/stirrup_spec.h"

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace korvath::notation {

void WriteSection(const BeamSection& value, sys::WriteStream& stream);
void ReadSection(BeamSection* value, sys::ReadStream& stream);
void WriteSideBars(const SideBarSpec& value, sys::WriteStream& stream);
void ReadSideBars(SideBarSpec* value, sys::ReadStream& stream);
void WriteStirrups(const StirrupSpec& value, sys::WriteStream& stream);
void ReadStirrups(StirrupSpec* value, sys::ReadStream& stream);
void WriteHaunch(const HaunchSpec& value, sys::WriteStream& stream);
// Reads version 1 and the older version 0, whose bar bytes are skipped.
void ReadHaunch(HaunchSpec* value, sys::ReadStream& stream);
void WriteTie(const TieBarSpec& value, sys::WriteStream& stream);
void ReadTie(TieBarSpec* value, sys::ReadStream& stream);
void WriteDiagonal(const DiagonalBarSpec& value, sys::WriteStream& stream);
void ReadDiagonal(DiagonalBarSpec* value, sys::ReadStream& stream);
void WriteItems(const fouces_bottom& value, sys::WriteStream& stream);
void ReadItems(fouces_bottom* value, sys::ReadStream& stream);
// Texts are cut to their capacities on reading.
void WriteNotation(const BeamNotation& value, sys::WriteStream& stream);
void ReadNotation(BeamNotation* value, sys::ReadStream& stream);

void WriteInSitu(const beamyuanwei& value, sys::WriteStream& stream);
void ReadInSitu(beamyuanwei* value, sys::ReadStream& stream);
void WriteInSitu(const beamyuanwei_top& value, sys::WriteStream& stream);
void ReadInSitu(beamyuanwei_top* value, sys::ReadStream& stream);
void WriteInSitu(const beamyuanwei_bottom& value, sys::WriteStream& stream);
void ReadInSitu(beamyuanwei_bottom* value, sys::ReadStream& stream);

} // namespace korvath::notation
