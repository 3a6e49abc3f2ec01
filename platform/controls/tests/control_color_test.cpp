// The colours of the standard controls: the default window procedure's answers to
// WM_CTLCOLOR*, and controls painting with the brush, text colour and background mode their
// parent chose.
#include "platform/controls/tests/basic_fixture.h"

namespace {

using namespace ctltest;

constexpr COLORREF kBrush = RGB(0, 0, 160);  // what the parent fills with
constexpr COLORREF kText = RGB(220, 0, 0);   // the parent's text colour
constexpr COLORREF kBack = RGB(0, 170, 0);   // the parent's background colour for opaque text

class ControlColour : public ControlTest {
protected:
    struct Count {
        int brush = 0; // pixels of the parent's brush
        int text = 0;  // pixels of mostly the parent's text colour
        int back = 0;  // pixels of the parent's background colour
        int face = 0;  // pixels of the button face
    };
    static Count Look(HWND w) {
        RECT r;
        GetClientRect(w, &r);
        HDC dc = GetDC(w);
        Count c;
        for (int y = 0; y < r.bottom; ++y) {
            for (int x = 0; x < r.right; ++x) {
                const COLORREF p = GetPixel(dc, x, y);
                c.brush += p == kBrush;
                c.back += p == kBack;
                c.face += p == GetSysColor(COLOR_BTNFACE);
                c.text += GetRValue(p) > 150 && GetGValue(p) < 80;
            }
        }
        ReleaseDC(w, dc);
        return c;
    }
    void Answer(UINT message, int mode, HBRUSH brush) {
        onNotice_ = [message, mode, brush](UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
            if (m != message) return std::nullopt;
            auto dc = reinterpret_cast<HDC>(w);
            SetTextColor(dc, kText);
            SetBkColor(dc, kBack);
            SetBkMode(dc, mode);
            return reinterpret_cast<LRESULT>(brush);
        };
    }
    static void Repaint(HWND w) {
        InvalidateRect(w, nullptr, TRUE);
        UpdateWindow(w);
    }
};

TEST_F(ControlColour, DefaultProcedureAnswersTheSystemColours) {
    struct Case {
        UINT message;
        int background, text;
    } cases[] = {
        {WM_CTLCOLOREDIT, COLOR_WINDOW, COLOR_WINDOWTEXT},   {WM_CTLCOLORLISTBOX, COLOR_WINDOW, COLOR_WINDOWTEXT},
        {WM_CTLCOLORBTN, COLOR_BTNFACE, COLOR_BTNTEXT},      {WM_CTLCOLORSTATIC, COLOR_BTNFACE, COLOR_WINDOWTEXT},
        {WM_CTLCOLORDLG, COLOR_BTNFACE, COLOR_WINDOWTEXT},   {WM_CTLCOLORMSGBOX, COLOR_BTNFACE, COLOR_WINDOWTEXT},
        {WM_CTLCOLORSCROLLBAR, COLOR_SCROLLBAR, COLOR_WINDOWTEXT},
    };
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 4, 4);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "message 0x" << std::hex << c.message);
        SetTextColor(dc, RGB(1, 2, 3));
        SetBkColor(dc, RGB(4, 5, 6));
        const auto brush = reinterpret_cast<HBRUSH>(
            DefWindowProcW(parent_, c.message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(parent_)));
        ASSERT_NE(brush, nullptr);
        EXPECT_EQ(GetBkColor(dc), GetSysColor(c.background));
        EXPECT_EQ(GetTextColor(dc), GetSysColor(c.text));
        RECT r{0, 0, 4, 4};
        FillRect(dc, &r, brush);
        EXPECT_EQ(GetPixel(dc, 1, 1), GetSysColor(c.background)) << "the brush is of that colour";
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

