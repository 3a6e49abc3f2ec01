/*
 * Builds a DWG path whose name is not yet taken. The names are cleaned and joined, the lengths
 * checked, the folder made if missing, and a number added while a file of that name opens. The
 * status tells whether the path may be used, as folder and path can be filled on failure too.
 */
#include "plugins/korvath/editor/layout_drawing_path.h"

#include "platform/kernel/file.h"

namespace korvath {
namespace {

bool FileOpens(const std::wstring& path) {
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        return false;
    }
    CloseHandle(h);
    return true;
}

// The strict comparison leaves one place for the terminator, so 299 characters is the longest text
// that fits.
bool Fits(const std::wstring& text) {
    return text.size() < kLayoutPathBuffer;
}

} // namespace

std::wstring LayoutFileNamePart(const std::wstring& text) {
    std::wstring out;
    out.reserve(text.size());
    for (wchar_t c : text) {
        const bool bad = c < 0x20 || c == 0x7F || c == L'/' || c == L'\\' || c == L':' || c == L'*' || c == L'?' ||
                         c == L'"' || c == L'<' || c == L'>' || c == L'|';
        out.push_back(bad ? L'_' : c);
    }
    // With the separators gone ".." can no longer name a parent, but a part made of dots
    // alone would still read as one on its own; keep such runs out of the name.
    for (std::size_t i = out.find(L".."); i != std::wstring::npos; i = out.find(L"..", i)) {
        // Both dots of a pair are replaced, so "..." becomes "__." and a single dot, as in "1.5",
        // stays.
        out[i] = L'_';
        out[i + 1] = L'_';
    }
    return out;
}

LayoutPathResult LayoutDrawingPath(const std::wstring& projectFolder, const std::wstring& lastFolder,
                                   const std::wstring& floorName, const std::wstring& name) {
    LayoutPathResult r;
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    if (projectFolder.rfind(L"IP:", 0) == 0) {
        r.status = LayoutPathStatus::NetworkProject;
        return r;
    }
    r.folder = lastFolder.empty() ? projectFolder + L"\\梁\\" : lastFolder;
    if (!r.folder.empty() && r.folder.back() != L'\\' && r.folder.back() != L'/') {
        r.folder.push_back(L'\\');
    }
    const std::wstring base = LayoutFileNamePart(floorName) + L"-" + LayoutFileNamePart(name);
    r.path = r.folder + base + L".dwg";
    // Checked before the disk is touched, so no folder is made for a path that cannot be used.
    if (!Fits(r.folder) || !Fits(r.path)) {
        r.status = LayoutPathStatus::PathTooLong;
        return r;
    }
    if (GetFileAttributesW(r.folder.c_str()) == INVALID_FILE_ATTRIBUTES) {
        // CreateDirectoryW makes only the last level, so a missing parent ends in FolderNotMade.
        // The attributes are read again instead of using its result, so a folder that appeared
        // meanwhile also counts.
        CreateDirectoryW(r.folder.c_str(), nullptr);
        const DWORD a = GetFileAttributesW(r.folder.c_str());
        if (a == INVALID_FILE_ATTRIBUTES || (a & FILE_ATTRIBUTE_DIRECTORY) == 0) {
            r.status = LayoutPathStatus::FolderNotMade;
            return r;
        }
    }
    for (int n = 1; FileOpens(r.path); ++n) {
        r.path = r.folder + base + L"_" + std::to_wstring(n) + L".dwg";
        // The suffix lengthens the path: 298 characters pass the first check, but "_1" makes 300
        // and fails here.
        if (!Fits(r.path)) {
            r.status = LayoutPathStatus::PathTooLong;
            return r;
        }
    }
    return r;
}

} // namespace korvath
