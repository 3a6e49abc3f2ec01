// The font chooser (ChooseFontW): face, style and size lists and a sample drawn in the
// chosen font.
#include <algorithm>
#include <array>

#include "platform/dialogs/common_dialog_support.h"
#include "platform/dialogs/common_dialogs.h"
#include "platform/dialogs/dialog_internal.h"
#include "platform/dialogs/dialog_template_builder.h"
#include "platform/dialogs/font_dialog.h"
#include "platform/dialogs/message_box.h"

namespace platform::dialogs {

namespace {

// The faces the layer's GDI resolves to installed fonts; the fixed-pitch ones are marked.
struct Face {
    const wchar_t* name;
    // Decides whether the face is listed under CF_FIXEDPITCHONLY.
    bool fixedPitch;
    // Chooses between GB2312_CHARSET and ANSI_CHARSET in MakeLogFont.
    bool chinese;
};
constexpr Face kFaces[] = {
    {L"宋体", false, true},        {L"新宋体", true, true},   {L"黑体", false, true},
    {L"微软雅黑", false, true},    {L"楷体", false, true},    {L"仿宋", false, true},
    {L"Arial", false, false},      {L"Tahoma", false, false}, {L"Times New Roman", false, false},
    {L"Courier New", true, false},
};
// The order is fixed by the style bits: row 3 = 1 | 2 is italic and bold. OnInit fills the list in
// this order and FontProc reads the row number back as the style.
constexpr const wchar_t* kStyles[] = {L"常规", L"倾斜", L"粗体", L"粗偏斜体"};
// The sizes offered in the list. The size field also takes others that SizeAllowed accepts, such
// as 13.
constexpr int kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
constexpr int kMaxPoints = 1638; // what a LOGFONT height can hold at the usual resolutions

// The state of one run, held by ChooseFontW and reached from FontProc through DWLP_USER. The
// handlers change face, style and points here and call UpdateSample to show the result. The dialog
// writes the caller's structure only in OnOk, so a cancel leaves it as it was.
struct FontDialog {
    CHOOSEFONTW* cf = nullptr;
    // Converts between points and the pixels of a LOGFONT, both when reading the caller's font and
    // when making one.
    int dpi = 96;
    std::wstring face = L"宋体";
    int style = 0; // index into kStyles: bit 0 italic, bit 1 bold
    int points = 9;
    // The font the sample control uses now, owned here. Null before the first UpdateSample and
    // again after WM_DESTROY.
    HFONT sample = nullptr;
    // True while ShowSize writes the size field, so that the EN_CHANGE this causes is not taken
    // for typing.
    bool updating = false;
};

std::wstring FontListText(HWND list, LRESULT index) {
    const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 0) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// Both ends of the caller's range are allowed, but CF_LIMITSIZE can only narrow 1 to kMaxPoints,
// not widen it.
bool SizeAllowed(const CHOOSEFONTW& cf, int points) {
    if (points < 1 || points > kMaxPoints) return false;
    if (cf.Flags & CF_LIMITSIZE) return points >= cf.nSizeMin && points <= cf.nSizeMax;
    return true;
}

// Serves both the sample and the caller's answer, so the two are built by the same rules.
LOGFONTW MakeLogFont(const FontDialog& d) {
    LOGFONTW lf{};
    // A negative height asks GDI for the character height without internal leading. 9 points at 96
    // dpi give -(9 * 96 / 72) = -12.
    lf.lfHeight = -MulDiv(d.points, d.dpi, 72);
    lf.lfWeight = (d.style & 2) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = (d.style & 1) ? TRUE : FALSE;
    // A face that is not in kFaces keeps GB2312_CHARSET.
    bool chinese = true;
    for (const Face& f : kFaces)
        if (d.face == f.name) chinese = f.chinese;
    lf.lfCharSet = chinese ? GB2312_CHARSET : ANSI_CHARSET;
    // A longer name is cut to leave room for the 0.
    const std::size_t n = std::min<std::size_t>(d.face.size(), LF_FACESIZE - 1);
    d.face.copy(lf.lfFaceName, n);
    lf.lfFaceName[n] = L'\0';
    return lf;
}

void UpdateSample(HWND dlg, FontDialog& d) {
    const LOGFONTW lf = MakeLogFont(d);
    HFONT font = CreateFontIndirectW(&lf);
    // The old sample stays in use when no new font can be made.
    if (!font) return;
    SendDlgItemMessageW(dlg, kFontSampleId, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    // Deleted only now that the control has the new font; the other order would leave it drawing
    // with a dead handle.
    if (d.sample) DeleteObject(d.sample);
    d.sample = font;
}

void SelectText(HWND list, const std::wstring& text) {
    const LRESULT n = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < n; ++i)
        if (FontListText(list, i) == text) {
            SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(i), 0);
            return;
        }
    // No row has this text, as after typing 13, so the selection is cleared rather than left on a
    // size that no longer holds.
    SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

void ShowSize(HWND dlg, FontDialog& d) {
    d.updating = true;
    SetDlgItemInt(dlg, kFontSizeId, static_cast<UINT>(d.points), FALSE);
    d.updating = false;
    SelectText(GetDlgItem(dlg, kFontSizeListId), std::to_wstring(d.points));
}

void OnInit(HWND dlg, FontDialog& d) {
    const CHOOSEFONTW& cf = *d.cf;
    HWND faces = GetDlgItem(dlg, kFontFaceListId);
    bool listed = false;
    for (const Face& f : kFaces) {
        if ((cf.Flags & CF_FIXEDPITCHONLY) && !f.fixedPitch) continue;
        SendMessageW(faces, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(f.name));
        // Only a face that passed the filter counts as listed.
        listed = listed || d.face == f.name;
    }
    // A face the caller asked for stays choosable even where it is not one of ours.
    if (!listed && !d.face.empty())
        SendMessageW(faces, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(d.face.c_str()));
    SelectText(faces, d.face);
    HWND styles = GetDlgItem(dlg, kFontStyleListId);
    for (const wchar_t* s : kStyles)
        SendMessageW(styles, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    SendMessageW(styles, LB_SETCURSEL, static_cast<WPARAM>(d.style), 0);
    HWND sizes = GetDlgItem(dlg, kFontSizeListId);
    for (int s : kSizes)
        if (SizeAllowed(cf, s))
            SendMessageW(sizes, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::to_wstring(s).c_str()));
    // Needs the size list filled, because it also selects the matching row there.
    ShowSize(dlg, d);
    UpdateSample(dlg, d);
}

void OnOk(HWND dlg, FontDialog& d) {
    BOOL ok = FALSE;
    const int points = static_cast<int>(GetDlgItemInt(dlg, kFontSizeId, &ok, FALSE));
    if (!ok || !SizeAllowed(*d.cf, points)) {
        MessageBoxW(dlg, L"字号必须是数字，且在允许的范围之内。", L"字体", MB_OK | MB_ICONWARNING);
        DlgSetFocus(dlg, GetDlgItem(dlg, kFontSizeId));
        return;
    }
    d.points = points;
    CHOOSEFONTW& cf = *d.cf;
    *cf.lpLogFont = MakeLogFont(d);
    // Counted in tenths of a point: 9 points give 90.
    cf.iPointSize = d.points * 10;
    cf.nFontType = static_cast<WORD>(SCREEN_FONTTYPE | ((d.style & 2) ? BOLD_FONTTYPE : REGULAR_FONTTYPE) |
                                     ((d.style & 1) ? ITALIC_FONTTYPE : 0));
    // The caller's buffer must hold five characters: the longest style name has four, and the 0
    // follows.
    if ((cf.Flags & CF_USESTYLE) && cf.lpszStyle) {
        const std::wstring style = kStyles[d.style];
        style.copy(cf.lpszStyle, style.size());
        cf.lpszStyle[style.size()] = L'\0';
    }
    EndDialog(dlg, IDOK);
}

INT_PTR CALLBACK FontProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* d = reinterpret_cast<FontDialog*>(GetWindowLongPtrW(dlg, DWLP_USER));
    switch (msg) {
    case WM_INITDIALOG:
        SetWindowLongPtrW(dlg, DWLP_USER, lParam);
        OnInit(dlg, *reinterpret_cast<FontDialog*>(lParam));
        return TRUE;
    case WM_COMMAND: {
        // d is null until WM_INITDIALOG has stored it; control messages can come earlier.
        if (!d) return FALSE;
        const int code = HIWORD(wParam);
        switch (LOWORD(wParam)) {
        case IDOK:
            OnOk(dlg, *d);
            return TRUE;
        case IDCANCEL:
            EndDialog(dlg, IDCANCEL);
            return TRUE;
        case kFontFaceListId:
            if (code == LBN_SELCHANGE) {
                HWND list = GetDlgItem(dlg, kFontFaceListId);
                const LRESULT sel = SendMessageW(list, LB_GETCURSEL, 0, 0);
                if (sel >= 0) d->face = FontListText(list, sel);
                UpdateSample(dlg, *d);
            }
            return TRUE;
        case kFontStyleListId:
            if (code == LBN_SELCHANGE) {
                const LRESULT sel = SendDlgItemMessageW(dlg, kFontStyleListId, LB_GETCURSEL, 0, 0);
                // The range check keeps style a valid index into kStyles.
                if (sel >= 0 && sel < 4) d->style = static_cast<int>(sel);
                UpdateSample(dlg, *d);
            }
            return TRUE;
        case kFontSizeListId:
            if (code == LBN_SELCHANGE) {
                HWND list = GetDlgItem(dlg, kFontSizeListId);
                const LRESULT sel = SendMessageW(list, LB_GETCURSEL, 0, 0);
                // The rows were written from kSizes with to_wstring, so stoi finds a plain number.
                if (sel >= 0) d->points = std::stoi(FontListText(list, sel));
                ShowSize(dlg, *d);
                UpdateSample(dlg, *d);
            }
            return TRUE;
        case kFontSizeId:
            if (code == EN_CHANGE && !d->updating) {
                BOOL ok = FALSE;
                const int points = static_cast<int>(GetDlgItemInt(dlg, kFontSizeId, &ok, FALSE));
                // An empty or disallowed entry leaves the last good size and its sample in place;
                // OnOk is what reports it. ShowSize is not used here, since it would rewrite the
                // field while the user types.
                if (ok && SizeAllowed(*d->cf, points)) {
                    d->points = points;
                    SelectText(GetDlgItem(dlg, kFontSizeListId), std::to_wstring(points));
                    UpdateSample(dlg, *d);
                }
            }
            return TRUE;
        default:
            return FALSE;
        }
    }
    case WM_DESTROY:
        if (d && d->sample) {
            // The control lets go of the font before it is deleted. The null set afterwards keeps
            // ChooseFontW from deleting it a second time.
            SendDlgItemMessageW(dlg, kFontSampleId, WM_SETFONT, 0, FALSE);
            DeleteObject(d->sample);
            d->sample = nullptr;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

// The caller's device context decides if there is one, otherwise the screen, with 96 as the
// fallback when the screen gives no usable value.
int ScreenDpi(HDC dc) {
    if (dc) return GetDeviceCaps(dc, LOGPIXELSY);
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen) ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

} // namespace

} // namespace platform::dialogs

using namespace platform::dialogs;

// Checks the structure, asks the hook, takes over the start values and then runs the dialog. The
// hook comes after the checks, so it sees a structure of the right size with a LOGFONT to fill.
extern "C" PLATFORM_API BOOL WINAPI ChooseFontW(LPCHOOSEFONTW lpcf) {
    SetCommDlgError(0);
    if (!lpcf || lpcf->lStructSize != sizeof(CHOOSEFONTW)) {
        SetCommDlgError(CDERR_STRUCTSIZE);
        return FALSE;
    }
    if (!lpcf->lpLogFont) {
        SetCommDlgError(CDERR_INITIALIZATION);
        return FALSE;
    }
    if ((lpcf->Flags & CF_LIMITSIZE) && lpcf->nSizeMax < lpcf->nSizeMin) {
        SetCommDlgError(CFERR_MAXLESSTHANMIN);
        return FALSE;
    }
    switch (AskCommonDialogHook(PLATFORM_CDLG_FONT, lpcf)) {
    case 0:
        return FALSE;
    case 1:
        return TRUE;
    default:
        break;
    }
    FontDialog d;
    d.cf = lpcf;
    d.dpi = ScreenDpi(lpcf->hDC);
    if (lpcf->Flags & CF_INITTOLOGFONTSTRUCT) {
        const LOGFONTW& lf = *lpcf->lpLogFont;
        std::wstring face;
        for (int i = 0; i < LF_FACESIZE && lf.lfFaceName[i]; ++i)
            face += lf.lfFaceName[i];
        if (!face.empty()) d.face = face;
        // A height of 0 asks GDI for its default size, so the 9 points set in FontDialog stay.
        if (lf.lfHeight != 0) {
            const int pixels = lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight;
            // The reverse of MakeLogFont: 12 pixels at 96 dpi give 12 * 72 / 96 = 9 points.
            d.points = std::clamp(MulDiv(pixels, 72, d.dpi), 1, kMaxPoints);
        }
        // Weights from FW_SEMIBOLD up count as bold, so italic with FW_BOLD gives 1 | 2 = 3.
        d.style = (lf.lfItalic ? 1 : 0) | (lf.lfWeight >= FW_SEMIBOLD ? 2 : 0);
    }
    if ((lpcf->Flags & CF_LIMITSIZE) && !SizeAllowed(*lpcf, d.points)) d.points = std::max(lpcf->nSizeMin, 1);

    DialogTemplateBuilder t(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER, 0, 0,
                            0, 286, 166, L"字体");
    const DWORD child = WS_CHILD | WS_VISIBLE;
    // LBS_SORT must stay out: the style list relies on rows keeping the order in which they were
    // added.
    const DWORD list =
        child | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT;
    t.AddItem(child, 6, 6, 94, 8, 0xFFFF, kStaticAtom, L"字体(&F):");
    t.AddItem(list, 6, 16, 94, 86, kFontFaceListId, kListBoxAtom, L"");
    t.AddItem(child, 106, 6, 70, 8, 0xFFFF, kStaticAtom, L"字形(&Y):");
    t.AddItem(list, 106, 16, 70, 86, kFontStyleListId, kListBoxAtom, L"");
    t.AddItem(child, 182, 6, 40, 8, 0xFFFF, kStaticAtom, L"大小(&S):");
    // ES_NUMBER keeps letters from being typed, but an empty or too large number is still possible
    // and is left to SizeAllowed and OnOk.
    t.AddItem(child | WS_BORDER | WS_TABSTOP | ES_NUMBER | ES_AUTOHSCROLL, 182, 16, 40, 12, kFontSizeId,
              kEditAtom, L"");
    t.AddItem(list, 182, 30, 40, 72, kFontSizeListId, kListBoxAtom, L"");
    t.AddItem(child | BS_GROUPBOX, 6, 108, 216, 52, 0xFFFF, kButtonAtom, L"示例");
    t.AddItem(child | SS_CENTER | SS_CENTERIMAGE | SS_NOPREFIX, 12, 120, 204, 34, kFontSampleId, kStaticAtom,
              L"示例文字 AaBbYyZz");
    t.AddItem(child | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 230, 16, 50, 14, IDOK, kButtonAtom, L"确定");
    t.AddItem(child | WS_TABSTOP, 230, 34, 50, 14, IDCANCEL, kButtonAtom, L"取消");
    const INT_PTR result = RunBuiltDialog(t, lpcf->hwndOwner, FontProc, reinterpret_cast<LPARAM>(&d));
    if (d.sample) DeleteObject(d.sample);
    // -1 means the dialog failed to run; a plain cancel also returns FALSE but sets no error here.
    if (result == -1) SetCommDlgError(CDERR_DIALOGFAILURE);
    return result == IDOK ? TRUE : FALSE;
}
