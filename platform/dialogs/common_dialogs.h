// The common dialogs, built from the standard controls: open and save (GetOpenFileNameW,
// GetSaveFileNameW), the colour chooser (ChooseColorW), the font chooser (ChooseFontW) and
// print setup (PrintDlgW); their extended errors, and the test hook that answers them
// without showing them. The folder browser is in folder_browser.h.
//
// Index: extended errors - test hook - open and save - colour - font - print.
//
// Hook procedures and custom templates (…ENABLEHOOK, …ENABLETEMPLATE flags) are not
// offered: the dialogs run as built here whatever those fields hold.
#pragma once

#include "platform/dialogs/devmode.h"
#include "platform/dialogs/dialog.h"
#include "platform/gdi/font.h"
#include "platform/types.h"

// ---- extended errors (CommDlgExtendedError) ----
#define CDERR_DIALOGFAILURE 0xFFFF
#define CDERR_GENERALCODES 0x0000
#define CDERR_STRUCTSIZE 0x0001
#define CDERR_INITIALIZATION 0x0002
#define CDERR_NOTEMPLATE 0x0003
#define CDERR_NOHINSTANCE 0x0004
#define CDERR_LOADSTRFAILURE 0x0005
#define CDERR_FINDRESFAILURE 0x0006
#define CDERR_LOADRESFAILURE 0x0007
#define CDERR_LOCKRESFAILURE 0x0008
#define CDERR_MEMALLOCFAILURE 0x0009
#define CDERR_MEMLOCKFAILURE 0x000A
#define CDERR_NOHOOK 0x000B
#define PDERR_SETUPFAILURE 0x1001
#define PDERR_PARSEFAILURE 0x1002
#define PDERR_RETDEFFAILURE 0x1003
#define PDERR_LOADDRVFAILURE 0x1004
#define PDERR_GETDEVMODEFAIL 0x1005
#define PDERR_INITFAILURE 0x1006
#define PDERR_NODEVICES 0x1007
#define PDERR_NODEFAULTPRN 0x1008
#define PDERR_CREATEICFAILURE 0x100A
#define CFERR_NOFONTS 0x2001
#define CFERR_MAXLESSTHANMIN 0x2002
#define FNERR_SUBCLASSFAILURE 0x3001
#define FNERR_INVALIDFILENAME 0x3002
#define FNERR_BUFFERTOOSMALL 0x3003

// ---- test hook ----
// Called before a common dialog is shown, with its kind and its record (OPENFILENAMEW*,
// BROWSEINFOW*, CHOOSECOLORW*, CHOOSEFONTW*, PRINTDLGW*). Answers -1 to show the dialog,
// 0 to cancel it, 1 to accept it with the answer the hook wrote into the record: the path in
// lpstrFile (the offsets, the file title and the filter index are then filled in as the
// dialog would), the folder's path in pszDisplayName (which then gets the display name), the
// colour in rgbResult, the font in *lpLogFont; for PrintDlgW the printer and settings that
// hDevNames and hDevMode name (the caller's or the hook's; the default printer where they are
// null), answered as the dialog answers them.
#define PLATFORM_CDLG_OPEN 1
#define PLATFORM_CDLG_SAVE 2
#define PLATFORM_CDLG_FOLDER 3
#define PLATFORM_CDLG_COLOR 4
#define PLATFORM_CDLG_FONT 5
#define PLATFORM_CDLG_PRINT 6
using PLATFORM_COMMONDIALOGHOOK = int(CALLBACK*)(void* context, UINT kind, void* record);

// ---- open and save ----
using LPOFNHOOKPROC = UINT_PTR(CALLBACK*)(HWND, UINT, WPARAM, LPARAM);

