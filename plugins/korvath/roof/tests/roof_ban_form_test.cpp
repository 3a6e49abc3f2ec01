// The roof-slab form without a window: the edits of its boxes, the names the commands take,
// the cover-bar data, the formwork edition's one page, and the records kept in the settings.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dialogs/message_box.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/forms/roof_ban_form.h"
#include "plugins/korvath/settings/roof_slab_settings.h"

namespace korvath {
namespace {

std::wstring RoofBanFormText(ui::TextBox* box) {
    wchar_t text[300] = {};
    box->GetText(text, 300);
    return text;
}

void Type(RoofBanForm& form, int page, int row, const wchar_t* text) {
    ui::TextBox* box = form.Box(page, row);
    ASSERT_NE(box, nullptr);
    box->SetText(text);
    form.FinishEdit(*box);
}

// The message boxes the form shows, answered at once with OK: "caption|text".
struct MessageBoxes {
    std::vector<std::wstring> texts;
    static int CALLBACK Answer(void* context, HWND, LPCWSTR text, LPCWSTR caption, UINT) {
        static_cast<MessageBoxes*>(context)->texts.push_back(std::wstring(caption) + L"|" + text);
        return IDOK;
    }
    MessageBoxes() { PlatformSetMessageBoxHook(&MessageBoxes::Answer, this); }
    ~MessageBoxes() { PlatformSetMessageBoxHook(nullptr, nullptr); }
};

class RoofBanFormTest : public ::testing::Test {
protected:
    RoofSlabSettings saved = ModuleRoofSlabSettings();
    ~RoofBanFormTest() override { ModuleRoofSlabSettings() = saved; }
};

TEST_F(RoofBanFormTest, SpecAndThicknessEdits) {
    RoofBanForm form;
    form.Initialize(false);
    form.LoadRecords();
    EXPECT_EQ(RoofBanFormText(form.Box(RoofBanForm::kTopPage, RoofBanForm::kSpec)), L"C8@200 C8@150");
    Type(form, RoofBanForm::kTopPage, RoofBanForm::kSpec, L"C8/10@200");
    EXPECT_EQ(form.topBars.xBars, form.topBars.yBars) << "one spec sets both directions";
    EXPECT_EQ(RoofBanFormText(form.Box(RoofBanForm::kTopPage, RoofBanForm::kSpec)), L"C8/10@200");
    Type(form, RoofBanForm::kTopPage, RoofBanForm::kSpec, L"C8@200 C6@150");
    EXPECT_EQ(RoofBanFormText(form.Box(RoofBanForm::kTopPage, RoofBanForm::kSpec)), L"C8@200 C6@150");
    for (const wchar_t* bad : {L"", L"nonsense"}) {
        Type(form, RoofBanForm::kTopPage, RoofBanForm::kSpec, bad);
        EXPECT_EQ(RoofBanFormText(form.Box(RoofBanForm::kTopPage, RoofBanForm::kSpec)), L"C8@200 C6@150") << "restored";
    }
    Type(form, RoofBanForm::kCoverPage, RoofBanForm::kSpec, L"K8@100");
    EXPECT_EQ(RoofBanFormText(form.Box(RoofBanForm::kCoverPage, RoofBanForm::kSpec)), L"C8@200") << "only a spec replaces it";
}

// The number boxes read the decimal number at the front of the text, its fraction dropped, 0
// without one, and hand it to the records' setters: a thickness below 50 is 50, above 800 is
// 500; a negative end length is 0, one past its 16-bit field 65535. No message box, nothing on
// the prompt line.
TEST_F(RoofBanFormTest, ANumberBoxHandsItsLeadingNumberToTheRecord) {
    testing::HostFixture host;
    RoofBanForm form;
    form.Initialize(false);
    form.LoadRecords();
    struct Case {
        int page, row;
        const wchar_t* typed;
        const wchar_t* shown;
    };
    const Case cases[] = {
        {RoofBanForm::kBottomPage, RoofBanForm::kThickness, L"30", L"50"},
        {RoofBanForm::kBottomPage, RoofBanForm::kThickness, L"900", L"500"},
        {RoofBanForm::kBottomPage, RoofBanForm::kThickness, L"800", L"800"},
        {RoofBanForm::kBottomPage, RoofBanForm::kThickness, L"abc", L"50"},
        {RoofBanForm::kBottomPage, RoofBanForm::kThickness, L"250.9", L"250"},
        {RoofBanForm::kBottomPage, RoofBanForm::kThickness, L"500mm", L"500"},
        {RoofBanForm::kCoverPage, RoofBanForm::kLeftEnd, L"-20", L"0"},
        {RoofBanForm::kCoverPage, RoofBanForm::kLeftEnd, L"1200.5", L"1200"},
        {RoofBanForm::kCoverPage, RoofBanForm::kRightEnd, L"10001", L"10001"},
        {RoofBanForm::kCoverPage, RoofBanForm::kRightEnd, L"100000", L"65535"},
        {RoofBanForm::kCoverPage, RoofBanForm::kRightEnd, L"0", L"0"},
    };
    for (const Case& c : cases) {
        MessageBoxes boxes;
        host.app.prompts.clear();
        Type(form, c.page, c.row, c.typed);
        EXPECT_EQ(RoofBanFormText(form.Box(c.page, c.row)), c.shown) << c.typed;
        EXPECT_TRUE(boxes.texts.empty()) << c.typed;
        EXPECT_TRUE(host.app.prompts.empty()) << c.typed;
    }
    EXPECT_EQ(form.bottomBars.thickness, 500);
    EXPECT_EQ(form.coverBars.leftLength, 1200);
    EXPECT_EQ(form.coverBars.rightLength, 0);
    // A pick started while a box holds no number takes it as 0, as the box would.
    form.Box(RoofBanForm::kCoverPage, RoofBanForm::kLeftEnd)->SetText(L"abc");
    form.Box(RoofBanForm::kCoverPage, RoofBanForm::kRightEnd)->SetText(L"900.9ab");
    RoofCoverBarSet bare;
    bare.SetLength(0, 0);
    form.FillCoverData(&bare);
    EXPECT_EQ(bare.leftLength, 0);
    EXPECT_EQ(bare.rightLength, 900);
}

TEST_F(RoofBanFormTest, EveryMemberTakesTheNextName) {
    RoofBanForm form;
    form.Initialize(false);
    form.LoadRecords();
    for (const wchar_t* name : {L"Ban1", L"Ban2", L"Ban3"}) {
        RoofSlabBarSet taken;
        form.TakeSlabRecord(RoofBanForm::kBottomPage, &taken);
        EXPECT_EQ(taken.number, name);
        EXPECT_EQ(taken.thickness, 100);
    }
    EXPECT_EQ(RoofBanFormText(form.Box(RoofBanForm::kBottomPage, RoofBanForm::kName)), L"Ban4+");
    EXPECT_EQ(form.bottomBars.number, L"Ban4+") << "the record keeps the advanced pattern";
    EXPECT_EQ(form.topBars.number, L"Ban1+") << "the other page's pattern stays";

    RoofCoverBarSet pick;
    form.TakeCoverName(&pick);
    form.TakeCoverName(&pick);
    EXPECT_EQ(pick.number, L"FJ2");
    EXPECT_EQ(RoofBanFormText(form.Box(RoofBanForm::kCoverPage, RoofBanForm::kName)), L"FJ3+");
    EXPECT_EQ(form.coverBars.number, L"FJ1+") << "the cover record keeps the pattern it had";

    // A pick that found neither spec nor lengths takes the page's; one that found them keeps them.
    Type(form, RoofBanForm::kCoverPage, RoofBanForm::kSpec, L"C10@150");
    Type(form, RoofBanForm::kCoverPage, RoofBanForm::kRightEnd, L"1200");
    RoofCoverBarSet bare;
    bare.bars = RebarSpecN{};
    bare.SetLength(0, 0);
    form.FillCoverData(&bare);
    EXPECT_EQ(bare.FormatBars(), L"C10@150");
    EXPECT_EQ(bare.leftLength, 1000);
    EXPECT_EQ(bare.rightLength, 1200);
    RoofCoverBarSet found;
    found.ParseBars(L"C12@100");
    found.SetLength(800, 0);
    form.FillCoverData(&found);
    EXPECT_EQ(found.FormatBars(), L"C12@100");
    EXPECT_EQ(found.leftLength, 800);
}

// A finished edit rewrites its own box only: the cover page's name box, advanced by the
// members named from it while its record keeps the pattern it had, still gives the next name
// after another box of the form was edited.
TEST_F(RoofBanFormTest, AnEditRewritesItsOwnBoxOnly) {
    struct Case {
        int page;
        int row;
        const wchar_t* text;
        const wchar_t* shown;
    };
    for (const Case& c : {Case{RoofBanForm::kCoverPage, RoofBanForm::kLeftEnd, L"1500", L"1500"},
                          Case{RoofBanForm::kCoverPage, RoofBanForm::kSpec, L"C10@150", L"C10@150"},
                          Case{RoofBanForm::kBottomPage, RoofBanForm::kThickness, L"30", L"50"},
                          Case{RoofBanForm::kTopPage, RoofBanForm::kName, L"WB1+", L"WB1+"}}) {
        RoofBanForm form;
        form.Initialize(false);
        form.LoadRecords();
        RoofCoverBarSet pick;
        form.TakeCoverName(&pick);
        form.TakeCoverName(&pick);
        ASSERT_EQ(pick.number, L"FJ2");
        Type(form, c.page, c.row, c.text);
        EXPECT_EQ(RoofBanFormText(form.Box(c.page, c.row)), c.shown);
        EXPECT_EQ(RoofBanFormText(form.Box(RoofBanForm::kCoverPage, RoofBanForm::kName)), L"FJ3+") << c.text;
        form.TakeCoverName(&pick);
        EXPECT_EQ(pick.number, L"FJ3") << c.text;
    }
}

TEST_F(RoofBanFormTest, TheFormworkEditionHasTheBottomSlabPageOnly) {
    RoofBanForm form;
    form.Initialize(true);
    form.LoadRecords();
    EXPECT_FALSE(form.HasPage(RoofBanForm::kTopPage));
    EXPECT_FALSE(form.HasPage(RoofBanForm::kCoverPage));
    EXPECT_NE(form.Box(RoofBanForm::kBottomPage, RoofBanForm::kName), nullptr);
    EXPECT_EQ(form.Box(RoofBanForm::kBottomPage, RoofBanForm::kSpec), nullptr);
    EXPECT_NE(form.Box(RoofBanForm::kBottomPage, RoofBanForm::kThickness), nullptr);
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(form.PageButton(RoofBanForm::kBottomPage, i), nullptr);
    RoofCoverBarSet pick;
    form.TakeCoverName(&pick);
    EXPECT_EQ(pick.number, L"FJ1+") << "no cover page: nothing taken";
}

TEST_F(RoofBanFormTest, RecordsGoBackToTheSettings) {
    RoofBanForm form;
    form.Initialize(false);
    form.LoadRecords();
    RoofSlabBarSet taken;
    form.TakeSlabRecord(RoofBanForm::kTopPage, &taken);
    Type(form, RoofBanForm::kCoverPage, RoofBanForm::kLeftEnd, L"1500");
    form.SaveRecords();
    EXPECT_EQ(ModuleRoofSlabSettings().topBars.number, L"Ban2+");
    EXPECT_EQ(ModuleRoofSlabSettings().coverBars.leftLength, 1500);
    RoofBanForm again;
    again.Initialize(false);
    again.LoadRecords();
    EXPECT_EQ(RoofBanFormText(again.Box(RoofBanForm::kTopPage, RoofBanForm::kName)), L"Ban2+") << "the last values show again";
}

} // namespace
} // namespace korvath
