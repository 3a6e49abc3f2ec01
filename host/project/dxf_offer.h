// The offer made when a DWG file was asked for and the exchange library, which writes DXF
// alone, made none: the user is told why and may have the same drawing written as a DXF file
// of the same name instead. Never a file named ".dwg" that is not one.
#pragma once

#include <functional>
#include <string>

#include "platform/types.h"

// Whether the path names a DWG file (".dwg" in any case).
bool IsDwgPath(const std::wstring& path);
// The path with its ".dwg" replaced by ".dxf".
std::wstring DxfPathFor(const std::wstring& dwgPath);

enum class DxfOffer {
    kNotOffered, // not a DWG path, or the library gave no reason for making no file
    kDeclined,   // the user kept to the DWG
    kWritten,    // the DXF file was written
    kFailed,     // the DXF file could not be written either
};

// After write(dwgPath) made no file and the library said why (DwgWriteRefusal): asks the
// user, over owner with the caption, whether to write the DXF file instead, and writes it
// with write when the answer is yes; written receives its path.
DxfOffer OfferDxfInstead(HWND owner, const std::wstring& dwgPath, const wchar_t* caption,
                         const std::function<bool(const wchar_t*)>& write, std::wstring* written = nullptr);
