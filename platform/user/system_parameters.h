// SystemParametersInfoW for the settings that windows and frameworks read: the work area,
// the non-client metrics and fonts, whole-window dragging and menu alignment.
#pragma once

#include "platform/gdi/font.h"
#include "platform/types.h"

#define SPI_GETMENUDROPALIGNMENT 0x001B
#define SPI_GETDRAGFULLWINDOWS 0x0026
#define SPI_GETNONCLIENTMETRICS 0x0029
#define SPI_GETWORKAREA 0x0030

#define ERROR_INVALID_SPI_VALUE 1439L

struct NONCLIENTMETRICSW {
    UINT cbSize; // sizeof(NONCLIENTMETRICSW), with or without iPaddedBorderWidth
    int iBorderWidth;
    int iScrollWidth;
    int iScrollHeight;
    int iCaptionWidth; // caption buttons
    int iCaptionHeight;
    LOGFONTW lfCaptionFont;
    int iSmCaptionWidth; // the small caption of tool windows
    int iSmCaptionHeight;
    LOGFONTW lfSmCaptionFont;
    int iMenuWidth; // menu-bar buttons
    int iMenuHeight;
    LOGFONTW lfMenuFont;
    LOGFONTW lfStatusFont;
    LOGFONTW lfMessageFont;
    int iPaddedBorderWidth;
};
using LPNONCLIENTMETRICSW = NONCLIENTMETRICSW*;

extern "C" {
// SPI_GETWORKAREA: pvParam is a RECT (screen coordinates) of what maximized windows cover.
// SPI_GETNONCLIENTMETRICS: pvParam is a NONCLIENTMETRICSW whose cbSize (and uiParam, when
// not 0) is set. SPI_GETDRAGFULLWINDOWS: a BOOL, TRUE (windows are moved and sized whole,
// not as an outline). SPI_GETMENUDROPALIGNMENT: a BOOL, FALSE (menus drop left-aligned).
// Anything else: FALSE with ERROR_INVALID_SPI_VALUE; a null pvParam or a wrong size: FALSE
// with ERROR_INVALID_PARAMETER. fWinIni is ignored: nothing is ever set.
PLATFORM_API BOOL WINAPI SystemParametersInfoW(UINT uiAction, UINT uiParam, PVOID pvParam, UINT fWinIni);
}
