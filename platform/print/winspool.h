// The print spooler: the printers (CUPS's queues and the layer's PDF file printer), their
// descriptions and their settings as DEVMODEW records.
//
// The records that describe printers are handed within this process only, so their texts are
// wide texts of this platform (wchar_t); DEVMODEW keeps its byte layout (dialogs/devmode.h).
#pragma once

#include "platform/dialogs/devmode.h"
#include "platform/types.h"

#define ERROR_NOT_SUPPORTED 50L
#define ERROR_INVALID_LEVEL 124L
#define ERROR_CANCELLED 1223L
#define ERROR_INVALID_PRINTER_NAME 1801L

// EnumPrintersW flags.
#define PRINTER_ENUM_DEFAULT 0x00000001
#define PRINTER_ENUM_LOCAL 0x00000002
#define PRINTER_ENUM_CONNECTIONS 0x00000004
#define PRINTER_ENUM_NAME 0x00000008

// Attributes.
#define PRINTER_ATTRIBUTE_QUEUED 0x00000001
#define PRINTER_ATTRIBUTE_DEFAULT 0x00000004
#define PRINTER_ATTRIBUTE_SHARED 0x00000008
#define PRINTER_ATTRIBUTE_NETWORK 0x00000010
#define PRINTER_ATTRIBUTE_LOCAL 0x00000040

// Status.
#define PRINTER_STATUS_PAUSED 0x00000001
#define PRINTER_STATUS_PRINTING 0x00000400

// DocumentPropertiesW modes.
#define DM_UPDATE 1
#define DM_COPY 2
#define DM_PROMPT 4
#define DM_MODIFY 8
#define DM_OUT_BUFFER DM_COPY
#define DM_IN_PROMPT DM_PROMPT
#define DM_IN_BUFFER DM_MODIFY

#define PRINTER_ACCESS_USE 0x00000008

struct PRINTER_INFO_2W {
    LPWSTR pServerName;
    LPWSTR pPrinterName;
    LPWSTR pShareName;
    LPWSTR pPortName;
    LPWSTR pDriverName;
    LPWSTR pComment;
    LPWSTR pLocation;
    DEVMODEW* pDevMode;
    LPWSTR pSepFile;
    LPWSTR pPrintProcessor;
    LPWSTR pDatatype;
    LPWSTR pParameters;
    void* pSecurityDescriptor;
    DWORD Attributes;
    DWORD Priority;
    DWORD DefaultPriority;
    DWORD StartTime;
    DWORD UntilTime;
    DWORD Status;
    DWORD cJobs;
    DWORD AveragePPM;
};
using PPRINTER_INFO_2W = PRINTER_INFO_2W*;

struct PRINTER_INFO_4W {
    LPWSTR pPrinterName;
    LPWSTR pServerName;
    DWORD Attributes;
};
using PPRINTER_INFO_4W = PRINTER_INFO_4W*;

struct PRINTER_INFO_5W {
    LPWSTR pPrinterName;
    LPWSTR pPortName;
    DWORD Attributes;
    DWORD DeviceNotSelectedTimeout;
    DWORD TransmissionRetryTimeout;
};
using PPRINTER_INFO_5W = PRINTER_INFO_5W*;

struct PRINTER_DEFAULTSW {
    LPWSTR pDatatype;
    DEVMODEW* pDevMode;
    DWORD DesiredAccess;
};
using LPPRINTER_DEFAULTSW = PRINTER_DEFAULTSW*;

extern "C" {
// Levels 2, 4 and 5. The printers are CUPS's queues (queues of the local server are
// PRINTER_ENUM_LOCAL, the others PRINTER_ENUM_CONNECTIONS) in the server's order, then the
// PDF file printer (local), which is always there. Name must be null (this machine).
// PRINTER_ENUM_DEFAULT lists the default printer alone. The records come first in the
// buffer, the texts and device modes after them; a buffer that is too small gives
// ERROR_INSUFFICIENT_BUFFER with the size needed in *pcbNeeded.
PLATFORM_API BOOL WINAPI EnumPrintersW(DWORD Flags, LPWSTR Name, DWORD Level, BYTE* pPrinterEnum, DWORD cbBuf,
                                       LPDWORD pcbNeeded, LPDWORD pcReturned);
// ERROR_INVALID_PRINTER_NAME for a name that no printer has. pDefault's device mode, when
// given, becomes the handle's settings for DocumentPropertiesW and GetPrinterW.
PLATFORM_API BOOL WINAPI OpenPrinterW(LPWSTR pPrinterName, HANDLE* phPrinter, LPPRINTER_DEFAULTSW pDefault);
PLATFORM_API BOOL WINAPI ClosePrinter(HANDLE hPrinter);
// Levels 2 (with the printer's device mode), 4 and 5, as the printer was when it was opened.
PLATFORM_API BOOL WINAPI GetPrinterW(HANDLE hPrinter, DWORD Level, BYTE* pPrinter, DWORD cbBuf,
                                     LPDWORD pcbNeeded);
// The name of the default printer (CUPS's default queue, else the first queue, else the PDF
// file printer). *pcchBuffer counts characters with the terminating zero.
PLATFORM_API BOOL WINAPI GetDefaultPrinterW(LPWSTR pszBuffer, LPDWORD pcchBuffer);
// fMode 0: the size of the printer's device mode. DM_OUT_BUFFER: writes the printer's
// settings, changed by the fields of pDevModeInput that its dmFields names when DM_IN_BUFFER
// is given, to pDevModeOutput; IDOK. DM_IN_PROMPT is not offered (ERROR_NOT_SUPPORTED).
// Negative on failure.
PLATFORM_API LONG WINAPI DocumentPropertiesW(HWND hWnd, HANDLE hPrinter, LPWSTR pDeviceName,
                                             DEVMODEW* pDevModeOutput, DEVMODEW* pDevModeInput, DWORD fMode);
}