TEST_F(ControlColour, ControlsPaintWithWhatTheParentChose) {
    struct Case {
        const char* what;
        LPCWSTR cls;
        DWORD style;
        UINT message;
        bool usesBrush, usesText;
    } cases[] = {
        {"static", L"Static", SS_LEFT, WM_CTLCOLORSTATIC, true, true},
        {"check box", L"Button", BS_AUTOCHECKBOX, WM_CTLCOLORSTATIC, true, true},
        {"group box", L"Button", BS_GROUPBOX, WM_CTLCOLORSTATIC, true, true},
        {"edit", L"Edit", ES_LEFT, WM_CTLCOLOREDIT, true, true},
        {"read-only edit", L"Edit", ES_READONLY, WM_CTLCOLORSTATIC, true, true},
        {"list box", L"ListBox", LBS_NOINTEGRALHEIGHT, WM_CTLCOLORLISTBOX, true, true},
        {"scroll bar track", L"ScrollBar", SBS_HORZ, WM_CTLCOLORSCROLLBAR, true, false},
        // Push buttons ask but keep the system colours: one brush cannot draw their 3D face.
        {"push button", L"Button", BS_PUSHBUTTON, WM_CTLCOLORBTN, false, false},
    };
    HBRUSH brush = CreateSolidBrush(kBrush);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HWND w = Control(c.cls, c.style, 10, 10, 160, 40, 7, L"钢筋 Rebar");
        ASSERT_NE(w, nullptr);
        if (c.message == WM_CTLCOLORLISTBOX) SendMessageW(w, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"钢筋 Rebar"));
        if (c.message == WM_CTLCOLORSCROLLBAR) {
            SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 100, 10, 0, 0};
            SetScrollInfo(w, SB_CTL, &si, TRUE);
        }
        Answer(c.message, TRANSPARENT, brush);
        Take();
        Repaint(w);
        bool asked = false;
        for (const auto& n : Take())
            asked = asked || (n.message == c.message && reinterpret_cast<HWND>(n.lParam) == w);
        EXPECT_TRUE(asked) << "the parent was asked with the control's handle";
        const Count seen = Look(w);
        if (c.usesBrush) {
            EXPECT_GT(seen.brush, 400) << "filled with the parent's brush";
        } else {
            EXPECT_EQ(seen.brush, 0);
            EXPECT_GT(seen.face, 400);
        }
        if (c.usesText) {
            EXPECT_GT(seen.text, 10) << "text in the parent's colour";
        } else {
            EXPECT_EQ(seen.text, 0);
        }
        EXPECT_EQ(seen.back, 0) << "transparent text leaves no background colour";
        onNotice_ = nullptr;
        DestroyWindow(w);
    }
    DeleteObject(brush);
}

TEST_F(ControlColour, OpaqueTextShowsTheBackgroundColour) {
    struct Case {
        const char* what;
        LPCWSTR cls;
        DWORD style;
        UINT message;
    } cases[] = {
        {"static", L"Static", SS_LEFT, WM_CTLCOLORSTATIC},
        {"check box", L"Button", BS_AUTOCHECKBOX, WM_CTLCOLORSTATIC},
        {"edit", L"Edit", ES_LEFT, WM_CTLCOLOREDIT},
        {"list box", L"ListBox", LBS_NOINTEGRALHEIGHT, WM_CTLCOLORLISTBOX},
    };
    HBRUSH brush = CreateSolidBrush(kBrush);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HWND w = Control(c.cls, c.style, 10, 10, 160, 40, 7, L"钢筋 Rebar");
        if (c.message == WM_CTLCOLORLISTBOX) SendMessageW(w, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"钢筋 Rebar"));
        Answer(c.message, OPAQUE, brush);
        Repaint(w);
        const Count seen = Look(w);
        EXPECT_GT(seen.back, 20) << "the text's cells in the background colour";
        EXPECT_GT(seen.brush, 100) << "the rest in the brush";
        onNotice_ = nullptr;
        DestroyWindow(w);
    }
    DeleteObject(brush);
}

} // namespace
