// AddFontMemResourceEx and RemoveFontMemResourceEx: font images written to private files and
// added to GDI's fontconfig configuration as application fonts.
//
// Fontconfig cannot drop one application font, so removing one clears them all and adds the
// others back.
#include "platform/gdi/memory_fonts.h"

#include <map>
#include <vector>

#include "platform/gdi/font.h"
#include "platform/gdi/gdi_object_table.h"
#include "platform/gdi/private_font_file.h"
#include "platform/gdi/text_engine.h"
#include "platform/kernel/error.h"

namespace platform::gdi {

namespace {

struct MemoryFonts {
    std::uintptr_t next = 1;
    std::map<std::uintptr_t, std::string> files; // by handle
};

MemoryFonts& memoryFonts() {
    static MemoryFonts m;
    return m;
}

int facesIn(FcConfig* config, const std::string& path) {
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FILE, reinterpret_cast<const FcChar8*>(path.c_str()));
    FcObjectSet* os = FcObjectSetBuild(FC_FAMILY, FC_INDEX, nullptr);
    FcFontSet* fs = FcFontList(config, pat, os);
    int n = fs ? fs->nfont : 0;
    if (fs) FcFontSetDestroy(fs);
    FcObjectSetDestroy(os);
    FcPatternDestroy(pat);
    return n;
}

} // namespace

bool IsMemoryFontFile(const std::string& path) {
    for (const auto& [handle, file] : memoryFonts().files)
        if (file == path) return true;
    return false;
}

} // namespace platform::gdi

using namespace platform::gdi;

extern "C" {

PLATFORM_API HANDLE WINAPI AddFontMemResourceEx(PVOID pFileView, DWORD cjSize, PVOID pvResrved,
                                                DWORD* pNumFonts) {
    GdiGuard guard(GdiLock());
    if (pFileView == nullptr || cjSize == 0 || pvResrved != nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    FcConfig* config = GdiFontConfig();
    std::optional<std::string> path = WritePrivateFontFile(pFileView, cjSize);
    if (!config || !path) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    int faces = 0;
    if (FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path->c_str())))
        faces = facesIn(config, *path);
    if (faces == 0) {
        // Not a font: take back whatever fontconfig kept of it.
        FcConfigAppFontClear(config);
        for (const auto& [handle, file] : memoryFonts().files)
            FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str()));
        RemovePrivateFontFile(*path);
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    GdiFontsChanged();
    MemoryFonts& m = memoryFonts();
    std::uintptr_t handle = m.next++;
    m.files[handle] = *path;
    if (pNumFonts) *pNumFonts = static_cast<DWORD>(faces);
    return reinterpret_cast<HANDLE>(handle);
}

PLATFORM_API BOOL WINAPI RemoveFontMemResourceEx(HANDLE h) {
    GdiGuard guard(GdiLock());
    MemoryFonts& m = memoryFonts();
    auto it = m.files.find(reinterpret_cast<std::uintptr_t>(h));
    if (it == m.files.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    std::string path = it->second;
    m.files.erase(it);
    FcConfig* config = GdiFontConfig();
    FcConfigAppFontClear(config);
    for (const auto& [handle, file] : m.files)
        FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str()));
    GdiFontsChanged();
    RemovePrivateFontFile(path);
    return TRUE;
}

} // extern "C"
