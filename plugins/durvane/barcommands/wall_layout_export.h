// 导出排布图: the layout drawings of the selected walls, stacked in the order of their numbers,
// written as one DWG file the user names; and the small file operations it needs.
#pragma once

#include <string>

namespace durvane {

// Qiang_LiJinPaiBu.
void CmdQiangLiJinPaiBu();

// -1 when the file's attributes cannot be read (missing, or a bad path; told on standard
// error), 0 when it opens for reading and writing without sharing, 1 when another opening holds
// it (a sharing or lock violation), 2 for any other failure (told on standard error).
int IsFileLocked(const std::wstring& path);

// The save dialog for the DWG file, starting in the project's folder "\墙" (made when missing;
// none for a project on the network store) with the default file name; the chosen path, or
// empty when the dialog is cancelled or fails.
std::wstring AskLayoutDwgPath(const std::wstring& defaultName);

// How the export opens the folder of the written file (the shell's "open"); tests put their
// own in place.
using LayoutFolderOpener = void (*)(const std::wstring& folder);
LayoutFolderOpener& LayoutExportFolderOpener();

} // namespace durvane
