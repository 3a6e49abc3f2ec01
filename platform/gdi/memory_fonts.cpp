// AddFontMemResourceEx and RemoveFontMemResourceEx: font images written to private files and
// added to the layer's shared fontconfig configuration as application fonts, which the font
// listings leave out.
#include <cstdint>
#include <map>
#include <string>

#include "platform/gdi/font.h"
#include "platform/gdi/font_map.h"
#include "platform/gdi/gdi_object_table.h"
#include "platform/gdi/private_font_file.h"
#include "platform/kernel/error.h"

using namespace platform::gdi;

namespace {

struct MemoryFonts {
    std::uintptr_t next = 1;
    std::map<std::uintptr_t, std::string> files; // by handle
};

MemoryFonts& Registered() {
    static MemoryFonts m;
    return m;
}

} // namespace

extern "C" {

PLATFORM_API HANDLE WINAPI AddFontMemResourceEx(PVOID pFileView, DWORD cjSize, PVOID pvResrved,
                                                DWORD* pNumFonts) {
    GdiGuard guard(GdiLock());
    if (pFileView == nullptr || cjSize == 0 || pvResrved != nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::optional<std::string> path = WritePrivateFontFile(pFileView, cjSize);
    int faces = path ? AddApplicationFont(*path) : 0;
    if (faces == 0) {
        if (path) RemovePrivateFontFile(*path);
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    MemoryFonts& m = Registered();
    std::uintptr_t handle = m.next++;
    m.files[handle] = *path;
    if (pNumFonts) *pNumFonts = static_cast<DWORD>(faces);
    return reinterpret_cast<HANDLE>(handle);
}

PLATFORM_API BOOL WINAPI RemoveFontMemResourceEx(HANDLE h) {
    GdiGuard guard(GdiLock());
    MemoryFonts& m = Registered();
    auto it = m.files.find(reinterpret_cast<std::uintptr_t>(h));
    if (it == m.files.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    std::string path = it->second;
    m.files.erase(it);
    RemoveApplicationFont(path);
    RemovePrivateFontFile(path);
    return TRUE;
}

} // extern "C"