struct OPENFILENAMEW {
    DWORD lStructSize;
    HWND hwndOwner;
    HINSTANCE hInstance;
    LPCWSTR lpstrFilter; // pairs of description and patterns ("*.dwg;*.dxf"), each 0-terminated, then 0
    LPWSTR lpstrCustomFilter;
    DWORD nMaxCustFilter;
    DWORD nFilterIndex; // 1-based; 0 or beyond the pairs: the first
    LPWSTR lpstrFile;   // in: the proposed name (or path); out: the chosen path
    DWORD nMaxFile;
    LPWSTR lpstrFileTitle; // out: the chosen file's name
    DWORD nMaxFileTitle;
    LPCWSTR lpstrInitialDir;
    LPCWSTR lpstrTitle;
    DWORD Flags;
    WORD nFileOffset;    // out: where the name starts in lpstrFile
    WORD nFileExtension; // out: where the extension starts (after the '.'); see GetOpenFileNameW
    LPCWSTR lpstrDefExt;
    LPARAM lCustData;
    LPOFNHOOKPROC lpfnHook;
    LPCWSTR lpTemplateName;
    void* pvReserved;
    DWORD dwReserved;
    DWORD FlagsEx;
};
using LPOPENFILENAMEW = OPENFILENAMEW*;

#define OFN_READONLY 0x00000001
#define OFN_OVERWRITEPROMPT 0x00000002
#define OFN_HIDEREADONLY 0x00000004
#define OFN_NOCHANGEDIR 0x00000008
#define OFN_SHOWHELP 0x00000010
#define OFN_ENABLEHOOK 0x00000020
#define OFN_ENABLETEMPLATE 0x00000040
#define OFN_ENABLETEMPLATEHANDLE 0x00000080
#define OFN_NOVALIDATE 0x00000100
#define OFN_ALLOWMULTISELECT 0x00000200
#define OFN_EXTENSIONDIFFERENT 0x00000400
#define OFN_PATHMUSTEXIST 0x00000800
#define OFN_FILEMUSTEXIST 0x00001000
#define OFN_CREATEPROMPT 0x00002000
#define OFN_SHAREAWARE 0x00004000
#define OFN_NOREADONLYRETURN 0x00008000
#define OFN_NOTESTFILECREATE 0x00010000
#define OFN_NONETWORKBUTTON 0x00020000
#define OFN_NOLONGNAMES 0x00040000
#define OFN_EXPLORER 0x00080000
#define OFN_NODEREFERENCELINKS 0x00100000
#define OFN_LONGNAMES 0x00200000
#define OFN_ENABLEINCLUDENOTIFY 0x00400000
#define OFN_ENABLESIZING 0x00800000
#define OFN_DONTADDTORECENT 0x02000000
#define OFN_FORCESHOWHIDDEN 0x10000000

// ---- colour ----
using LPCCHOOKPROC = UINT_PTR(CALLBACK*)(HWND, UINT, WPARAM, LPARAM);

struct CHOOSECOLORW {
    DWORD lStructSize;
    HWND hwndOwner;
    HWND hInstance;
    COLORREF rgbResult;     // in with CC_RGBINIT; out: the chosen colour
    COLORREF* lpCustColors; // 16 custom colours, shown and written back on OK
    DWORD Flags;
    LPARAM lCustData;
    LPCCHOOKPROC lpfnHook;
    LPCWSTR lpTemplateName;
};
using LPCHOOSECOLORW = CHOOSECOLORW*;

#define CC_RGBINIT 0x00000001
#define CC_FULLOPEN 0x00000002
#define CC_PREVENTFULLOPEN 0x00000004
#define CC_SHOWHELP 0x00000008
#define CC_ENABLEHOOK 0x00000010
#define CC_ENABLETEMPLATE 0x00000020
#define CC_ENABLETEMPLATEHANDLE 0x00000040
#define CC_SOLIDCOLOR 0x00000080
#define CC_ANYCOLOR 0x00000100

// ---- font ----
using LPCFHOOKPROC = UINT_PTR(CALLBACK*)(HWND, UINT, WPARAM, LPARAM);

struct CHOOSEFONTW {
    DWORD lStructSize;
    HWND hwndOwner;
    HDC hDC;              // its LOGPIXELSY converts points; null: the screen's
    LPLOGFONTW lpLogFont; // in with CF_INITTOLOGFONTSTRUCT; out: the chosen font
    INT iPointSize;       // out: tenths of a point
    DWORD Flags;
    COLORREF rgbColors;
    LPARAM lCustData;
    LPCFHOOKPROC lpfnHook;
    LPCWSTR lpTemplateName;
    HINSTANCE hInstance;
    LPWSTR lpszStyle; // out with CF_USESTYLE: the style name ("常规", "粗体" ...), LF_FACESIZE units
    WORD nFontType;
    WORD ___MISSING_ALIGNMENT__;
    INT nSizeMin;
    INT nSizeMax;
};
using LPCHOOSEFONTW = CHOOSEFONTW*;

