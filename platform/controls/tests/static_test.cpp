// The "Static" class: its text, mouse transparency, SS_NOTIFY notices and the colours it asks
// its parent for.
#include "platform/controls/tests/basic_fixture.h"

namespace {

using namespace ctltest;

// Exercises the text, mouse and painting behaviour of a label through messages, injected clicks
// and a forced repaint. The parent's view comes from two places: notices drained with Take or
// Codes, and raw messages kept by the recorder. Both are emptied before the clicks, so what is
// read afterwards belongs to them.
class Static : public ControlTest {};

TEST_F(Static, TextRoundTripsAndDialogCode) {
    HWND s = Control(L"STATIC", SS_CENTERIMAGE | SS_RIGHT, 10, 10, 100, 20, 3, L"楼栋名称");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Text(s), L"楼栋名称");
    SetWindowTextW(s, L"宽度");
    EXPECT_EQ(Text(s), L"宽度");
    EXPECT_EQ(GetWindowTextLengthW(s), 2);
    EXPECT_EQ(SendMessageW(s, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
}

// Without SS_NOTIFY a label lets clicks through to its parent; with it, it reports them.
TEST_F(Static, MouseTransparencyAndNotify) {
    HWND plain = Control(L"STATIC", SS_LEFT, 10, 10, 100, 20, 3, L"a");
    HWND notify = Control(L"STATIC", SS_LEFT | SS_NOTIFY, 10, 40, 100, 20, 4, L"b");
    wmtest::Pump();
    Take();
    wmtest::Recorder::Get().Clear();
    Click(plain, 5, 5);
    EXPECT_TRUE(Codes().empty());
    EXPECT_EQ(wmtest::Recorder::Get().Of(WM_LBUTTONDOWN).size(), 1u) << "the parent got the press";
    Click(notify, 5, 5);
    const auto codes = Take(WM_COMMAND);
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes[0].code(), STN_CLICKED);
    EXPECT_EQ(codes[0].id(), 4);
}

TEST_F(Static, AsksParentForColoursWithItsDc) {
    HWND s = Control(L"STATIC", SS_LEFT, 10, 10, 100, 20, 3, L"x");
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    int asked = 0;
    onNotice_ = [&](UINT m, WPARAM w, LPARAM l) -> std::optional<LRESULT> {
        if (m != WM_CTLCOLORSTATIC || reinterpret_cast<HWND>(l) != s) return std::nullopt;
        ++asked;
        EXPECT_NE(w, 0u) << "the DC to set colours on";
        return reinterpret_cast<LRESULT>(brush);
    };
    // Invalidating only marks the area; UpdateWindow paints before it returns, so the count is
    // final at the next line.
    InvalidateRect(s, nullptr, TRUE);
    UpdateWindow(s);
    EXPECT_EQ(asked, 1);
    // The hook refers to locals and hands out the brush, so it is removed before the brush is
    // deleted.
    onNotice_ = nullptr;
    DeleteObject(brush);
}

} // namespace
