#pragma once
// The project's cover file "楼层\封面.fm": the designed cover page printed in front of the
// rebar lists, and the default page that stands in when a project has none.

#include <cstdint>
#include <string>
#include <vector>

#include "host/print/cover_shape.h"

namespace host::print {

// Set by every edit in the designer; cleared by a save that reached the disk and right after
// the designer loaded the page.
extern bool coverModified;

enum class CoverLoad {
    Stored,  // every record of the file read
    Default, // no file (or an empty one): the default page
    Damaged, // a record ran past the end of the file: the shapes read before it
    Foreign, // not a cover file: no shapes
    Newer,   // written by a newer program: no shapes; the file must not be saved over
};

// The path of the cover file of a project folder.
std::wstring CoverFilePath(const std::wstring& projectFolder);

// The file's bytes for a list.
std::vector<std::uint8_t> CoverFileBytes(const CoverShapeList& shapes);

// Appends to `shapes` the shapes stored in `bytes` (a whole cover file).
CoverLoad ReadCoverBytes(const std::uint8_t* bytes, std::uint32_t n, CoverShapeList& shapes);

// Appends the 13 shapes of the default cover page. Does not touch coverModified.
void AppendDefaultCoverPage(CoverShapeList& shapes);

// Appends the project's stored page, or the default page when there is no file. A file that
// is there but does not read, or is damaged (Damaged, Foreign, Newer), is kept: the user is
// told once with the reason, and a save replaces it only after asking (SaveCoverFile).
CoverLoad LoadCoverFile(const std::wstring& projectFolder, CoverShapeList& shapes);

// Writes the list over the project's cover file when coverModified is set. The old file is
// replaced only by a complete new one: true when the file was written (coverModified then
// cleared); false, with coverModified left set and the old file in place, when the
// "楼层" folder is missing or the write fails. An empty list removes the file and leaves
// coverModified set. A kept file (LoadCoverFile) is left as it is unless the page differs
// from the one shown of it and the user, asked, lets the save replace it (its bytes kept as
// "封面.fm.damaged"); true, coverModified cleared, when it is left.
bool SaveCoverFile(const std::wstring& projectFolder, const CoverShapeList& shapes);

} // namespace host::print
