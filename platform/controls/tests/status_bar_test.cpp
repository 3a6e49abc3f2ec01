// The status bar: docking in its parent on every size notice, parts, texts with their
// drawing types, and the simple mode.
#include "platform/controls/tests/list_fixture.h"

namespace {

using namespace lctest;

// Checks how a status bar places itself and keeps its part texts, by sending it messages and
// comparing rectangles in the parent's client coordinates. The bar is created with no size and
// works out its place from the parent, so a resized parent must pass WM_SIZE on before the
// rectangle is read again. Texts, drawing types and right edges live in the control and carry over
// from one step of a test to the next, which makes the order of the steps matter.
class StatusBar : public ListControlTest {
protected:
    HWND Bar(DWORD style = SBARS_SIZEGRIP) {
        HWND sb = Control(L"msctls_statusbar32", style, 0, 0, 0, 0, 0xE801);
        wmtest::Pump();
        Take();
        return sb;
    }
    // MapWindowPoints treats the RECT as two points, hence the count of 2, and turns screen
    // coordinates into those of parent_.
    RECT InParent(HWND w) {
        RECT r{};
        GetWindowRect(w, &r);
        MapWindowPoints(nullptr, parent_, reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
};

TEST_F(StatusBar, DocksAtTheBottomOnEverySizeNotice) {
    HWND sb = Bar();
    RECT r = InParent(sb);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.right, 400);
    EXPECT_EQ(r.bottom, 300);
    const int height = r.bottom - r.top;
    EXPECT_GT(height, 16);
    EXPECT_LT(height, 40);
    // The form grows and forwards its size notice.
    MoveWindow(parent_, 100, 100, 500, 350, TRUE);
    // The message carries a zero size, so the bar has to read the new 500 x 350 from its parent.
    SendMessageW(sb, WM_SIZE, 0, 0);
    r = InParent(sb);
    EXPECT_EQ(r.right, 500);
    EXPECT_EQ(r.bottom, 350);
    EXPECT_EQ(r.bottom - r.top, height);

    HWND top = Bar(CCS_TOP);
    r = InParent(top);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, 500);
    // With CCS_NORESIZE the bar keeps the rectangle it was created with instead of docking.
    HWND fixed = Control(L"msctls_statusbar32", CCS_NORESIZE, 10, 20, 100, 30, 9);
    r = InParent(fixed);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 20);
    EXPECT_EQ(r.bottom - r.top, 30);
}

