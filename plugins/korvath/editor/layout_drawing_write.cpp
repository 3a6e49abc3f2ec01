/*
 * Turns the host's answer into a result, returning false only after the user has closed the
 * message box.
 */
#include "plugins/korvath/editor/layout_drawing_write.h"

#include "tolvek/sys/quick/vector_image.h"

namespace korvath {

bool WriteLayoutDrawing(const sys::VectorImage& image, const std::wstring& path, HWND owner) {
    if (image.ToCadEntities(path.c_str(), 0.0f, 0.0f)) return true;
    MessageBoxW(owner, kLayoutExportFailed, L"提示", MB_OK);
    return false;
}

} // namespace korvath
