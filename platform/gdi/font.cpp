// CreateFontIndirectW, CreateFontW, GetTextMetricsW and GetTextFaceW.
#include "platform/gdi/font.h"

#include <algorithm>

#include "platform/gdi/dc_object.h"
#include "platform/gdi/font_object.h"
#include "platform/kernel/error.h"

namespace platform::gdi {

// Creates font objects from LOGFONTW descriptions and reports the metrics and face name of the
// font selected in a DC. CreateFontW only packs its arguments and hands them to
// CreateFontIndirectW, which makes the object and its handle. TextMetricsOf joins two sources:
// sizes come from the measured FontMetrics, while weight, style flags and character set repeat
// what the LOGFONTW asked for. Object creation and both queries run under the GDI lock.
TEXTMETRICW TextMetricsOf(const LOGFONTW& lf, const FontMetrics& m) {
    TEXTMETRICW tm{};
    tm.tmHeight = m.height;
    tm.tmAscent = m.ascent;
    tm.tmDescent = m.descent;
    tm.tmInternalLeading = m.internalLeading;
    tm.tmExternalLeading = m.externalLeading;
    tm.tmAveCharWidth = m.aveCharWidth;
    tm.tmMaxCharWidth = m.maxCharWidth;
    // A weight of 0 (FW_DONTCARE) or less is reported as FW_NORMAL, 400.
    tm.tmWeight = lf.lfWeight <= 0 ? FW_NORMAL : lf.lfWeight;
    tm.tmDigitizedAspectX = 96;
    tm.tmDigitizedAspectY = 96;
    tm.tmFirstChar = 0x20;
    tm.tmLastChar = 0xFFFF;
    tm.tmDefaultChar = 0x20;
    tm.tmBreakChar = 0x20;
    tm.tmItalic = lf.lfItalic ? 1 : 0;
    tm.tmUnderlined = lf.lfUnderline ? 1 : 0;
    tm.tmStruckOut = lf.lfStrikeOut ? 1 : 0;
    // Outline fonts; a set TMPF_FIXED_PITCH bit means *variable* pitch, as GDI has it.
    tm.tmPitchAndFamily =
        static_cast<BYTE>(TMPF_VECTOR | TMPF_TRUETYPE | TMPF_FIXED_PITCH | (lf.lfPitchAndFamily & 0xF0));
    tm.tmCharSet = lf.lfCharSet;
    return tm;
}

} // namespace platform::gdi

using namespace platform::gdi;

extern "C" {

PLATFORM_API HFONT WINAPI CreateFontIndirectW(const LOGFONTW* lplf) {
    GdiGuard guard(GdiLock());
    if (lplf == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    LOGFONTW lf = *lplf;
    lf.lfFaceName[LF_FACESIZE - 1] = 0; // a face name without its terminator is cut, not overrun
    return static_cast<HFONT>(InsertObject(std::make_shared<FontObject>(lf)));
}

PLATFORM_API HFONT WINAPI CreateFontW(int cHeight, int cWidth, int cEscapement, int cOrientation, int cWeight,
                                      DWORD bItalic, DWORD bUnderline, DWORD bStrikeOut, DWORD iCharSet,
                                      DWORD iOutPrecision, DWORD iClipPrecision, DWORD iQuality,
                                      DWORD iPitchAndFamily, LPCWSTR pszFaceName) {
    // Zeroed so that the face name ends in a terminator after the bounded copy below, and is empty
    // when pszFaceName is null.
    LOGFONTW lf{};
    lf.lfHeight = cHeight;
    lf.lfWidth = cWidth;
    lf.lfEscapement = cEscapement;
    lf.lfOrientation = cOrientation;
    lf.lfWeight = cWeight;
    // Compared with 0 before narrowing: a plain cast to BYTE would turn 0x100 into 0 and lose the
    // flag.
    lf.lfItalic = static_cast<BYTE>(bItalic != 0);
    lf.lfUnderline = static_cast<BYTE>(bUnderline != 0);
    lf.lfStrikeOut = static_cast<BYTE>(bStrikeOut != 0);
    lf.lfCharSet = static_cast<BYTE>(iCharSet);
    lf.lfOutPrecision = static_cast<BYTE>(iOutPrecision);
    lf.lfClipPrecision = static_cast<BYTE>(iClipPrecision);
    lf.lfQuality = static_cast<BYTE>(iQuality);
    lf.lfPitchAndFamily = static_cast<BYTE>(iPitchAndFamily);
    if (pszFaceName)
        for (int i = 0; i < LF_FACESIZE - 1 && pszFaceName[i] != 0; ++i)
            lf.lfFaceName[i] = pszFaceName[i];
    return CreateFontIndirectW(&lf);
}

PLATFORM_API BOOL WINAPI GetTextMetricsW(HDC hdc, LPTEXTMETRICW lptm) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    // On failure the caller's structure is left untouched.
    if (!dc || !dc->state.font || lptm == nullptr) return FALSE;
    FontObject& font = *dc->state.font;
    TEXTMETRICW tm = TextMetricsOf(font.log, font.Metrics());
    *lptm = tm;
    return TRUE;
}

PLATFORM_API int WINAPI GetTextFaceW(HDC hdc, int c, LPWSTR lpName) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    if (!dc || !dc->state.font) return 0;
    // This is the name requested at creation, not that of a font standing in for it.
    const LOGFONTW& lf = dc->state.font->log;
    int n = 0;
    while (n < LF_FACESIZE && lf.lfFaceName[n] != 0)
        ++n;
    // Without a buffer, c is ignored and the answer is the size needed with the terminator: 6 for
    // "Arial".
    if (lpName == nullptr) return n + 1;
    // Must come before the copy: a c of 0 would make the count -1 and write in front of the
    // buffer.
    if (c <= 0) return 0;
    // Keeps room for the terminator: "Arial" with c = 4 stores "Ari" and returns 4.
    int copy = std::min(n, c - 1);
    std::copy(lf.lfFaceName, lf.lfFaceName + copy, lpName);
    lpName[copy] = 0;
    return copy + 1;
}

} // extern "C"
