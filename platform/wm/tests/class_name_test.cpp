// GetClassNameW: the registered name whether the window was made by name or by atom, cut to
// the buffer, and refused for windows that are not.
#include "platform/wm/tests/msg_recorder.h"

namespace {

using namespace wmtest;

using ClassName = WmTest;

LRESULT CALLBACK PlainProc(HWND hwnd, UINT m, WPARAM wp, LPARAM lp) {
    return DefWindowProcW(hwnd, m, wp, lp);
}

TEST_F(ClassName, IsTheRegisteredNameCutToTheBuffer) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = PlainProc;
    wc.lpszClassName = L"WmNameCase";
    const ATOM atom = RegisterClassW(&wc);
    ASSERT_NE(atom, 0);
    // Made by a name in another case and by the atom: the name as registered either way.
    HWND byName =
        CreateWindowExW(0, L"WMNAMECASE", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    HWND byAtom =
        CreateWindowExW(0, MAKEINTATOM(atom), L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(byName && byAtom);

    struct Case {
        int capacity;
        int answer;
        const wchar_t* text;
    };
    const Case cases[] = {
        {20, 10, L"WmNameCase"}, {11, 10, L"WmNameCase"}, {10, 9, L"WmNameCas"}, {1, 0, L""}};
    for (HWND w : {byName, byAtom}) {
        for (const Case& c : cases) {
            wchar_t buffer[65];
            std::fill(std::begin(buffer), std::end(buffer), L'#');
            buffer[64] = L'\0';
            EXPECT_EQ(GetClassNameW(w, buffer, c.capacity), c.answer) << c.capacity;
            EXPECT_STREQ(buffer, c.text) << c.capacity;
            EXPECT_EQ(buffer[c.capacity], L'#') << "nothing written past the buffer";
        }
    }
    wchar_t buffer[16];
    EXPECT_EQ(GetClassNameW(GetDesktopWindow(), buffer, 16), 6);
    EXPECT_STREQ(buffer, L"#32769");

    DestroyWindow(byAtom);
    SetLastError(0);
    EXPECT_EQ(GetClassNameW(byAtom, buffer, 16), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_STREQ(buffer, L"");
    SetLastError(0);
    EXPECT_EQ(GetClassNameW(byName, buffer, 0), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    DestroyWindow(byName);
}

} // namespace
