// The raft panel without a window: the edition's rows and tabs, the boxes' edit checks, and
// the values a new raft takes with the name pattern moving on in its box.
#include <string>

#include <gtest/gtest.h>

#include "plugins/nostrel/entry/raft_form.h"
#include "plugins/nostrel/raft/zrd_raft.h"

namespace nostrel {
namespace {

std::wstring Text(ui::TextBox* box) {
    wchar_t text[300] = {};
    box->GetText(text, 300);
    return text;
}

void Type(RaftForm& form, int page, int row, const wchar_t* text) {
    ui::TextBox* box = form.Box(page, row);
    ASSERT_NE(box, nullptr);
    box->SetText(text);
    form.FinishEdit(*box);
}

TEST(RaftForm, TheFormworkEditionHasNoBarRowsAndFourTabs) {
    RaftForm form(true);
    for (int row : {RaftForm::kRaftName, RaftForm::kRaftThickness, RaftForm::kRaftElevation})
        EXPECT_TRUE(form.HasRow(RaftForm::kRaftPage, row)) << row;
    for (int row : {RaftForm::kRaftTop, RaftForm::kRaftMiddle, RaftForm::kRaftBottom})
        EXPECT_FALSE(form.HasRow(RaftForm::kRaftPage, row)) << row;
    EXPECT_FALSE(form.HasRow(RaftForm::kPitPage, RaftForm::kPitBottom));
    EXPECT_FALSE(form.HasRow(RaftForm::kPitPage, RaftForm::kPitMouth));
    EXPECT_TRUE(form.HasRow(RaftForm::kPitPage, RaftForm::kPitDepth));
    EXPECT_EQ(form.PageOfTab(0), RaftForm::kRaftPage);
    EXPECT_EQ(form.PageOfTab(1), RaftForm::kPitPage);
    EXPECT_EQ(form.PageOfTab(3), RaftForm::kChamferPage);
    EXPECT_EQ(form.PageOfTab(4), -1);
    RaftForm full(false);
    EXPECT_TRUE(full.HasRow(RaftForm::kRaftPage, RaftForm::kRaftTop));
    EXPECT_EQ(full.PageOfTab(1), RaftForm::kAddBarPage);
    EXPECT_EQ(full.PageOfTab(4), RaftForm::kChamferPage);
}

TEST(RaftForm, LeavingABoxRewritesItsTextByItsRule) {
    RaftForm form(false);
    form.LoadSettings();
    struct Case {
        int page, row;
        const wchar_t* typed;
        const wchar_t* shown;
    };
    const Case cases[] = {
        {RaftForm::kRaftPage, RaftForm::kRaftThickness, L"-30", L"50"},
        {RaftForm::kRaftPage, RaftForm::kRaftThickness, L"99999", L"65000"},
        {RaftForm::kRaftPage, RaftForm::kRaftElevation, L"-350.7", L"-350"},
        {RaftForm::kRaftPage, RaftForm::kRaftTop, L"C18@200 C18@200", L"C18@200"},
        {RaftForm::kRaftPage, RaftForm::kRaftMiddle, L"C8@200x3", L"C8@200*3"},
        {RaftForm::kPitPage, RaftForm::kPitAngle, L"15", L"20"},
        {RaftForm::kPitPage, RaftForm::kPitDepth, L"80", L"100"},
        {RaftForm::kRaftPage, RaftForm::kRaftName, L"  B7+", L"  B7+"},
    };
    for (const Case& c : cases) {
        Type(form, c.page, c.row, c.typed);
        EXPECT_EQ(Text(form.Box(c.page, c.row)), c.shown) << c.typed;
    }
    EXPECT_EQ(form.settings.raftThickness, L"65000") << "the settings follow the boxes";
}

TEST(RaftForm, TwoRaftsFromB1PlusAreB1AndB2AndTheBoxShowsB3Plus) {
    RaftForm form(true);
    form.LoadSettings();
    Type(form, RaftForm::kRaftPage, RaftForm::kRaftThickness, L"400");
    for (const wchar_t* name : {L"B1", L"B2"}) {
        ZrdRaft raft;
        form.WndProc(RaftForm::kApplyRaftSettings, 0, reinterpret_cast<LPARAM>(&raft));
        EXPECT_EQ(raft.number, name);
        EXPECT_EQ(raft.thickness, 400);
    }
    EXPECT_EQ(Text(form.Box(RaftForm::kRaftPage, RaftForm::kRaftName)), L"B3+");
}

} // namespace
} // namespace nostrel
