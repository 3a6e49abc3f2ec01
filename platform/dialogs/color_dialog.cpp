// The colour chooser (ChooseColorW): basic and custom swatches painted and hit-tested by the
// dialog itself, the red, green and blue fields and a preview.
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/dialogs/color_dialog.h"
#include "platform/dialogs/common_dialog_support.h"
#include "platform/dialogs/common_dialogs.h"
#include "platform/dialogs/dialog_internal.h"
#include "platform/dialogs/dialog_template_builder.h"

namespace platform::dialogs {

namespace {

// Lets the user pick a colour in a modal dialog, working on a copy of the caller's settings.
// ChooseColorW checks the structure, offers the request to a hook, then builds a template and
// passes a ColorDialog on its stack to ColorProc, which keeps the pointer in DWLP_USER. Swatch
// clicks and typed values both end up in the color member, which the preview shows. Painting and
// hit testing share SwatchRect, so what is drawn is what can be clicked. The dialog writes back to
// the caller on OK alone.
constexpr int kColumns = 8;
constexpr int kBasicRows = 6;
constexpr int kCustomRows = 2;
constexpr int kBasicCount = kColumns * kBasicRows;
constexpr int kCustomCount = kColumns * kCustomRows;
constexpr int kCellW = kColorCellW, kCellH = kColorCellH;
constexpr int kBasicX = kColorBasicX, kBasicY = kColorBasicY, kCustomX = kColorCustomX,
              kCustomY = kColorCustomY;
// In dialog units, to the right of the swatches, whose eight columns of 18 end at 6 + 144 = 150.
constexpr RECT kPreviewUnits{160, 16, 230, 66};

// Expects a hue from 0 up to 360 and the other two from 0 to 1. Hue 30 at full saturation and
// lightness 0.5 gives c = 1, x = 0.5 and m = 0, hence (255, 128, 0).
COLORREF FromHsl(double hue, double saturation, double lightness) {
    const double c = (1 - std::fabs(2 * lightness - 1)) * saturation;
    const double h = hue / 60.0;
    const double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    // Each 60-degree sector has one channel at c, one at x and one at zero. Hue 210 gives h = 3.5,
    // so blue takes c and green takes x.
    if (h < 1)
        r = c, g = x;
    else if (h < 2)
        r = x, g = c;
    else if (h < 3)
        g = c, b = x;
    else if (h < 4)
        g = x, b = c;
    else if (h < 5)
        r = x, b = c;
    else
        r = c, b = x;
    // Lifts the three channels equally to reach the lightness. Hue 0 at 0.75 has c = 0.5 and m =
    // 0.5, which turns pure red into (255, 128, 128).
    const double m = lightness - c / 2;
    auto byte = [m](double v) { return static_cast<BYTE>(std::lround((v + m) * 255)); };
    return RGB(byte(r), byte(g), byte(b));
}

// Eight hues in five lightnesses, then eight greys from black to white.
const std::array<COLORREF, kBasicCount>& BasicColors() {
    // Built on the first call and shared afterwards; painting asks for these colours once per
    // basic swatch.
    static const std::array<COLORREF, kBasicCount> colors = [] {
        std::array<COLORREF, kBasicCount> out{};
        const double hues[kColumns] = {0, 30, 60, 120, 180, 210, 240, 300};
        const double lightness[kBasicRows - 1] = {0.75, 0.5, 0.4, 0.3, 0.2};
        for (int row = 0; row < kBasicRows - 1; ++row)
            for (int col = 0; col < kColumns; ++col)
                out[static_cast<std::size_t>(row * kColumns + col)] = FromHsl(hues[col], 1.0, lightness[row]);
        for (int col = 0; col < kColumns; ++col) {
            // Integer division spreads the greys over the full range: column 0 gives 0, column 1
            // gives 36 and column 7 gives 255.
            const auto v = static_cast<BYTE>(col * 255 / (kColumns - 1));
            out[static_cast<std::size_t>((kBasicRows - 1) * kColumns + col)] = RGB(v, v, v);
        }
        return out;
    }();
    return colors;
}

struct ColorDialog {
    CHOOSECOLORW* cc = nullptr;
    COLORREF color = 0;
    std::array<COLORREF, kCustomCount> custom{};
    int selected = -1; // 0..47 basic, 48..63 custom
    // The custom slot, 0 to 15, that the add button writes next.
    int nextCustom = 0;
    // True while ShowValues fills the fields, so that their change notifications are not taken for
    // typing.
    bool updating = false;
};

COLORREF SwatchColor(const ColorDialog& d, int index) {
    return index < kBasicCount ? BasicColors()[static_cast<std::size_t>(index)]
                               : d.custom[static_cast<std::size_t>(index - kBasicCount)];
}

RECT Units(HWND dlg, RECT r) {
    MapDialogRect(dlg, &r);
    return r;
}

// Indexes run through the basic swatches and on into the custom ones. Index 50 is custom swatch 2,
// at column 2 of row 0, which is (42, 116) to (60, 130) in dialog units before mapping to pixels.
RECT SwatchRect(HWND dlg, int index) {
    const bool basic = index < kBasicCount;
    const int i = basic ? index : index - kBasicCount;
    const int x = (basic ? kBasicX : kCustomX) + (i % kColumns) * kCellW;
    const int y = (basic ? kBasicY : kCustomY) + (i / kColumns) * kCellH;
    return Units(dlg, RECT{x, y, x + kCellW, y + kCellH});
}

void ShowValues(HWND dlg, ColorDialog& d) {
    // Setting a field sends EN_CHANGE at once. Without the flag, ColorProc would rebuild the
    // colour after red was set while green and blue still held old values, and would clear the
    // selection.
    d.updating = true;
    SetDlgItemInt(dlg, kColorRedId, GetRValue(d.color), FALSE);
    SetDlgItemInt(dlg, kColorGreenId, GetGValue(d.color), FALSE);
    SetDlgItemInt(dlg, kColorBlueId, GetBValue(d.color), FALSE);
    d.updating = false;
    // Erasing the background matters: Paint draws a ring only around the selected swatch and
    // relies on the erase to remove the previous one.
    InvalidateRect(dlg, nullptr, TRUE);
}

void Select(HWND dlg, ColorDialog& d, int index) {
    d.selected = index;
    // Clicking a custom swatch also makes it the target of the next add, so the user can choose
    // which one to replace.
    if (index >= kBasicCount) d.nextCustom = index - kBasicCount;
    d.color = SwatchColor(d, index);
    ShowValues(dlg, d);
}

int Component(HWND dlg, int id) {
    BOOL ok = FALSE;
    const UINT v = GetDlgItemInt(dlg, id, &ok, FALSE);
    // An empty field fails to parse and counts as 0; a typed 300 counts as 255.
    return ok ? static_cast<int>(std::min<UINT>(v, 255)) : 0;
}

void FillRectWith(HDC dc, const RECT& r, COLORREF color) {
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

void FrameWith(HDC dc, RECT r, COLORREF color, int width) {
    HBRUSH brush = CreateSolidBrush(color);
    for (int i = 0; i < width; ++i) {
        FrameRect(dc, &r, brush);
        // Each pass moves the rectangle one pixel inwards, so a thicker frame never grows outside
        // the given bounds.
        r.left++, r.top++, r.right--, r.bottom--;
    }
    DeleteObject(brush);
}

void Paint(HWND dlg, ColorDialog& d) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dlg, &ps);
    for (int i = 0; i < kBasicCount + kCustomCount; ++i) {
        RECT cell = SwatchRect(dlg, i);
        // These insets are pixels, not dialog units. The gap of 3 leaves room for the selection
        // ring, which sits 1 pixel inside the cell.
        RECT swatch{cell.left + 3, cell.top + 3, cell.right - 3, cell.bottom - 3};
        if (i == d.selected)
            FrameWith(dc, RECT{cell.left + 1, cell.top + 1, cell.right - 1, cell.bottom - 1}, RGB(0, 0, 0),
                      1);
        FrameWith(dc, swatch, GetSysColor(COLOR_BTNSHADOW), 1);
        RECT inner{swatch.left + 1, swatch.top + 1, swatch.right - 1, swatch.bottom - 1};
        FillRectWith(dc, inner, SwatchColor(d, i));
    }
    RECT preview = Units(dlg, kPreviewUnits);
    FrameWith(dc, preview, GetSysColor(COLOR_BTNSHADOW), 1);
    FillRectWith(dc, RECT{preview.left + 1, preview.top + 1, preview.right - 1, preview.bottom - 1}, d.color);
    EndPaint(dlg, &ps);
}

int HitSwatch(HWND dlg, POINT p) {
    for (int i = 0; i < kBasicCount + kCustomCount; ++i) {
        const RECT r = SwatchRect(dlg, i);
        // Right and bottom edges are excluded, so a pixel on the border of two adjoining cells
        // belongs to only one of them.
        if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) return i;
    }
    return -1;
}

