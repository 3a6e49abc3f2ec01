// Printer device contexts and print jobs: CreateDCW/CreateICW on a printer, documents and
// pages, and what GetDeviceCaps answers for a printer.
//
// A printer DC draws with everything that draws on a DC (GDI, GDI+, OpenGL's off-screen
// contexts) onto a page of pixels at the printer's resolution (600 dots per inch unless the
// device mode asks for another); each page becomes one page of a PDF document, of the
// paper's size. The document goes to the file DOCINFOW::lpszOutput names, else to the
// printer: CUPS queues print it, the PDF file printer asks where to save it.
#pragma once

#include "platform/dialogs/devmode.h"
#include "platform/types.h"

// GetDeviceCaps indices and answers for printers (the others are in gdi/dc.h).
#define CLIPCAPS 36
#define ASPECTX 40
#define ASPECTY 42
#define ASPECTXY 44
#define PHYSICALWIDTH 110
#define PHYSICALHEIGHT 111
#define PHYSICALOFFSETX 112
#define PHYSICALOFFSETY 113
#define SCALINGFACTORX 114
#define SCALINGFACTORY 115
#define RC_BITMAP64 0x0008
#define RC_GDI20_OUTPUT 0x0010
#define RC_DIBTODEV 0x0200
#define RC_BIGFONT 0x0400
#define RC_STRETCHDIB 0x2000

// What the job calls answer on failure.
#define SP_ERROR (-1)
#define SP_APPABORT (-2)
#define SP_USERABORT (-3)
#define SP_OUTOFDISK (-4)

struct DOCINFOW {
    int cbSize;
    LPCWSTR lpszDocName;
    LPCWSTR lpszOutput; // a file to write the document to instead of printing it
    LPCWSTR lpszDatatype;
    DWORD fwType;
};
using LPDOCINFOW = DOCINFOW*;

// Asked before each page is sent: FALSE cancels the job.
using ABORTPROC = BOOL(CALLBACK*)(HDC hdc, int iError);

extern "C" {
// A DC on the printer lpszDevice (CUPS's name, or the PDF file printer), set up by the printer's
// settings changed by the fields of pdm that its dmFields names. lpszDriver may be null,
// "WINSPOOL" or a printer's driver name; "DISPLAY" is not offered here. Null with
// ERROR_INVALID_PRINTER_NAME for a printer that does not exist.
PLATFORM_API HDC WINAPI CreateDCW(LPCWSTR lpszDriver, LPCWSTR lpszDevice, LPCWSTR lpszPort,
                                  const DEVMODEW* pdm);
// The same as an information context: it answers GetDeviceCaps and measures text, draws
// nothing and starts no document.
PLATFORM_API HDC WINAPI CreateICW(LPCWSTR lpszDriver, LPCWSTR lpszDevice, LPCWSTR lpszPort,
                                  const DEVMODEW* pdm);
// New settings (paper, orientation, resolution) for the pages that follow; not inside a page.
PLATFORM_API HDC WINAPI ResetDCW(HDC hdc, const DEVMODEW* lpdm);

// The job's id (above 0), or SP_ERROR. The document is written as its pages end; a
// document for a file is written beside it and takes its place at EndDoc.
PLATFORM_API int WINAPI StartDocW(HDC hdc, const DOCINFOW* lpdi);
// A new white page.
PLATFORM_API int WINAPI StartPage(HDC hdc);
// Asks the abort procedure, then adds the page to the document. SP_APPABORT when the
// procedure cancelled the job, SP_ERROR (the job is then cancelled) when the page could not
// be written.
PLATFORM_API int WINAPI EndPage(HDC hdc);
// Finishes the document and prints it or puts it in its file. SP_ERROR when that fails.
PLATFORM_API int WINAPI EndDoc(HDC hdc);
// Drops the document: nothing is printed, no file is made or replaced.
PLATFORM_API int WINAPI AbortDoc(HDC hdc);
PLATFORM_API int WINAPI SetAbortProc(HDC hdc, ABORTPROC proc);
}
