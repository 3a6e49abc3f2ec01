// The system save dialog in which a module's layout export lets the user name its DWG file.
#pragma once

#include <string>

#include "platform/types.h"

namespace ui {

// The save dialog for "*.dwg" files, listed under the type name, over the owner, starting in
// the folder (none when empty) with the default file name, cut to the dialog's 259
// characters; it asks before replacing a file and wants an existing folder. The chosen path,
// or empty when cancelled or failed.
std::wstring AskDwgSavePathIn(HWND owner, const std::wstring& folder, const std::wstring& defaultName,
                              const std::wstring& typeName = L"*.dwg");

} // namespace ui
