// "Sheet.xml" in the project's folder "图纸": the sheet file and origin of each floor that
// has a sheet. Format and merging rules at the top of project_sheet_xml.cpp.
#pragma once

#include <cstdint>

namespace sys {
class InDatabase;
} // namespace sys

// The progress callback of the loaders (PumpMessages in the shape the model reader takes).
using SheetProgress = void (*)();

// Writes the placements of the open project's floors to path, keeping the entries of floors
// whose sheets were not loaded; nothing is written when the file would not change, nor
// when the old file is kept (there but unreadable or damaged: the user was told, and the
// file stays as it is) unless the user, asked because the placements were edited, lets
// the save replace it. False when the file had to be written and could not be (the
// system's reason in the last error); true without an open project.
bool WriteSheetXml(const wchar_t* path);
// The same over a database.
bool WriteSheetXml(sys::InDatabase& database, const wchar_t* path);
// Reads the open project's Sheet.xml as the project opens, whether or not a floor is
// current: a list that is there but does not read, or is damaged, is kept from then on, the
// user told once with the file and the reason.
void CheckSheetXml();
// Loads the sheet of the floor named in the open project's Sheet.xml when the floor has
// none yet: closes the view's start page, attaches a new floor drawing and reads the sheet
// file into it. "图纸文件丢失！" when a local sheet file is missing.
void ReadSheetXml(std::uint64_t floorId, SheetProgress progress);