#define CF_SCREENFONTS 0x00000001
#define CF_PRINTERFONTS 0x00000002
#define CF_BOTH (CF_SCREENFONTS | CF_PRINTERFONTS)
#define CF_SHOWHELP 0x00000004
#define CF_ENABLEHOOK 0x00000008
#define CF_ENABLETEMPLATE 0x00000010
#define CF_ENABLETEMPLATEHANDLE 0x00000020
#define CF_INITTOLOGFONTSTRUCT 0x00000040
#define CF_USESTYLE 0x00000080
#define CF_EFFECTS 0x00000100
#define CF_APPLY 0x00000200
#define CF_ANSIONLY 0x00000400
#define CF_SCRIPTSONLY CF_ANSIONLY
#define CF_NOVECTORFONTS 0x00000800
#define CF_NOOEMFONTS CF_NOVECTORFONTS
#define CF_NOSIMULATIONS 0x00001000
#define CF_LIMITSIZE 0x00002000
#define CF_FIXEDPITCHONLY 0x00004000
#define CF_WYSIWYG 0x00008000
#define CF_FORCEFONTEXIST 0x00010000
#define CF_SCALABLEONLY 0x00020000
#define CF_TTONLY 0x00040000
#define CF_NOFACESEL 0x00080000
#define CF_NOSTYLESEL 0x00100000
#define CF_NOSIZESEL 0x00200000
#define CF_SELECTSCRIPT 0x00400000
#define CF_NOSCRIPTSEL 0x00800000
#define CF_NOVERTFONTS 0x01000000

#define BOLD_FONTTYPE 0x0100
#define ITALIC_FONTTYPE 0x0200
#define REGULAR_FONTTYPE 0x0400
#define SCREEN_FONTTYPE 0x2000
#define PRINTER_FONTTYPE 0x4000
#define SIMULATED_FONTTYPE 0x8000

// ---- print ----
using LPPRINTHOOKPROC = UINT_PTR(CALLBACK*)(HWND, UINT, WPARAM, LPARAM);
using LPSETUPHOOKPROC = UINT_PTR(CALLBACK*)(HWND, UINT, WPARAM, LPARAM);

struct PRINTDLGW {
    DWORD lStructSize;
    HWND hwndOwner;
    HGLOBAL hDevMode;  // in/out: a DEVMODEW in movable global memory
    HGLOBAL hDevNames; // in/out: a DEVNAMES with its texts
    HDC hDC;
    DWORD Flags;
    WORD nFromPage;
    WORD nToPage;
    WORD nMinPage;
    WORD nMaxPage;
    WORD nCopies;
    HINSTANCE hInstance;
    LPARAM lCustData;
    LPPRINTHOOKPROC lpfnPrintHook;
    LPSETUPHOOKPROC lpfnSetupHook;
    LPCWSTR lpPrintTemplateName;
    LPCWSTR lpSetupTemplateName;
    HGLOBAL hPrintTemplate;
    HGLOBAL hSetupTemplate;
};
using LPPRINTDLGW = PRINTDLGW*;

#define PD_ALLPAGES 0x00000000
#define PD_SELECTION 0x00000001
#define PD_PAGENUMS 0x00000002
#define PD_NOSELECTION 0x00000004
#define PD_NOPAGENUMS 0x00000008
#define PD_COLLATE 0x00000010
#define PD_PRINTTOFILE 0x00000020
#define PD_PRINTSETUP 0x00000040
#define PD_NOWARNING 0x00000080
#define PD_RETURNDC 0x00000100
#define PD_RETURNIC 0x00000200
#define PD_RETURNDEFAULT 0x00000400
#define PD_SHOWHELP 0x00000800
#define PD_ENABLEPRINTHOOK 0x00001000
#define PD_ENABLESETUPHOOK 0x00002000
#define PD_ENABLEPRINTTEMPLATE 0x00004000
#define PD_ENABLESETUPTEMPLATE 0x00008000
#define PD_ENABLEPRINTTEMPLATEHANDLE 0x00010000
#define PD_ENABLESETUPTEMPLATEHANDLE 0x00020000
#define PD_USEDEVMODECOPIES 0x00040000
#define PD_USEDEVMODECOPIESANDCOLLATE 0x00040000
#define PD_DISABLEPRINTTOFILE 0x00080000
#define PD_HIDEPRINTTOFILE 0x00100000
#define PD_NONETWORKBUTTON 0x00200000