TEST_F(StatusBar, PartsAndTexts) {
    HWND sb = Bar(0);
    const int rights[] = {100, 250, -1};
    EXPECT_EQ(SendMessageW(sb, SB_SETPARTS, 3, reinterpret_cast<LPARAM>(rights)), TRUE);
    int back[5] = {};
    // Five slots are offered but the answer is the number of parts, 3, so just the first three
    // slots are checked for meaning.
    EXPECT_EQ(SendMessageW(sb, SB_GETPARTS, 5, reinterpret_cast<LPARAM>(back)), 3);
    EXPECT_EQ(back[0], 100);
    EXPECT_EQ(back[2], -1);
    RECT part{};
    ASSERT_EQ(SendMessageW(sb, SB_GETRECT, 1, reinterpret_cast<LPARAM>(&part)), TRUE);
    // Part 1 starts a little right of 100, where part 0 ends, because a gap separates the parts.
    EXPECT_GT(part.left, 100);
    EXPECT_EQ(part.right, 250);
    ASSERT_EQ(SendMessageW(sb, SB_GETRECT, 2, reinterpret_cast<LPARAM>(&part)), TRUE);
    EXPECT_EQ(part.right, 400) << "-1 reaches the right edge";
    EXPECT_EQ(SendMessageW(sb, SB_GETRECT, 3, reinterpret_cast<LPARAM>(&part)), FALSE);

    struct Case {
        WPARAM which;
        LPCWSTR text;
        LRESULT set;
        LRESULT length; // SB_GETTEXTLENGTHW's answer
    };
    // The low byte of which is the part and the bits above it the drawing type. The answer packs
    // the length in the low word and the type in the high word: nine characters without borders
    // give MAKELRESULT(9, SBT_NOBORDERS). The second row overwrites part 0, and the window text
    // check further down relies on it.
    const Case cases[] = {
        {0, L"加载完成", TRUE, MAKELRESULT(4, 0)},
        {0 | SBT_NOBORDERS, L"钢筋编辑点移动模数", TRUE, MAKELRESULT(9, SBT_NOBORDERS)},
        {1 | SBT_POPOUT, L"a\tb", TRUE, MAKELRESULT(3, SBT_POPOUT)},
        {2, nullptr, TRUE, MAKELRESULT(0, 0)},
        {7, L"no such part", FALSE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "part " << LOBYTE(c.which));
        EXPECT_EQ(SendMessageW(sb, SB_SETTEXTW, c.which, reinterpret_cast<LPARAM>(c.text)), c.set);
        EXPECT_EQ(SendMessageW(sb, SB_GETTEXTLENGTHW, LOBYTE(c.which), 0), c.length);
        if (c.set) {
            // The leading question mark shows whether the control writes a terminator for an empty
            // text; left untouched, the buffer would not compare equal to an empty string.
            wchar_t buffer[32] = {L'?'};
            EXPECT_EQ(SendMessageW(sb, SB_GETTEXTW, LOBYTE(c.which), reinterpret_cast<LPARAM>(buffer)),
                      c.length);
            EXPECT_EQ(std::wstring(buffer), std::wstring(c.text ? c.text : L""));
        }
    }
    EXPECT_EQ(SendMessageW(sb, SB_SETTEXTW, 1 | SBT_OWNERDRAW, 0x1234), TRUE)
        << "the value is never read as a text";
    EXPECT_EQ(SendMessageW(sb, SB_GETTEXTLENGTHW, 1, 0), MAKELRESULT(0, SBT_OWNERDRAW));
    // Paints at once, so the drawing path runs while part 1 holds a value that is not a pointer to
    // text.
    RedrawWindow(sb, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(Text(sb), L"钢筋编辑点移动模数") << "the window text is part 0";
    SetWindowTextW(sb, L"就绪");
    // Setting the window text replaces part 0 and also clears its SBT_NOBORDERS type, so the high
    // word is 0 again.
    EXPECT_EQ(SendMessageW(sb, SB_GETTEXTLENGTHW, 0, 0), MAKELRESULT(2, 0));
    EXPECT_EQ(SendMessageW(sb, SB_SETPARTS, 0, reinterpret_cast<LPARAM>(rights)), FALSE);
    EXPECT_EQ(SendMessageW(sb, SB_SETPARTS, 300, reinterpret_cast<LPARAM>(rights)), FALSE);
}

TEST_F(StatusBar, SimpleModeShowsOnePart) {
    HWND sb = Bar();
    const int rights[] = {100, -1};
    SendMessageW(sb, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(rights));
    SendMessageW(sb, SB_SETTEXTW, 1, reinterpret_cast<LPARAM>(L"part"));
    // SB_SIMPLEID addresses a text kept apart from the parts, and it can be set before simple mode
    // is on.
    SendMessageW(sb, SB_SETTEXTW, SB_SIMPLEID, reinterpret_cast<LPARAM>(L"simple"));
    EXPECT_EQ(SendMessageW(sb, SB_ISSIMPLE, 0, 0), FALSE);
    SendMessageW(sb, SB_SIMPLE, TRUE, 0);
    EXPECT_EQ(SendMessageW(sb, SB_ISSIMPLE, 0, 0), TRUE);
    RECT r{};
    // Part 0 now spans the full 400 although its own right edge was set to 100, and part 1 has no
    // rectangle until simple mode ends.
    EXPECT_EQ(SendMessageW(sb, SB_GETRECT, 0, reinterpret_cast<LPARAM>(&r)), TRUE);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.right, 400);
    EXPECT_EQ(SendMessageW(sb, SB_GETRECT, 1, reinterpret_cast<LPARAM>(&r)), FALSE);
    SendMessageW(sb, SB_SIMPLE, FALSE, 0);
    wchar_t buffer[16] = {};
    SendMessageW(sb, SB_GETTEXTW, 1, reinterpret_cast<LPARAM>(buffer));
    EXPECT_STREQ(buffer, L"part") << "the parts come back unchanged";
}

// A check box laid on the bar, as the drawing-sheet form does it, stays the bar's child.
TEST_F(StatusBar, HoldsChildControls) {
    HWND sb = Bar();
    HWND box = CreateWindowExW(0, L"BUTTON", L"加速", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 0, 0, 100, 20,
                               sb, nullptr, nullptr, nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(GetParent(box), sb);
    SendMessageW(sb, WM_SIZE, 0, 0);
    EXPECT_EQ(GetParent(box), sb);
}

} // namespace
