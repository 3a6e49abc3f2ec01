// Logical fonts: LOGFONTW, their creation and the metrics of the font a DC draws with.
#pragma once

#include "platform/types.h"

#define LF_FACESIZE 32
#define LF_FULLFACESIZE 64

#define FW_DONTCARE 0
#define FW_THIN 100
#define FW_EXTRALIGHT 200
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_MEDIUM 500
#define FW_SEMIBOLD 600
#define FW_BOLD 700
#define FW_EXTRABOLD 800
#define FW_HEAVY 900

#define ANSI_CHARSET 0
#define DEFAULT_CHARSET 1
#define SYMBOL_CHARSET 2
#define GB2312_CHARSET 134
#define CHINESEBIG5_CHARSET 136

#define OUT_DEFAULT_PRECIS 0
#define OUT_STROKE_PRECIS 3
#define CLIP_DEFAULT_PRECIS 0
#define CLIP_STROKE_PRECIS 2
#define DEFAULT_QUALITY 0
#define DRAFT_QUALITY 1
#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2
#define FF_DONTCARE 0x00
#define FF_ROMAN 0x10
#define FF_SWISS 0x20
#define FF_MODERN 0x30
#define FF_SCRIPT 0x40
#define FF_DECORATIVE 0x50

#define TMPF_FIXED_PITCH 0x01
#define TMPF_VECTOR 0x02
#define TMPF_TRUETYPE 0x04

struct LOGFONTW {
    LONG lfHeight; // > 0: cell height (ascent + descent); < 0: character (em) height; 0: default
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    WCHAR lfFaceName[LF_FACESIZE];
};
using LPLOGFONTW = LOGFONTW*;

struct TEXTMETRICW {
    LONG tmHeight; // tmAscent + tmDescent: the line pitch of drawn text
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading; // tmHeight minus the em height
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    WCHAR tmFirstChar;
    WCHAR tmLastChar;
    WCHAR tmDefaultChar;
    WCHAR tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
};
using LPTEXTMETRICW = TEXTMETRICW*;

// What EnumFontFamiliesExW hands its callback.
#define RASTER_FONTTYPE 0x0001
#define DEVICE_FONTTYPE 0x0002
#define TRUETYPE_FONTTYPE 0x0004
#define NTM_ITALIC 0x00000001
#define NTM_BOLD 0x00000020
#define NTM_REGULAR 0x00000040

struct ENUMLOGFONTEXW {
    LOGFONTW elfLogFont;
    WCHAR elfFullName[LF_FULLFACESIZE]; // family and style, as the font names itself
    WCHAR elfStyle[LF_FACESIZE];
    WCHAR elfScript[LF_FACESIZE]; // the character set's name: "Western", "CHINESE_GB2312", ...
};
using LPENUMLOGFONTEXW = ENUMLOGFONTEXW*;

struct FONTSIGNATURE {
    DWORD fsUsb[4];
    DWORD fsCsb[2]; // code pages: bit 0 Latin 1, bit 18 GB2312, bit 20 Big5, bit 31 symbol
};

// TEXTMETRICW's fields followed by the font's design sizes.
struct NEWTEXTMETRICW {
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    WCHAR tmFirstChar;
    WCHAR tmLastChar;
    WCHAR tmDefaultChar;
    WCHAR tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
    DWORD ntmFlags;     // NTM_REGULAR, NTM_BOLD, NTM_ITALIC
    UINT ntmSizeEM;     // design units per em
    UINT ntmCellHeight; // ascent + descent in design units
    UINT ntmAvgWidth;   // average width in design units
};

struct NEWTEXTMETRICEXW {
    NEWTEXTMETRICW ntmTm;
    FONTSIGNATURE ntmFontSig;
};

// lpelfe points to an ENUMLOGFONTEXW and lpntme to a NEWTEXTMETRICEXW; answering 0 ends the
// enumeration.
using FONTENUMPROCW = int(CALLBACK*)(const LOGFONTW* lpelfe, const TEXTMETRICW* lpntme, DWORD FontType,
                                     LPARAM lParam);

extern "C" {
// The face name is looked up through fontconfig: "宋体", "新宋体", "黑体", "微软雅黑", "MS Shell
// Dlg" and their English names resolve to the installed CJK font, "Arial" and "Tahoma" to
// a sans-serif font. Width, escapement, orientation and quality are kept but not applied.
PLATFORM_API HFONT WINAPI CreateFontIndirectW(const LOGFONTW* lplf);
PLATFORM_API HFONT WINAPI CreateFontW(int cHeight, int cWidth, int cEscapement, int cOrientation, int cWeight,
                                      DWORD bItalic, DWORD bUnderline, DWORD bStrikeOut, DWORD iCharSet,
                                      DWORD iOutPrecision, DWORD iClipPrecision, DWORD iQuality,
                                      DWORD iPitchAndFamily, LPCWSTR pszFaceName);
PLATFORM_API BOOL WINAPI GetTextMetricsW(HDC hdc, LPTEXTMETRICW lptm);
// The face name of the DC's font as it was asked for; answers the characters copied
// (terminator included), or the size needed when lpName is null.
PLATFORM_API int WINAPI GetTextFaceW(HDC hdc, int c, LPWSTR lpName);

// Calls lpProc for the installed fonts that lpLogfont asks for, through fontconfig:
// - lfFaceName empty: one call for each family and character set, the Windows face names the
//   layer knows ("宋体", "Arial", ...) among them, reported with the installed font that stands
//   for them (substitute names such as "MS Shell Dlg" are not fonts and are not listed);
// - lfFaceName given (compared without case): one call for each style of that family and
//   character set; a Windows face name lists the styles of its stand-in under that name.
// lfCharSet filters (DEFAULT_CHARSET: all): a font offers ANSI_CHARSET when it covers English,
// GB2312_CHARSET and CHINESEBIG5_CHARSET when it covers simplified or traditional Chinese, and
// SYMBOL_CHARSET when it covers none of them. The metrics are those of the font with a 16-pixel
// cell. Fonts added by AddFontMemResourceEx are not listed. dwFlags must be 0. The callbacks run
// without the GDI lock held. Answers the last callback's answer (1 when nothing was listed),
// 0 on failure.
PLATFORM_API int WINAPI EnumFontFamiliesExW(HDC hdc, LPLOGFONTW lpLogfont, FONTENUMPROCW lpProc,
                                            LPARAM lParam, DWORD dwFlags);
// Adds the fonts of a TrueType or OpenType file image (copied; the caller may free it) for this
// process only: CreateFontIndirectW finds them by family name from now on, but font
// enumeration does not list them. *pNumFonts receives the number of faces added. pvResrved
// must be null. Answers a handle for RemoveFontMemResourceEx, null when the bytes hold no font.
PLATFORM_API HANDLE WINAPI AddFontMemResourceEx(PVOID pFileView, DWORD cjSize, PVOID pvResrved,
                                                DWORD* pNumFonts);
// Removes them again: fonts realised afterwards no longer find them.
PLATFORM_API BOOL WINAPI RemoveFontMemResourceEx(HANDLE h);
}
