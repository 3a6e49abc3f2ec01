// "RenFangPaiBu" (导出排布图): the civil-air-defence layout drawing. The picked door members'
// layout details are stacked bottom to top in the natural order of their numbers, 500 apart,
// and written through the host's DWG writer into a file the user chooses, by default named
// after the current floor in the project's folder "人防"; the folder is then opened.
#pragma once

#include <string>
#include <vector>

#include "platform/windows.h"

namespace sys {
class VectorImage;
}

namespace pellimor {

class CRenFangGouJian;

struct RenFangLayoutServices {
    using PaintFunction = void (*)(CRenFangGouJian& member, sys::VectorImage& image);
    using SavePathFunction = std::wstring (*)(HWND owner, const std::wstring& defaultName);
    using MessageFunction = int (*)(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type);
    using OpenFolderFunction = void (*)(const std::wstring& folder);

    PaintFunction paint;
    SavePathFunction savePath;
    MessageFunction message;
    OpenFolderFunction openFolder;
};

// What the export paints with and asks through: the member's layout painter, the save
// dialog starting in the project's "人防", the message box and the shell (tests replace them).
RenFangLayoutServices& RenFangLayoutHooks();

// The members' pictures stacked: sorted stably by number (digit runs by value), each with its
// left edge at x 0 and its bottom 500 above the top of those before it (the first at 500); a
// member that paints nothing takes no room.
void BuildRenFangLayout(std::vector<CRenFangGouJian*> members, sys::VectorImage& drawing);

// The command (the document's command thread).
void CmdRenFangPaiBu();

// A member's sized detail (covers 40, drawn for a sill over the depth of its support) and its
// label below it, recorded into image through the detail editor's drawing view; nothing
// for a member without bars or in the formwork edition. A sill's elevation offset is
// rewritten by the support it finds (window/ren_fang_layout_detail.cpp).
void PaintLayoutDetail(CRenFangGouJian& member, sys::VectorImage& image);

} // namespace pellimor
