// The name tool with real clicks on the view: the picked text goes to the owner.
#include "tolvek/sys/dwgview/tests/dwg_view_fixture.h"

namespace {

using namespace dwgtest;

class NameTool : public DwgViewTest {
protected:
    void StartNaming() {
        NewSampleSheet();
        Control().SetOwner(OwnerWindow(), DwgViewControl::kModeName);
        ASSERT_EQ(Control().CurrentTool(), &Control().GetNameTool());
        EXPECT_TRUE(Control().HasPromptLabel());
    }
};

TEST_F(NameTool, AClickHandsTheOwnerTheTextUnderIt) {
    struct Case {
        POINT at;
        const wchar_t* text;
    };
    const Case cases[] = {{kOnText, L"Sheet-A"}, {kNoText, L""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.x);
        ownerLog_.clear();
        StartNaming();
        Click(VK_LBUTTON, c.at.x, c.at.y);
        ASSERT_EQ(OwnerLog().size(), 1u);
        EXPECT_EQ(OwnerLog()[0].message, DwgViewControl::kNamePicked);
        EXPECT_EQ(OwnerLog()[0].text, c.text);
        EXPECT_EQ(OwnerLog()[0].lParam, 1);
        // The tool ends before the owner hears of it; the text is not left marked.
        EXPECT_EQ(Control().CurrentTool(), nullptr);
        EXPECT_FALSE(Control().HasPromptLabel());
        EXPECT_EQ(Marks(), (std::vector<int>{0, 0, 0, 0}));
        Control().RemoveSheet(Control().CurrentSheet());
    }
}

TEST_F(NameTool, OnlyTextsAreNames) {
    // A click on a line gives an empty name, and the line stays unmarked.
    StartNaming();
    Click(VK_LBUTTON, 100, 50);
    ASSERT_EQ(OwnerLog().size(), 1u);
    EXPECT_EQ(OwnerLog()[0].text, L"");
    EXPECT_EQ(Marks(), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(NameTool, RightClickEndsItSilently) {
    StartNaming();
    Click(VK_RBUTTON, kOnText.x, kOnText.y);
    EXPECT_EQ(Control().CurrentTool(), nullptr);
    EXPECT_TRUE(OwnerLog().empty());
    // In mode 2 a further right click starts nothing.
    Click(VK_RBUTTON, 20, 20);
    EXPECT_EQ(Control().CurrentTool(), nullptr);
}

} // namespace
