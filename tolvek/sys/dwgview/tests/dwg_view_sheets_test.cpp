// Sheets of the control: showing, removing, the window's end, picks by type and the tool
// cursor the view sets.
#include "tolvek/sys/dwgview/tests/dwg_view_fixture.h"

namespace {

using namespace dwgtest;

class Sheets : public DwgViewTest {};

// Marks A with the cut tool current, through a pick.
void MarkA(DwgViewControl& control) {
    // The box holds all of line A, which covers x 50 to 150 on row 50, while B starts at x 250. A
    // window pick therefore marks exactly one object. The sample sheet must be shown and A
    // unmarked, since a pick counts only objects it newly marks.
    const RECT box{40, 30, 160, 70};
    EXPECT_EQ(control.Pick(POINT{160, 70}, box, DwgViewControl::kPickWindow, false, nullptr), 1);
}

// Showing the current sheet again must change nothing, whereas a switch to another sheet resets
// tool, owner, mode and marks, as the next test checks.
TEST_F(Sheets, ShowingTheShownSheetKeepsToolAndMarks) {
    DwgViewControl::Sheet* sheet = NewSampleSheet();
    Control().SetOwner(OwnerWindow(), DwgViewControl::kModeCut);
    MarkA(Control());
    Control().ShowSheet(sheet);
    EXPECT_EQ(Control().CurrentTool(), &Control().GetCutTool());
    EXPECT_EQ(Control().Mode(), DwgViewControl::kModeCut);
    EXPECT_EQ(Marks(), (std::vector<int>{1, 0, 0, 0}));
}

TEST_F(Sheets, ShowingAnotherSheetEndsToolOwnerAndMarks) {
    DwgViewControl::Sheet* first = NewSampleSheet();
    Control().SetOwner(OwnerWindow(), DwgViewControl::kModeCut);
    MarkA(Control());
    DwgViewControl::Sheet* second = Control().NewSheet();
    Control().ShowSheet(second);
    EXPECT_EQ(Control().CurrentSheet(), second);
    EXPECT_EQ(Control().CurrentTool(), nullptr);
    EXPECT_EQ(Control().Owner(), nullptr);
    EXPECT_EQ(Control().Mode(), DwgViewControl::kModeNone);
    EXPECT_FALSE(Control().HasPromptLabel());
    // Marks() reads the current sheet, which is now the empty second one, so the first sheet's
    // flags are read directly.
    for (const sys::CadEntry& entry : first->objects)
        EXPECT_EQ(entry.flags, 0);
    // Without an owner a right click starts no tool.
    Control().ShowSheet(first);
    Click(VK_RBUTTON, 200, 150);
    EXPECT_EQ(Control().CurrentTool(), nullptr);
}

TEST_F(Sheets, RemovingTheShownSheetLeavesNothingBehind) {
    DwgViewControl::Sheet* sheet = NewSampleSheet();
    Paint(); // compiles the sheet's display list
    EXPECT_NE(sheet->displayList, 0);
    Control().SetOwner(OwnerWindow(), DwgViewControl::kModeCut);
    MarkA(Control());
    // Pixel (300, 280) is model (300, 20), clear of all four sample objects, so the click hits
    // nothing and starts a box. The removal then has a rubber cursor to clear as well as a tool
    // and a mark.
    Click(VK_LBUTTON, 300, 280); // a box is open
    // From here on `sheet` must not be used; the checks go through the control alone.
    Control().RemoveSheet(sheet);
    EXPECT_EQ(Control().CurrentSheet(), nullptr);
    EXPECT_EQ(Control().CurrentTool(), nullptr);
    EXPECT_EQ(Control().RubberCursor(), nullptr);
    EXPECT_TRUE(Control().Sheets().empty());
    // Paints and clicks find no sheet; a pick answers 0.
    Paint();
    // Click pumps messages until the view has had both press and release, so the handlers really
    // run without a sheet before the pick is tried.
    Click(VK_RBUTTON, 200, 150);
    Click(VK_LBUTTON, 100, 50);
    EXPECT_EQ(Control().Pick(POINT{0, 0}, RECT{0, 0, 400, 300}, 1, false, nullptr), 0);
    // A sheet the control does not hold is not its to free.
    DwgViewControl::Sheet stranger;
    // The sheet lives on the stack, and deleting it would be an error. The control has to look a
    // pointer up among its own sheets before it frees anything, and null must pass in the same
    // way.
    Control().RemoveSheet(&stranger);
    Control().RemoveSheet(nullptr);
    EXPECT_TRUE(Control().Sheets().empty());
}

// Two sheets are held, one shown and painted, the other never shown, so the end of the window has
// to clear both kinds.
TEST_F(Sheets, TheWindowsEndFreesEverySheet) {
    NewSampleSheet();
    Control().NewSheet();
    Paint();
    Control().SetOwner(OwnerWindow(), DwgViewControl::kModeCut);
    MarkA(Control());
    // No Answer() is queued, so the fixture's owner replies 2 to kAskName.
    Control().GetCutTool().OnButtonDown(2, 0, 0); // unanswered: the selection is dropped
    Control().SetOwner(OwnerWindow(), DwgViewControl::kModeCut);
    // This pick expects 1 again, which also shows that A is still on the sheet and lost its mark
    // when the first selection was dropped.
    MarkA(Control());
    // Only the window is destroyed here. The DwgView object lives until TearDown, which is why the
    // control can still be asked about its state.
    DestroyWindow(Window());
    EXPECT_TRUE(Control().Sheets().empty());
    EXPECT_EQ(Control().CurrentSheet(), nullptr);
    EXPECT_EQ(Control().CurrentTool(), nullptr);
    EXPECT_EQ(Control().Context(), nullptr);
    EXPECT_EQ(Control().Window(), nullptr);
}

TEST_F(Sheets, PicksKeepToTheTypesAskedFor) {
    NewSampleSheet();
    const RECT all{0, 0, kWidth, kHeight};
    static const char* const kTexts[] = {"text", nullptr};
    // A type list holds four-character tags and ends with a null pointer. A null list means every
    // type, whereas a list with nothing but the terminator matches none.
    static const char* const kLinesAndCircles[] = {"cile", "line", nullptr};
    static const char* const kNothing[] = {nullptr};
    EXPECT_EQ(Control().Pick(POINT{0, 0}, all, DwgViewControl::kPickWindow, false, kTexts), 1);
    EXPECT_EQ(Marks(), (std::vector<int>{0, 0, 0, 1}));
    // Marked objects are not picked again; first-only stops at the first.
    EXPECT_EQ(Control().Pick(POINT{0, 0}, all, DwgViewControl::kPickCrossing, true, kLinesAndCircles), 1);
    EXPECT_EQ(Marks(), (std::vector<int>{1, 0, 0, 1}));
    // A already has its mark, so this pick finds only line B and circle C and answers 2. The next
    // one finds everything marked and answers 0.
    EXPECT_EQ(Control().Pick(POINT{0, 0}, all, DwgViewControl::kPickCrossing, false, kLinesAndCircles), 2);
    EXPECT_EQ(Control().Pick(POINT{0, 0}, all, DwgViewControl::kPickCrossing, false, nullptr), 0);
    EXPECT_EQ(Marks(), (std::vector<int>{1, 1, 1, 1}));
    Control().SetTool(nullptr); // clears the marks
    // The marks are cleared first so that the 0 can only come from the empty type list, not from
    // objects being marked already.
    EXPECT_EQ(Control().Pick(POINT{0, 0}, all, DwgViewControl::kPickCrossing, false, kNothing), 0);
    EXPECT_EQ(Marks(), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(Sheets, TheViewShowsTheToolsCursor) {
    NewSampleSheet();
    struct Case {
        int mode;
        bool full;  // the crosshair runs through the middle
        bool frame; // the small square
    };
    const Case cases[] = {{DwgViewControl::kModeNone, false, true},
                          {DwgViewControl::kModeCut, true, false},
                          {DwgViewControl::kModeName, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Control().SetOwner(c.mode == DwgViewControl::kModeNone ? nullptr : OwnerWindow(), c.mode);
        // Sending WM_SETCURSOR directly makes the result independent of where the pointer is.
        // SendMessageW returns after the view has handled it, so GetCursor can be read straight
        // away.
        EXPECT_EQ(SendMessageW(Window(), WM_SETCURSOR, reinterpret_cast<WPARAM>(Window()),
                               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)),
                  TRUE);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(GetCursor(), &info));
        EXPECT_EQ(info.xHotspot, 32u);
        EXPECT_EQ(info.yHotspot, 32u);
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, info.hbmColor);
        // The two probes tell the shapes apart: (32, 32) is the hot spot, white only if the
        // crosshair runs through it, and (26, 26), six pixels up and left, lies on the small
        // square.
        const auto white = [&](int x, int y) { return (GetPixel(dc, x, y) & 0xFFFFFF) == 0xFFFFFF; };
        EXPECT_EQ(white(32, 32), c.full);
        EXPECT_EQ(white(26, 26), c.frame);
        // The colour bitmap has to leave the device context before it can be deleted. GetIconInfo
        // creates both bitmaps for the caller, so each round of the loop must delete its own pair.
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
}

} // namespace