// The printer a PRINTDLGW names: offsets (in characters from the start of the record) of the
// driver, device and output texts, which follow the record in the same memory.
struct DEVNAMES {
    WORD wDriverOffset;
    WORD wDeviceOffset;
    WORD wOutputOffset;
    WORD wDefault;
};
using LPDEVNAMES = DEVNAMES*;
#define DN_DEFAULTPRN 0x0001

extern "C" {
// The reason the calling thread's last common dialog failed; 0 after a cancel.
PLATFORM_API DWORD WINAPI CommDlgExtendedError();

// The open dialog: the folder list, the file list (the files of the chosen filter, compared
// without case), the name field and the filter box. A name with '*' or '?' becomes the
// filter; a folder's name opens it; a relative name is taken in the shown folder; the
// default extension is added to a name without one. OFN_PATHMUSTEXIST and OFN_FILEMUSTEXIST
// refuse (with a message box) a missing folder or file. The start folder is the folder part
// of lpstrFile, else lpstrInitialDir, else the current folder, which is never changed.
// Paths come back as the file system spells them ('/'); '\' typed by the user is taken as
// '/'. TRUE with the path in lpstrFile; FALSE when cancelled (CommDlgExtendedError 0) or
// when lpstrFile is too small (FNERR_BUFFERTOOSMALL, lpstrFile[0] then holds the size
// needed, in characters).
PLATFORM_API BOOL WINAPI GetOpenFileNameW(LPOPENFILENAMEW lpofn);
// The save dialog: the same, where OFN_OVERWRITEPROMPT asks before an existing file is
// chosen.
PLATFORM_API BOOL WINAPI GetSaveFileNameW(LPOPENFILENAMEW lpofn);

// The colour chooser: 48 basic colours, the 16 custom ones of lpCustColors (required), the
// red, green and blue fields and "添加到自定义颜色(&A)". CC_RGBINIT starts from rgbResult. TRUE
// with the colour in rgbResult and the custom colours written back.
PLATFORM_API BOOL WINAPI ChooseColorW(LPCHOOSECOLORW lpcc);

// The font chooser: faces that the layer's GDI resolves ("宋体", "黑体", ... and the one
// given), the styles "常规", "倾斜", "粗体", "粗偏斜体", and sizes in points (CF_LIMITSIZE keeps
// them within nSizeMin..nSizeMax). CF_INITTOLOGFONTSTRUCT starts from *lpLogFont. TRUE with
// *lpLogFont (height −MulDiv(points, LOGPIXELSY, 72)), iPointSize and nFontType filled.
// Effects (underline, strike-out, colour) are not offered.
PLATFORM_API BOOL WINAPI ChooseFontW(LPCHOOSEFONTW lpcf);

// Print setup: the printers EnumPrintersW lists (CUPS's queues and the PDF file printer), the
// paper ("A4", "A3", "Letter"), the orientation and, without PD_PRINTSETUP, the copies.
// PD_RETURNDEFAULT answers the default printer without showing anything (hDevMode and
// hDevNames must then be null). TRUE with new hDevMode and hDevNames (the caller frees them
// with GlobalFree), and with PD_RETURNDC or PD_RETURNIC a printer DC or information context
// in hDC (the caller deletes it with DeleteDC).
PLATFORM_API BOOL WINAPI PrintDlgW(LPPRINTDLGW lppd);

// Installs the test hook for the whole process (null removes it).
PLATFORM_API void WINAPI PlatformSetCommonDialogHook(PLATFORM_COMMONDIALOGHOOK hook, void* context);
}