INT_PTR CALLBACK ColorProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Null until WM_INITDIALOG stores the pointer, which is why the other handlers test it first.
    auto* d = reinterpret_cast<ColorDialog*>(GetWindowLongPtrW(dlg, DWLP_USER));
    switch (msg) {
    case WM_INITDIALOG: {
        SetWindowLongPtrW(dlg, DWLP_USER, lParam);
        d = reinterpret_cast<ColorDialog*>(lParam);
        for (int id : {kColorRedId, kColorGreenId, kColorBlueId})
            SendDlgItemMessageW(dlg, id, EM_LIMITTEXT, 3, 0);
        // The first match wins, so a colour that is both basic and custom selects the basic
        // swatch. The default black matches index 40, the first grey.
        for (int i = 0; i < kBasicCount + kCustomCount; ++i)
            if (SwatchColor(*d, i) == d->color && d->selected < 0) d->selected = i;
        ShowValues(dlg, *d);
        // The swatches take no focus; Enter should confirm the colour at once.
        DlgSetFocus(dlg, GetDlgItem(dlg, IDOK));
        // FALSE tells the dialog manager that the focus is already set and must not be moved to
        // the first control.
        return FALSE;
    }
    case WM_PAINT:
        if (!d) return FALSE;
        Paint(dlg, *d);
        return TRUE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        if (!d) return FALSE;
        const int hit = HitSwatch(dlg, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        // Selection comes before the double-click test, so the OK command sent below returns the
        // colour just clicked.
        if (hit >= 0) Select(dlg, *d, hit);
        if (hit >= 0 && msg == WM_LBUTTONDBLCLK)
            SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        return TRUE;
    }
    case WM_COMMAND: {
        if (!d) return FALSE;
        const int id = LOWORD(wParam);
        switch (id) {
        case IDOK:
            d->cc->rgbResult = d->color;
            // Writes back all 16 custom colours, including any added during this run; Cancel
            // leaves the caller's array as it was.
            std::copy(d->custom.begin(), d->custom.end(), d->cc->lpCustColors);
            EndDialog(dlg, IDOK);
            return TRUE;
        case IDCANCEL:
            EndDialog(dlg, IDCANCEL);
            return TRUE;
        case kColorAddCustomId:
            // Into the selected custom swatch, else the next one in turn.
            d->custom[static_cast<std::size_t>(d->nextCustom)] = d->color;
            d->selected = kBasicCount + d->nextCustom;
            // Wraps after the last slot: an add into slot 15 selects swatch 63 and the next add
            // goes to slot 0.
            d->nextCustom = (d->nextCustom + 1) % kCustomCount;
            InvalidateRect(dlg, nullptr, TRUE);
            return TRUE;
        case kColorRedId:
        case kColorGreenId:
        case kColorBlueId:
            if (HIWORD(wParam) == EN_CHANGE && !d->updating) {
                d->color = RGB(Component(dlg, kColorRedId), Component(dlg, kColorGreenId),
                               Component(dlg, kColorBlueId));
                // A typed colour selects no swatch, even if one has the same value. The fields are
                // not rewritten here, so the user's text and caret stay put while typing.
                d->selected = -1;
                InvalidateRect(dlg, nullptr, TRUE);
            }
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

extern "C" PLATFORM_API BOOL WINAPI ChooseColorW(LPCHOOSECOLORW lpcc) {
    // Cleared first so that a cancelled dialog, which also returns FALSE, leaves no error from an
    // earlier call.
    SetCommDlgError(0);
    if (!lpcc || lpcc->lStructSize != sizeof(CHOOSECOLORW)) {
        SetCommDlgError(CDERR_STRUCTSIZE);
        return FALSE;
    }
    if (!lpcc->lpCustColors) {
        SetCommDlgError(CDERR_INITIALIZATION);
        return FALSE;
    }
    // The hook can settle the request before any dialog appears: 0 reports cancel, 1 reports
    // success, and other results go on to the built-in dialog.
    switch (AskCommonDialogHook(PLATFORM_CDLG_COLOR, lpcc)) {
    case 0:
        return FALSE;
    case 1:
        return TRUE;
    default:
        break;
    }
    ColorDialog d;
    d.cc = lpcc;
    // Without CC_RGBINIT the dialog starts at black. The mask clears the top byte, which would
    // otherwise stop the colour from matching a basic swatch.
    d.color = (lpcc->Flags & CC_RGBINIT) ? (lpcc->rgbResult & 0xFFFFFF) : 0;
    // The caller's array must hold 16 colours, as many are read here and written on OK.
    std::copy(lpcc->lpCustColors, lpcc->lpCustColors + kCustomCount, d.custom.begin());

    DialogTemplateBuilder t(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER, 0, 0,
                            0, 240, 170, L"颜色");
    const DWORD child = WS_CHILD | WS_VISIBLE;
    t.AddItem(child, kBasicX, 6, 140, 8, 0xFFFF, kStaticAtom, L"基本颜色(&B):");
    t.AddItem(child, kCustomX, 106, 140, 8, 0xFFFF, kStaticAtom, L"自定义颜色(&C):");
    t.AddItem(child | WS_TABSTOP, 6, 148, 144, 14, kColorAddCustomId, kButtonAtom, L"添加到自定义颜色(&A)");
    t.AddItem(child, 160, 6, 70, 8, 0xFFFF, kStaticAtom, L"颜色");
    struct Field {
        int id;
        const wchar_t* label;
        short y;
    } fields[] = {
        {kColorRedId, L"红(&R):", 74}, {kColorGreenId, L"绿(&G):", 90}, {kColorBlueId, L"蓝(&U):", 106}};
    // Items are added in tab order, red, green, blue, then OK and Cancel. Labels sit 2 units lower
    // than their fields to line up with the text inside the border.
    for (const Field& f : fields) {
        t.AddItem(child, 160, static_cast<short>(f.y + 2), 30, 8, 0xFFFF, kStaticAtom, f.label);
        t.AddItem(child | WS_BORDER | WS_TABSTOP | ES_NUMBER | ES_AUTOHSCROLL, 195, f.y, 35, 12,
                  static_cast<WORD>(f.id), kEditAtom, L"0");
    }
    t.AddItem(child | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 160, 148, 35, 14, IDOK, kButtonAtom, L"确定");
    t.AddItem(child | WS_TABSTOP, 199, 148, 35, 14, IDCANCEL, kButtonAtom, L"取消");
    // The dialog uses d through a raw pointer, which works because this call returns only after
    // the dialog has ended.
    const INT_PTR result = RunBuiltDialog(t, lpcc->hwndOwner, ColorProc, reinterpret_cast<LPARAM>(&d));
    // Both failure and Cancel return FALSE; the error code tells them apart.
    if (result == -1) SetCommDlgError(CDERR_DIALOGFAILURE);
    return result == IDOK ? TRUE : FALSE;
}
