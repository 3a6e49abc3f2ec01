// Print setup (PrintDlgW): the printer, the paper, the orientation and the copies, answered
// as DEVMODEW and DEVNAMES records in movable global memory.
#include <algorithm>
#include <cstring>

#include "platform/dialogs/common_dialog_support.h"
#include "platform/dialogs/common_dialogs.h"
#include "platform/dialogs/dialog_internal.h"
#include "platform/dialogs/dialog_template_builder.h"
#include "platform/dialogs/print_dialog.h"
#include "platform/print/print_dc.h"
#include "platform/print/printer_catalog.h"

namespace platform::dialogs {

namespace {

struct Paper {
    const wchar_t* name;
    short code;
};
constexpr Paper kPapers[] = {{L"A4", DMPAPER_A4}, {L"A3", DMPAPER_A3}, {L"Letter", DMPAPER_LETTER}};

struct Settings {
    std::wstring printer;
    print::PrinterSettings device;
};

struct PrintDialog {
    PRINTDLGW* pd = nullptr;
    print::PrinterCatalog printers;
    Settings settings;
};

// The chosen printer's own settings, before what the caller's records change.
void StartFrom(const print::PrinterCatalog& printers, Settings& s) {
    if (const print::Printer* p = printers.Find(s.printer)) {
        s.printer = p->name;
        s.device = p->defaults;
    } else {
        s.printer = printers.defaultName;
        s.device = printers.Find(s.printer)->defaults;
    }
}

// What a caller's records say, read with their sizes in mind.
void ReadGiven(const PRINTDLGW& pd, const print::PrinterCatalog& printers, Settings& s) {
    if (pd.hDevNames && GlobalSize(pd.hDevNames) >= sizeof(DEVNAMES)) {
        const std::size_t units = GlobalSize(pd.hDevNames) / sizeof(wchar_t);
        if (const auto* names = static_cast<const DEVNAMES*>(GlobalLock(pd.hDevNames))) {
            const auto* text = reinterpret_cast<const wchar_t*>(names);
            std::wstring device;
            for (std::size_t i = names->wDeviceOffset; i < units && text[i]; ++i)
                device += text[i];
            if (!device.empty()) s.printer = device;
            GlobalUnlock(pd.hDevNames);
        }
    }
    StartFrom(printers, s);
    if (pd.hDevMode && GlobalSize(pd.hDevMode) >= print::kMinDevModeSize) {
        if (const auto* mode = static_cast<const DEVMODEW*>(GlobalLock(pd.hDevMode))) {
            if (mode->dmSize >= print::kMinDevModeSize && mode->dmSize <= GlobalSize(pd.hDevMode))
                print::ApplyDevMode(s.device, *mode);
            GlobalUnlock(pd.hDevMode);
        }
    }
    if (!(pd.Flags & PD_USEDEVMODECOPIES) && pd.nCopies > 0)
        s.device.copies = static_cast<short>(std::min<int>(pd.nCopies, print::kMaxCopies));
}

HGLOBAL MakeDevMode(const Settings& s) {
    HGLOBAL memory = GlobalAlloc(GHND, sizeof(DEVMODEW));
    auto* mode = memory ? static_cast<DEVMODEW*>(GlobalLock(memory)) : nullptr;
    if (!mode) {
        if (memory) GlobalFree(memory);
        return nullptr;
    }
    print::FillDevMode(*mode, s.device, s.printer);
    GlobalUnlock(memory);
    return memory;
}

HGLOBAL MakeDevNames(const Settings& s, bool isDefault) {
    const std::wstring driver = L"winspool";
    const std::wstring port = L"";
    const std::size_t head = sizeof(DEVNAMES) / sizeof(wchar_t);
    const std::size_t units = head + driver.size() + 1 + s.printer.size() + 1 + port.size() + 1;
    if (units > 0xFFFF) return nullptr;
    HGLOBAL memory = GlobalAlloc(GHND, units * sizeof(wchar_t));
    auto* names = memory ? static_cast<DEVNAMES*>(GlobalLock(memory)) : nullptr;
    if (!names) {
        if (memory) GlobalFree(memory);
        return nullptr;
    }
    auto* text = reinterpret_cast<wchar_t*>(names);
    names->wDriverOffset = static_cast<WORD>(head);
    driver.copy(text + head, driver.size());
    names->wDeviceOffset = static_cast<WORD>(head + driver.size() + 1);
    s.printer.copy(text + names->wDeviceOffset, s.printer.size());
    names->wOutputOffset = static_cast<WORD>(names->wDeviceOffset + s.printer.size() + 1);
    names->wDefault = isDefault ? DN_DEFAULTPRN : 0;
    GlobalUnlock(memory);
    return memory;
}

// Replaces the caller's records with the chosen settings and makes the DC or information
// context asked for.
bool PrintDialogAnswer(PRINTDLGW& pd, const Settings& s, const print::PrinterCatalog& printers) {
    HGLOBAL mode = MakeDevMode(s);
    HGLOBAL names = MakeDevNames(s, s.printer == printers.defaultName);
    if (!mode || !names) {
        if (mode) GlobalFree(mode);
        if (names) GlobalFree(names);
        SetCommDlgError(CDERR_MEMALLOCFAILURE);
        return false;
    }
    HDC hdc = nullptr;
    if (pd.Flags & (PD_RETURNDC | PD_RETURNIC)) {
        DEVMODEW devMode;
        print::FillDevMode(devMode, s.device, s.printer);
        hdc = (pd.Flags & PD_RETURNDC) ? CreateDCW(L"winspool", s.printer.c_str(), nullptr, &devMode)
                                       : CreateICW(L"winspool", s.printer.c_str(), nullptr, &devMode);
        if (!hdc) {
            GlobalFree(mode);
            GlobalFree(names);
            SetCommDlgError(PDERR_CREATEICFAILURE);
            return false;
        }
    }
    if (pd.hDevMode) GlobalFree(pd.hDevMode);
    if (pd.hDevNames) GlobalFree(pd.hDevNames);
    pd.hDevMode = mode;
    pd.hDevNames = names;
    pd.nCopies = (pd.Flags & PD_USEDEVMODECOPIES) ? 1 : static_cast<WORD>(s.device.copies);
    pd.hDC = hdc;
    return true;
}

std::wstring ComboText(HWND combo, LRESULT index) {
    const LRESULT length = SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 0) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

INT_PTR CALLBACK PrintProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* d = reinterpret_cast<PrintDialog*>(GetWindowLongPtrW(dlg, DWLP_USER));
    switch (msg) {
    case WM_INITDIALOG: {
        SetWindowLongPtrW(dlg, DWLP_USER, lParam);
        d = reinterpret_cast<PrintDialog*>(lParam);
        HWND printers = GetDlgItem(dlg, kPrintPrinterId);
        LRESULT chosen = 0;
        for (const print::Printer& p : d->printers.printers) {
            const LRESULT at =
                SendMessageW(printers, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(p.name.c_str()));
            if (p.name == d->settings.printer) chosen = at;
        }
        SendMessageW(printers, CB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
        HWND papers = GetDlgItem(dlg, kPrintPaperId);
        for (const Paper& p : kPapers) {
            const LRESULT at = SendMessageW(papers, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(p.name));
            if (p.code == d->settings.device.paper)
                SendMessageW(papers, CB_SETCURSEL, static_cast<WPARAM>(at), 0);
        }
        CheckRadioButton(dlg, kPrintPortraitId, kPrintLandscapeId,
                         d->settings.device.orientation == DMORIENT_LANDSCAPE ? kPrintLandscapeId
                                                                              : kPrintPortraitId);
        SetDlgItemInt(dlg, kPrintCopiesId, static_cast<UINT>(d->settings.device.copies), FALSE);
        return TRUE;
    }
    case WM_COMMAND: {
        if (!d) return FALSE;
        switch (LOWORD(wParam)) {
        case IDOK: {
            Settings s = d->settings;
            HWND printers = GetDlgItem(dlg, kPrintPrinterId);
            const LRESULT printer = SendMessageW(printers, CB_GETCURSEL, 0, 0);
            if (printer >= 0) {
                const std::wstring chosen = ComboText(printers, printer);
                if (chosen != s.printer) {
                    // Another printer starts from its own settings; paper, orientation and
                    // copies are taken from the dialog below.
                    s.printer = chosen;
                    StartFrom(d->printers, s);
                }
            }
            const LRESULT paper = SendDlgItemMessageW(dlg, kPrintPaperId, CB_GETCURSEL, 0, 0);
            if (paper >= 0 && static_cast<std::size_t>(paper) < std::size(kPapers))
                s.device.paper = kPapers[static_cast<std::size_t>(paper)].code;
            s.device.orientation = IsDlgButtonChecked(dlg, kPrintLandscapeId) == BST_CHECKED
                                       ? DMORIENT_LANDSCAPE
                                       : DMORIENT_PORTRAIT;
            if (GetDlgItem(dlg, kPrintCopiesId)) {
                BOOL ok = FALSE;
                const UINT copies = GetDlgItemInt(dlg, kPrintCopiesId, &ok, FALSE);
                if (!ok || copies < 1 || copies > 9999) {
                    MessageBeep(0);
                    DlgSetFocus(dlg, GetDlgItem(dlg, kPrintCopiesId));
                    return TRUE;
                }
                s.device.copies = static_cast<short>(copies);
            }
            d->settings = s;
            EndDialog(dlg, IDOK);
            return TRUE;
        }
        case IDCANCEL:
            EndDialog(dlg, IDCANCEL);
            return TRUE;
        default:
            return FALSE;
        }
    }
    default:
        return FALSE;
    }
}

} // namespace

} // namespace platform::dialogs

