// The file a beam's layout drawing is exported to: the last export folder, or the project's
// "梁" folder (made when missing), "<floor>-<name>.dwg", then _1, _2, ... while taken.
#pragma once

#include <string>

namespace korvath {

enum class LayoutPathStatus {
    Ok,
    NetworkProject, // a project on the network store ("IP:") proposes no path
    PathTooLong,    // the folder or the path would not fit the 300-character buffers
    FolderNotMade,  // the folder was missing and could not be made
};

struct LayoutPathResult {
    LayoutPathStatus status = LayoutPathStatus::Ok;
    std::wstring folder; // with its trailing backslash
    std::wstring path;
};

// Room of the path buffers, terminator included.
inline constexpr std::size_t kLayoutPathBuffer = 300;

// A floor or beam name as one file-name part: path separators, control characters and
// wildcard or device characters become '_', and ".." cannot climb out of the folder.
std::wstring LayoutFileNamePart(const std::wstring& text);

// projectFolder: the document's folder (query 6); lastFolder: the folder of the last export,
// empty before any; floorName: the current floor's name; name: the beam's label or "梁排布图".
LayoutPathResult LayoutDrawingPath(const std::wstring& projectFolder, const std::wstring& lastFolder,
                                   const std::wstring& floorName, const std::wstring& name);

} // namespace korvath
