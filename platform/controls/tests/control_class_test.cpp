// What every control class shares: how it is registered and how it answers the painting
// messages (a caller's DC leaves the update region alone, only a real paint validates it).
#include <string>

#include "platform/controls/tests/list_fixture.h"

namespace {

using namespace lctest;

constexpr LPARAM kPrintClient = 0x0004; // PRF_CLIENT

struct ClassCase {
    LPCWSTR name;
    UINT style; // besides CS_GLOBALCLASS
    LPCWSTR cursor;
};

const ClassCase kClasses[] = {
    {L"Button", CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, IDC_ARROW},
    {L"ComboBox", CS_DBLCLKS, IDC_ARROW},
    {L"ComboLBox", CS_DBLCLKS | CS_SAVEBITS, IDC_ARROW},
    {L"Edit", CS_DBLCLKS, IDC_IBEAM},
    {L"ListBox", CS_DBLCLKS, IDC_ARROW},
    {L"ScrollBar", CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, IDC_ARROW},
    {L"Static", CS_DBLCLKS, IDC_ARROW},
    {L"msctls_progress32", 0, IDC_ARROW},
    {L"msctls_statusbar32", CS_DBLCLKS, IDC_ARROW},
    {L"SysTabControl32", CS_DBLCLKS, IDC_ARROW},
    {L"tooltips_class32", CS_SAVEBITS, IDC_ARROW},
    {L"msctls_trackbar32", CS_DBLCLKS, IDC_ARROW},
    {L"SysTreeView32", CS_DBLCLKS, IDC_ARROW},
    {L"SysListView32", CS_DBLCLKS, IDC_ARROW},
    {L"SysHeader32", CS_DBLCLKS, IDC_ARROW},
    {L"ToolbarWindow32", CS_DBLCLKS, IDC_ARROW},
    {L"msctls_updown32", CS_DBLCLKS, IDC_ARROW},
};

std::string Narrow(LPCWSTR w) {
    std::string s;
    for (; *w; ++w)
        s += static_cast<char>(*w);
    return s;
}

class ControlClass : public ListControlTest {};

// Each class is global, has no background brush (the control fills its client area) and
// the style and cursor its behaviour relies on: double clicks, redraw on resize, saved
// bits under pop-ups, the text cursor over an edit.
TEST_F(ControlClass, RegistrationTable) {
    for (const ClassCase& c : kClasses) {
        SCOPED_TRACE(Narrow(c.name));
        WNDCLASSW wc{};
        ASSERT_TRUE(GetClassInfoW(nullptr, c.name, &wc));
        EXPECT_EQ(wc.style & ~static_cast<UINT>(CS_GLOBALCLASS), c.style);
        EXPECT_NE(wc.lpfnWndProc, nullptr);
        EXPECT_EQ(wc.hbrBackground, nullptr);
        EXPECT_EQ(wc.hCursor, LoadCursorW(nullptr, c.cursor));
    }
}

// InitCommonControlsEx checks its record and accepts every class set; the classes are
// there to create afterwards.
TEST_F(ControlClass, InitCommonControlsExChecksTheRecordAndAcceptsEverySet) {
    struct Case {
        DWORD size;
        DWORD icc;
        BOOL ok;
    };
    const DWORD good = sizeof(INITCOMMONCONTROLSEX);
    const Case cases[] = {
        {good, ICC_WIN95_CLASSES, TRUE},
        {good, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES | ICC_LINK_CLASS, TRUE},
        {good, 0, TRUE},
        {good, 0xFFFFFFFF, TRUE},
        {good - 1, ICC_WIN95_CLASSES, FALSE},
        {0, ICC_WIN95_CLASSES, FALSE},
        {good + 4, ICC_BAR_CLASSES, FALSE},
    };
    for (const Case& c : cases) {
        const INITCOMMONCONTROLSEX icc{c.size, c.icc};
        SetLastError(0);
        EXPECT_EQ(InitCommonControlsEx(&icc), c.ok) << c.size << " " << c.icc;
        if (!c.ok) {
            EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
        }
    }
    EXPECT_FALSE(InitCommonControlsEx(nullptr));
    for (const ClassCase& c : kClasses) {
        WNDCLASSW wc{};
        EXPECT_TRUE(GetClassInfoW(nullptr, c.name, &wc)) << Narrow(c.name);
    }
}

// Painting into a caller's DC (WM_PAINT with a DC, WM_PRINTCLIENT) draws the control and
// leaves a pending repaint pending; WM_PRINTCLIENT without a DC does nothing; WM_ERASEBKGND
// answers 1; only WM_PAINT without a DC validates the window.
TEST_F(ControlClass, PaintingMessagesTable) {
    constexpr COLORREF kUnpainted = RGB(255, 0, 255);
    for (const ClassCase& c : kClasses) {
        if (std::wstring(c.name) == L"ComboLBox") continue; // made only by a combo box
        SCOPED_TRACE(Narrow(c.name));
        HWND h = Control(c.name, 0, 10, 10, 120, 60, 1100, L"Text");
        ASSERT_NE(h, nullptr);
        wmtest::Pump();
        RECT client{};
        GetClientRect(h, &client);
        ASSERT_GT(client.right, 2);
        ASSERT_GT(client.bottom, 2);

        BITMAPINFO bmi{};
        bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bmi.bmiHeader.biWidth = client.right;
        bmi.bmiHeader.biHeight = -client.bottom;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        bmi.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        HDC dc = CreateCompatibleDC(nullptr);
        HBITMAP bitmap = CreateDIBSection(dc, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
        ASSERT_NE(bitmap, nullptr);
        HGDIOBJ old = SelectObject(dc, bitmap);
        auto clear = [&] {
            HBRUSH b = CreateSolidBrush(kUnpainted);
            FillRect(dc, &client, b);
            DeleteObject(b);
        };
        const int cx = client.right / 2;
        const int cy = client.bottom / 2;

        InvalidateRect(h, nullptr, FALSE);
        clear();
        EXPECT_EQ(SendMessageW(h, WM_PAINT, reinterpret_cast<WPARAM>(dc), 0), 0);
        EXPECT_NE(GetPixel(dc, cx, cy), kUnpainted) << "WM_PAINT into a DC";
        EXPECT_TRUE(GetUpdateRect(h, nullptr, FALSE)) << "WM_PAINT into a DC validated";

        clear();
        EXPECT_EQ(SendMessageW(h, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), kPrintClient), 0);
        EXPECT_NE(GetPixel(dc, cx, cy), kUnpainted) << "WM_PRINTCLIENT";
        EXPECT_EQ(SendMessageW(h, WM_PRINTCLIENT, 0, kPrintClient), 0);
        EXPECT_TRUE(GetUpdateRect(h, nullptr, FALSE)) << "WM_PRINTCLIENT validated";

        EXPECT_EQ(SendMessageW(h, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 1);

        EXPECT_EQ(SendMessageW(h, WM_PAINT, 0, 0), 0);
        EXPECT_FALSE(GetUpdateRect(h, nullptr, FALSE)) << "WM_PAINT left the window invalid";

        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
        DestroyWindow(h);
    }
}

} // namespace