using namespace platform::dialogs;

extern "C" PLATFORM_API BOOL WINAPI PrintDlgW(LPPRINTDLGW lppd) {
    SetCommDlgError(0);
    if (!lppd || lppd->lStructSize != sizeof(PRINTDLGW)) {
        SetCommDlgError(CDERR_STRUCTSIZE);
        return FALSE;
    }
    PrintDialog d;
    d.pd = lppd;
    d.printers = platform::print::CurrentCatalog();
    d.settings.printer = d.printers.defaultName;
    if (lppd->Flags & PD_RETURNDEFAULT) {
        if (lppd->hDevMode || lppd->hDevNames) {
            SetCommDlgError(PDERR_RETDEFFAILURE);
            return FALSE;
        }
        StartFrom(d.printers, d.settings);
        return PrintDialogAnswer(*lppd, d.settings, d.printers) ? TRUE : FALSE;
    }
    ReadGiven(*lppd, d.printers, d.settings);
    switch (AskCommonDialogHook(PLATFORM_CDLG_PRINT, lppd)) {
    case 0:
        return FALSE;
    case 1:
        // The hook's records, where it wrote them, stand as the answer.
        ReadGiven(*lppd, d.printers, d.settings);
        return PrintDialogAnswer(*lppd, d.settings, d.printers) ? TRUE : FALSE;
    default:
        break;
    }
    const bool setup = (lppd->Flags & PD_PRINTSETUP) != 0;
    DialogTemplateBuilder t(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER, 0, 0,
                            0, 240, setup ? 118 : 134, setup ? L"打印设置" : L"打印");
    const DWORD child = WS_CHILD | WS_VISIBLE;
    t.AddItem(child | BS_GROUPBOX, 6, 4, 228, 34, 0xFFFF, kButtonAtom, L"打印机");
    t.AddItem(child, 14, 19, 36, 8, 0xFFFF, kStaticAtom, L"名称(&N):");
    t.AddItem(child | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_HASSTRINGS, 52, 17, 174, 80,
              kPrintPrinterId, kComboBoxAtom, L"");
    t.AddItem(child | BS_GROUPBOX, 6, 44, 140, 48, 0xFFFF, kButtonAtom, L"纸张");
    t.AddItem(child, 14, 61, 36, 8, 0xFFFF, kStaticAtom, L"大小(&Z):");
    t.AddItem(child | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_HASSTRINGS, 52, 59, 88, 60,
              kPrintPaperId, kComboBoxAtom, L"");
    t.AddItem(child | BS_GROUPBOX, 152, 44, 82, 48, 0xFFFF, kButtonAtom, L"方向");
    t.AddItem(child | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 160, 57, 66, 10, kPrintPortraitId,
              kButtonAtom, L"纵向(&O)");
    t.AddItem(child | BS_AUTORADIOBUTTON, 160, 73, 66, 10, kPrintLandscapeId, kButtonAtom, L"横向(&A)");
    if (!setup) {
        t.AddItem(child | WS_GROUP, 14, 100, 36, 8, 0xFFFF, kStaticAtom, L"份数(&C):");
        t.AddItem(child | WS_BORDER | WS_TABSTOP | ES_NUMBER, 52, 98, 30, 12, kPrintCopiesId, kEditAtom,
                  L"1");
    }
    const short buttonsY = setup ? 98 : 114;
    t.AddItem(child | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 128, buttonsY, 50, 14, IDOK, kButtonAtom,
              L"确定");
    t.AddItem(child | WS_TABSTOP, 184, buttonsY, 50, 14, IDCANCEL, kButtonAtom, L"取消");
    const INT_PTR result = RunBuiltDialog(t, lppd->hwndOwner, PrintProc, reinterpret_cast<LPARAM>(&d));
    if (result == -1) SetCommDlgError(CDERR_DIALOGFAILURE);
    if (result != IDOK) return FALSE;
    return PrintDialogAnswer(*lppd, d.settings, d.printers) ? TRUE : FALSE;
}
