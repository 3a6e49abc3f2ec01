// Writing a finished layout drawing (排布图) through the host, and telling the user when the
// host could not write the file.
#pragma once

#include <string>

#include "platform/windows.h"

namespace sys {
class VectorImage;
}

namespace korvath {

// The one text every layout-drawing export shows when it cannot write its file.
inline constexpr wchar_t kLayoutExportFailed[] = L"导出失败，检查DWG文件是否未在使用！";

// Hands the image to the host as the DWG file at path (offset 0, 0). True only when the host
// answered that it wrote the file; otherwise the failure message box, owned by owner, has
// been shown (the file may be open in another program, the DWG library may be missing, or
// there is no host to write it).
bool WriteLayoutDrawing(const sys::VectorImage& image, const std::wstring& path, HWND owner);

} // namespace korvath
