// 导出排布图: the layout drawings of the selected walls, stacked in the order of their numbers,
// written as one DWG file the user names; and the small file operations it needs.
#pragma once

#include <string>

#include "tolvek/sys/stream/file_lock.h"

namespace durvane {

// Qiang_LiJinPaiBu.
void CmdQiangLiJinPaiBu();

using sys::IsFileLocked;

// The save dialog for the DWG file, starting in the project's folder "\墙" (made when missing;
// none for a project on the network store) with the default file name; the chosen path, or
// empty when the dialog is cancelled or fails.
std::wstring AskLayoutDwgPath(const std::wstring& defaultName);

// How the export opens the folder of the written file (the shell's "open"); tests put their
// own in place.
using LayoutFolderOpener = void (*)(const std::wstring& folder);
LayoutFolderOpener& LayoutExportFolderOpener();

} // namespace durvane
