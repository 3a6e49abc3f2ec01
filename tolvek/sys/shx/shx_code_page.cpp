// Code pages of SHX fonts by name and the conversion of font codes to UTF-16: tables for
// code pages 437 and 1252, the platform's code page 936 for big fonts.
#include "tolvek/sys/shx/shx_code_page.h"

#include <cstring>

#include "platform/windows.h"

namespace sys {

namespace {

// Bytes 0x80-0xFF of code page 437 (the lower half is ASCII).
const char16_t kCodePage437[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Bytes 0x80-0x9F of Windows-1252 (0xA0-0xFF are Latin-1 and the lower half ASCII). The
// five bytes the code page leaves undefined stand for the code points of the same value.
const char16_t kCodePage1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool NameIn(const char* name, const char* const* names, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        if (std::strcmp(name, names[i]) == 0) return true;
    return false;
}

} // namespace

int BigFontCodePage(const char* name) {
    static const char* const k932[] = {"@EXTFONT2", "EXTFONT2", "BIGFONT", "EXTFONT"};
    static const char* const k950[] = {"CHINESET"};
    static const char* const k936[] = {"GBCBIG", "SONGBIG", "ZEDADOD", "HZTXT"};
    static const char* const k949[] = {"WHGDTXT", "WHGTXT", "WHTGTXT", "WHTMTXT"};
    if (name == nullptr) return 0;
    if (NameIn(name, k932, std::size(k932))) return 932;
    if (NameIn(name, k950, std::size(k950))) return 950;
    if (NameIn(name, k936, std::size(k936))) return 936;
    if (NameIn(name, k949, std::size(k949))) return 949;
    return 0;
}

int ShapeFontCodePage(const char* name, int defaultCodePage) {
    static const char* const k437[] = {
        "COMPLEX",  "COMPLEX8", "GOTHICE", "GOTHICG", "GOTHICI", "GREEKC",  "GREEKS",  "ISOCP",
        "ISOCP2",   "ISOCP3",   "ISOCT",   "ISOCT2",  "ISOCT3",  "ITALIC",  "ITALICC", "ITALICT",
        "MONOTXT",  "ROMANC",   "ROMAND",  "ROMANS",  "ROMANT",  "SCRIPTC", "SCRIPTS", "SIMPLEX",
        "SIMPLEX8", "SYASTRO",  "SYMAP",   "SYMATH",  "SYMETEO", "SYMUSIC", "TXT",     "TXT8",
    };
    if (name == nullptr) return defaultCodePage;
    if (NameIn(name, k437, std::size(k437))) return 437;
    if (std::strcmp(name, "P131") == 0) return 1251;
    return defaultCodePage;
}

char16_t ShxCodeToUnicode(const std::uint8_t bytes[2], int codePage) {
    const std::uint8_t first = bytes[0];
    switch (codePage) {
    case 437:
        return first < 0x80 ? first : kCodePage437[first - 0x80];
    case 1252:
        return first >= 0x80 && first < 0xA0 ? kCodePage1252[first - 0x80] : first;
    case 936: {
        // A pair whose first byte is 0 is the text "\0..." and converts to 0 as well. A
        // byte the code page does not define comes back as U+FFFD: not convertible.
        const char text[2] = {static_cast<char>(bytes[0]), static_cast<char>(bytes[1])};
        wchar_t wide[2] = {0, 0};
        const int n = MultiByteToWideChar(CP_GBK, 0, text, 2, wide, 2);
        if (n < 1 || wide[0] < 0 || wide[0] > 0xFFFF || wide[0] == 0xFFFD) return 0;
        return static_cast<char16_t>(wide[0]);
    }
    default:
        return 0;
    }
}

} // namespace sys
