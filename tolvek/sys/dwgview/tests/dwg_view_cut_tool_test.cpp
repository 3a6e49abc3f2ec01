// The cut tool with real clicks on the view: box selections, the owner's answers to the
// name request, name picking and the cut-out copies moved to the origin.
#include <string>
#include <vector>

#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/dwgview/tests/dwg_view_fixture.h"

namespace {

using namespace dwgtest;

class CutTool : public DwgViewTest {
protected:
    void StartCutting() {
        NewSampleSheet();
        Control().SetOwner(OwnerWindow(), DwgViewControl::kModeCut);
        ASSERT_EQ(Control().CurrentTool(), &Control().GetCutTool());
    }
    // One box: a click at a starts it, a click at b ends it.
    void Box(POINT a, POINT b) {
        Click(VK_LBUTTON, a.x, a.y);
        EXPECT_EQ(Control().RubberCursor(), &Control().SelectionBox());
        Click(VK_LBUTTON, b.x, b.y);
        EXPECT_EQ(Control().RubberCursor(), nullptr);
    }
    // Marks A and B with a crossing box.
    void MarkTheTwoLines() {
        Box(POINT{300, 30}, POINT{120, 70});
        ASSERT_EQ(Marks(), (std::vector<int>{1, 1, 0, 0}));
    }
};

struct BoxCase {
    const char* name;
    std::vector<std::pair<POINT, POINT>> boxes;
    std::vector<int> marks; // A, B, C, T
};

const BoxCase kBoxCases[] = {
    {"a window from left to right takes what lies inside", {{{40, 30}, {160, 70}}}, {1, 0, 0, 0}},
    {"a box from right to left takes what it touches", {{{300, 30}, {120, 70}}}, {1, 1, 0, 0}},
    {"a window from left to right leaves what it only touches", {{{120, 30}, {300, 70}}}, {0, 0, 0, 0}},
    {"a crossing box over the text's first letter", {{{245, 185}, {225, 215}}}, {0, 0, 0, 1}},
    {"a box of 10 pixels or less only closes", {{{65, 205}, {55, 195}}}, {0, 0, 0, 0}},
    {"a second box adds to the first", {{{40, 30}, {160, 70}}, {{50, 150}, {150, 250}}}, {1, 0, 1, 0}},
};

TEST_F(CutTool, BoxesMarkObjects) {
    for (const BoxCase& c : kBoxCases) {
        SCOPED_TRACE(c.name);
        StartCutting();
        for (const auto& [a, b] : c.boxes)
            Box(a, b);
        EXPECT_EQ(Marks(), c.marks);
        EXPECT_TRUE(OwnerLog().empty());
        Control().RemoveSheet(Control().CurrentSheet());
    }
}

TEST_F(CutTool, RightClickWithNothingMarkedEndsTheToolAndTheNextStartsItAgain) {
    StartCutting();
    Click(VK_RBUTTON, 200, 150);
    EXPECT_EQ(Control().CurrentTool(), nullptr);
    EXPECT_TRUE(OwnerLog().empty()); // no name asked for
    EXPECT_EQ(Control().Mode(), DwgViewControl::kModeCut);
    Click(VK_RBUTTON, 210, 160);
    EXPECT_EQ(Control().CurrentTool(), &Control().GetCutTool());
    EXPECT_TRUE(Control().HasPromptLabel());
    // A left click without a tool does nothing.
    Control().SetTool(nullptr);
    Click(VK_LBUTTON, 60, 60);
    EXPECT_EQ(Control().RubberCursor(), nullptr);
}

TEST_F(CutTool, AnAcceptedNameCutsCopiesMovedToTheOrigin) {
    StartCutting();
    MarkTheTwoLines();
    Answer(DwgViewControl::kNameAccepted, L"柱平面");
    Click(VK_RBUTTON, 200, 150);
    ASSERT_EQ(OwnerLog().size(), 2u);
    const OwnerMessage& ask = OwnerLog()[0];
    EXPECT_EQ(ask.message, DwgViewControl::kAskName);
    EXPECT_EQ(ask.text, L"");
    EXPECT_EQ(ask.lParam, 0);
    const OwnerMessage& cut = OwnerLog()[1];
    EXPECT_EQ(cut.message, DwgViewControl::kCutOut);
    EXPECT_EQ(cut.text, L"柱平面");
    EXPECT_EQ(cut.tags, (std::vector<std::string>{"line", "line"}));
    // (50, 250) and (250, 250) less the lowest corner (50, 250).
    EXPECT_EQ(cut.coordinates, (std::vector<double>{0, 0, 200, 0}));
    // The sheet's own objects stay where they were, unmarked; the tool has ended.
    EXPECT_EQ(Marks(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(Control().CurrentTool(), nullptr);
    EXPECT_TRUE(Control().GetCutTool().Selected().empty());
    EXPECT_FALSE(Control().HasPromptLabel());
}

TEST_F(CutTool, AnyOtherAnswerAbandonsTheCut) {
    StartCutting();
    MarkTheTwoLines();
    Answer(2);
    Click(VK_RBUTTON, 200, 150);
    ASSERT_EQ(OwnerLog().size(), 1u);
    EXPECT_EQ(Control().CurrentTool(), nullptr);
    EXPECT_EQ(Marks(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(Control().GetCutTool().Selected().empty());
}

TEST_F(CutTool, TheNameCanBePickedFromTheSheet) {
    StartCutting();
    MarkTheTwoLines();
    Answer(DwgViewControl::kPickName);
    Click(VK_RBUTTON, 200, 150);
    EXPECT_EQ(Control().CurrentTool(), &Control().GetCutTool());
    EXPECT_TRUE(Control().GetCutTool().NamePicking());
    EXPECT_TRUE(Control().HasPromptLabel());
    EXPECT_EQ(Control().GetCutTool().Selected().size(), 2u);

    // A click beside every text asks with an empty name; 3 keeps picking.
    Answer(DwgViewControl::kPickName);
    Click(VK_LBUTTON, kNoText.x, kNoText.y);
    ASSERT_EQ(OwnerLog().size(), 2u);
    EXPECT_EQ(OwnerLog()[1].message, DwgViewControl::kAskName);
    EXPECT_EQ(OwnerLog()[1].text, L"");
    EXPECT_EQ(OwnerLog()[1].lParam, 1);
    EXPECT_TRUE(Control().GetCutTool().NamePicking());
    EXPECT_EQ(Control().RubberCursor(), nullptr); // no box while picking the name

    // A click on the text offers it; the owner accepts it as it is.
    Answer(DwgViewControl::kNameAccepted);
    Click(VK_LBUTTON, kOnText.x, kOnText.y);
    ASSERT_EQ(OwnerLog().size(), 4u);
    EXPECT_EQ(OwnerLog()[2].text, L"Sheet-A");
    EXPECT_EQ(OwnerLog()[2].lParam, 1);
    EXPECT_EQ(OwnerLog()[3].message, DwgViewControl::kCutOut);
    EXPECT_EQ(OwnerLog()[3].text, L"Sheet-A");
    EXPECT_EQ(OwnerLog()[3].tags.size(), 2u);
    EXPECT_EQ(Marks(), (std::vector<int>{0, 0, 0, 0})); // the text's pick mark is gone too
    EXPECT_EQ(Control().CurrentTool(), nullptr);
}

TEST_F(CutTool, ALongTextFitsTheNameBufferWithItsEnd) {
    // A text of 256 characters, as an import may hold, picked as the name: 255 of them
    // reach the owner, with the terminating NUL inside the buffer.
    DwgViewControl::Sheet* sheet = NewPlainSheet();
    Add(sheet, std::make_unique<sys::CadLine>(sys::Point2d(10, 10), sys::Point2d(20, 20)), 0xFFFFFF);
    const std::wstring longText(256, L'W');
    Add(sheet, MakeText(longText, 230, 90, 20), 0x00FFFF);
    Control().SetOwner(OwnerWindow(), DwgViewControl::kModeCut);
    Box(POINT{30, 270}, POINT{5, 295});
    ASSERT_EQ(Marks(), (std::vector<int>{1, 0}));
    Answer(DwgViewControl::kPickName);
    Click(VK_RBUTTON, 200, 150);
    Answer(2);
    Click(VK_LBUTTON, kOnText.x, kOnText.y);
    ASSERT_EQ(OwnerLog().size(), 2u);
    EXPECT_EQ(OwnerLog()[1].text, longText.substr(0, 255));
}

TEST_F(CutTool, TheOwnerMayEndTheToolWhileItAnswers) {
    // An owner that shows another sheet while asked: the selection went with the tool, and
    // nothing is cut from it afterwards.
    StartCutting();
    MarkTheTwoLines();
    DwgViewControl::Sheet* other = Control().NewSheet();
    answers_.clear();
    struct Switch {
        DwgViewControl* control;
        DwgViewControl::Sheet* sheet;
    };
    static Switch pending;
    pending = {&Control(), other};
    const auto proc = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == DwgViewControl::kAskName) {
            pending.control->ShowSheet(pending.sheet);
            return DwgViewControl::kNameAccepted;
        }
        return DefWindowProcW(hwnd, message, wParam, lParam);
    };
    SetWindowLongPtrW(OwnerWindow(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(+proc));
    Click(VK_RBUTTON, 200, 150);
    EXPECT_EQ(Control().CurrentSheet(), other);
    EXPECT_EQ(Control().CurrentTool(), nullptr);
    EXPECT_EQ(Control().Mode(), DwgViewControl::kModeNone);
    EXPECT_TRUE(Control().GetCutTool().Selected().empty());
}

} // namespace
