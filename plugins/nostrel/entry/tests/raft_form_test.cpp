// The raft panel without a window: the edition's rows and tabs, the boxes' edit checks, and
// the values a new raft takes with the name pattern moving on in its box.
#include <cstdint>
#include <string>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/calc/tests/storing_database.h"

#include "plugins/nostrel/entry/pending_commands.h"
#include "plugins/nostrel/entry/raft_form.h"
#include "tolvek/sys/plugin/host_document.h"
#include "platform/dialogs/message_box.h"
#include "plugins/nostrel/raft/zrd_catch.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "plugins/nostrel/raft/zrd_zd.h"
#include "tolvek/ui/control/ui_scale.h"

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

// The message boxes the panel shows, answered at once with OK: "caption|text".
struct Boxes {
    std::vector<std::wstring> texts;
    static int CALLBACK Answer(void* context, HWND, LPCWSTR text, LPCWSTR caption, UINT) {
        static_cast<Boxes*>(context)->texts.push_back(std::wstring(caption) + L"|" + text);
        return IDOK;
    }
    Boxes() { PlatformSetMessageBoxHook(&Boxes::Answer, this); }
    ~Boxes() { PlatformSetMessageBoxHook(nullptr, nullptr); }
};

// A number box keeps the number at the start of its text, cut to a whole number and held to
// its limits, without a word; the other boxes rewrite their text.
TEST(RaftForm, LeavingABoxRewritesItsTextByItsRule) {
    RaftForm form(false);
    form.LoadSettings();
    struct Case {
        int page, row;
        const wchar_t* typed;
        const wchar_t* shown;
    };
    const Case cases[] = {
        // 板厚: whatever its sign, 50 to 65000.
        {RaftForm::kRaftPage, RaftForm::kRaftThickness, L"-30", L"50"},
        {RaftForm::kRaftPage, RaftForm::kRaftThickness, L"99999", L"65000"},
        {RaftForm::kRaftPage, RaftForm::kRaftThickness, L"  800.9", L"800"},
        {RaftForm::kRaftPage, RaftForm::kRaftThickness, L"-800", L"800"},
        {RaftForm::kRaftPage, RaftForm::kRaftThickness, L"abc", L"50"},
        {RaftForm::kRaftPage, RaftForm::kRaftThickness, L"1e300", L"65000"},
        {RaftForm::kRaftPage, RaftForm::kRaftThickness, L"600mm", L"600"},
        // 标高: its sign kept, no limit.
        {RaftForm::kRaftPage, RaftForm::kRaftElevation, L"-350.7", L"-350"},
        {RaftForm::kRaftPage, RaftForm::kRaftElevation, L"abc", L"0"},
        {RaftForm::kRaftPage, RaftForm::kRaftElevation, L"150000", L"150000"},
        {RaftForm::kRaftPage, RaftForm::kRaftTop, L"C18@200 C18@200", L"C18@200"},
        {RaftForm::kRaftPage, RaftForm::kRaftMiddle, L"C8@200x3", L"C8@200*3"},
        // 角度: 20 to 90.
        {RaftForm::kPitPage, RaftForm::kPitAngle, L"15", L"20"},
        {RaftForm::kPitPage, RaftForm::kPitAngle, L"120", L"90"},
        {RaftForm::kPitPage, RaftForm::kPitAngle, L"60.8", L"60"},
        // 坑深: whatever its sign, 100 to 65000.
        {RaftForm::kPitPage, RaftForm::kPitDepth, L"80", L"100"},
        {RaftForm::kPitPage, RaftForm::kPitDepth, L"-2000", L"2000"},
        {RaftForm::kPitPage, RaftForm::kPitDepth, L"70000", L"65000"},
        {RaftForm::kRaftPage, RaftForm::kRaftName, L"  B7+", L"  B7+"},
    };
    for (const Case& c : cases) {
        Boxes boxes;
        Type(form, c.page, c.row, c.typed);
        EXPECT_EQ(Text(form.Box(c.page, c.row)), c.shown) << c.typed;
        EXPECT_TRUE(boxes.texts.empty()) << c.typed << ": nothing is said";
    }
    EXPECT_EQ(form.settings.raftThickness, L"600") << "the settings follow the boxes";
    EXPECT_EQ(form.settings.pitDepth, L"65000");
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

TEST(RaftForm, TheBandAloneTakesTheTypedThicknessAndNamesNothing) {
    RaftForm form(true);
    form.LoadSettings();
    Type(form, RaftForm::kRaftPage, RaftForm::kRaftThickness, L"400");
    ZrdRaft raft;
    form.WndProc(RaftForm::kApplyRaftBand, 0, reinterpret_cast<LPARAM>(&raft));
    EXPECT_EQ(raft.thickness, 400) << "the boxes' texts are taken first";
    EXPECT_EQ(raft.number, L"");
    EXPECT_EQ(Text(form.Box(RaftForm::kRaftPage, RaftForm::kRaftName)), L"B1+");
}

TEST(RaftForm, PitsAreNamedFromTheirPageAndPiersFromTheTemplateOnlyWhenNumbered) {
    RaftForm form(true);
    form.LoadSettings();
    Type(form, RaftForm::kPitPage, RaftForm::kPitDepth, L"100");
    ZrdCatch pit;
    form.WndProc(RaftForm::kApplyPitPage, 2, reinterpret_cast<LPARAM>(&pit));
    EXPECT_EQ(pit.number, L"JSK1");
    EXPECT_EQ(pit.depth, 100);
    EXPECT_EQ(Text(form.Box(RaftForm::kPitPage, RaftForm::kPitName)), L"JSK2+");

    form.settings.pierTemplate.length = 1500;
    ZrdZD plain;
    EXPECT_EQ(form.WndProc(RaftForm::kApplyPierTemplate, 2, reinterpret_cast<LPARAM>(&plain)), 0);
    EXPECT_EQ(plain.length, 1500);
    EXPECT_EQ(form.settings.pierTemplate.number, L"柱墩-1+");
    ZrdZD numbered;
    form.WndProc(RaftForm::kApplyPierNumbered, 2, reinterpret_cast<LPARAM>(&numbered));
    EXPECT_EQ(numbered.number, L"柱墩-1");
    EXPECT_EQ(form.settings.pierTemplate.number, L"柱墩-2+");
    // The answer tells the command whether to read the pier's bars from the drawing.
    form.settings.recognizePierSpecs = true;
    ZrdZD read;
    EXPECT_EQ(form.WndProc(RaftForm::kApplyPierTemplate, 2, reinterpret_cast<LPARAM>(&read)), 1);

    std::int32_t chamfer[4] = {};
    form.settings.chamfer.width = 500;
    form.WndProc(RaftForm::kChamferTemplate, 1, reinterpret_cast<LPARAM>(chamfer));
    EXPECT_EQ(chamfer[0], 500);
    EXPECT_EQ(chamfer[1], 45);
    EXPECT_EQ(chamfer[2], 0);
    EXPECT_EQ(chamfer[3], 400);
}

// A picked number is cut to a whole number: 标高 with its sign; 板厚 and 坑深 with a negative
// number as 0, which would give a raft or pit of nothing: it is refused on the prompt line, the
// box keeping its 700.
TEST(RaftForm, APickedTextGoesIntoTheBoxOfTheButtonThatAskedForIt) {
    testing::StoringHost host;
    RaftForm form(false);
    form.LoadSettings();
    const auto pick = [&form](int page, int row, const wchar_t* text) {
        form.RememberPickTarget(form.PickButton(page, row));
        form.WndProc(RaftForm::kPickedText, 1, reinterpret_cast<LPARAM>(text));
        return Text(form.Box(page, row));
    };
    EXPECT_EQ(pick(RaftForm::kRaftPage, RaftForm::kRaftThickness, L"-300"), L"700");
    EXPECT_EQ(form.settings.raftThickness, L"700");
    EXPECT_EQ(host.app.prompts, std::vector<std::wstring>{L"板厚 “-300” 不是大于 0 的数，未填入"});
    EXPECT_EQ(pick(RaftForm::kRaftPage, RaftForm::kRaftThickness, L"h=700"), L"700");
    EXPECT_EQ(pick(RaftForm::kRaftPage, RaftForm::kRaftThickness, L"700.9mm"), L"700");
    EXPECT_EQ(pick(RaftForm::kRaftPage, RaftForm::kRaftThickness, L"70000"), L"70000");
    EXPECT_EQ(pick(RaftForm::kRaftPage, RaftForm::kRaftElevation, L"-300"), L"-300");
    EXPECT_EQ(pick(RaftForm::kRaftPage, RaftForm::kRaftElevation, L"-350.7"), L"-350");
    EXPECT_EQ(pick(RaftForm::kRaftPage, RaftForm::kRaftMiddle, L"C16@150"), L"C16@150");
    EXPECT_EQ(pick(RaftForm::kRaftPage, RaftForm::kRaftTop, L"C16@150 C18@200"), L"C16@150 C18@200");
    EXPECT_EQ(host.app.prompts.size(), 2u) << "texts taken as picked say nothing";
    EXPECT_EQ(pick(RaftForm::kPitPage, RaftForm::kPitDepth, L"1800.9"), L"1800");
    EXPECT_EQ(form.settings.pitDepth, L"1800");
    EXPECT_EQ(host.app.prompts.size(), 2u);
    // Without a target (no "》" pressed, or a row without one) nothing changes.
    form.RememberPickTarget(nullptr);
    form.WndProc(RaftForm::kPickedText, 1, reinterpret_cast<LPARAM>(L"900"));
    EXPECT_EQ(Text(form.Box(RaftForm::kRaftPage, RaftForm::kRaftThickness)), L"70000");
    EXPECT_EQ(form.PickButton(RaftForm::kRaftPage, RaftForm::kRaftName), nullptr);
    RaftForm m001(true);
    EXPECT_EQ(m001.PickButton(RaftForm::kRaftPage, RaftForm::kRaftTop), nullptr);
}

TEST(RaftForm, TheMemberListGroupsTheFloorsPitsAndAClickedGroupFillsThePage) {
    testing::StoringHost host;
    std::vector<std::unique_ptr<ZrdBase>> members;
    const auto onFloor = [&](std::unique_ptr<ZrdBase> m) {
        host.floor.entities.push_back(host.database.Store(m.get()));
        members.push_back(std::move(m));
    };
    for (const wchar_t* name : {L"JSK10", L"JSK2", L"JSK1", L"JSK2"}) {
        auto pit = std::make_unique<ZrdCatch>();
        pit->number = name;
        pit->depth = name == std::wstring(L"JSK1") ? 1800 : 1000;
        onFloor(std::move(pit));
    }
    auto pier = std::make_unique<ZrdZD>();
    pier->number = L"ZD7";
    pier->length = 900;
    onFloor(std::move(pier));

    RaftForm form(true);
    form.LoadSettings();
    form.ShowPage(RaftForm::kPitPage);
    EXPECT_EQ(form.ListLines(), (std::vector<std::wstring>{L"JSK1 1800 ", L"JSK2(2个) 1000 ", L"JSK10 1000 "}));
    form.SelectListLine(0);
    EXPECT_EQ(Text(form.Box(RaftForm::kPitPage, RaftForm::kPitName)), L"JSK1");
    EXPECT_EQ(Text(form.Box(RaftForm::kPitPage, RaftForm::kPitDepth)), L"1800");
    // A line beyond the groups, or a member erased since the refresh, changes nothing.
    form.SelectListLine(3);
    members[1]->SetErased();
    form.SelectListLine(1);
    EXPECT_EQ(Text(form.Box(RaftForm::kPitPage, RaftForm::kPitName)), L"JSK1");

    // The pit's bar pairs come along (the full edition shows them in their boxes).
    static_cast<ZrdCatch*>(members[2].get())->rebarLayers = {
        {1, sys::RebarAltSpacingSpec::FromText(L"C20@150")}, {2, sys::RebarAltSpacingSpec::FromText(L"C18@150")},
        {0x40, sys::RebarAltSpacingSpec::FromText(L"C14@200")}, {0x80, sys::RebarAltSpacingSpec::FromText(L"C14@200")}};
    form.SelectListLine(0);
    EXPECT_EQ(form.settings.pitBottomBars, L"C20@150 C18@150");
    EXPECT_EQ(form.settings.pitMouthBars, L"C14@200");

    form.ShowPage(RaftForm::kPierPage);
    EXPECT_EQ(form.ListLines(), (std::vector<std::wstring>{L"ZD7 900*3000*300 "}));
    form.SelectListLine(0);
    EXPECT_EQ(form.settings.pierTemplate.number, L"ZD7");
    EXPECT_EQ(form.settings.pierTemplate.length, 900);

    // A command that is done refreshes the list.
    auto more = std::make_unique<ZrdZD>();
    more->number = L"ZD8";
    onFloor(std::move(more));
    form.WndProc(RaftForm::kRefreshList, 1, 0);
    EXPECT_EQ(form.ListLines().size(), 2u);
}

TEST(RaftForm, AMemberEditedOutsideThePanelRebuildsItsList) {
    testing::StoringHost host;
    std::vector<std::unique_ptr<ZrdCatch>> pits;
    for (const wchar_t* name : {L"JSK1", L"JSK2"}) {
        auto pit = std::make_unique<ZrdCatch>();
        pit->number = name;
        pit->depth = 1000;
        host.floor.entities.push_back(host.database.Store(pit.get()));
        pits.push_back(std::move(pit));
    }
    RaftForm form(true);
    form.LoadSettings();
    form.ShowPage(RaftForm::kPitPage);
    ASSERT_EQ(form.ListLines(), (std::vector<std::wstring>{L"JSK1 1000 ", L"JSK2 1000 "}));

    // What the host reports after each edit, and the list the user then sees.
    const struct {
        const char* what;
        void (*edit)(std::vector<std::unique_ptr<ZrdCatch>>&);
        int edited, event;
        std::vector<std::wstring> lines;
    } cases[] = {
        {"a depth typed in the property pane", [](auto& p) { p[0]->depth = 1500; },
         0, sys::Entity::kEventPropertyEdited, {L"JSK1 1500 ", L"JSK2 1000 "}},
        {"a name typed in the property pane", [](auto& p) { p[1]->number = L"JSK1"; p[1]->depth = 1500; },
         1, sys::Entity::kEventPropertyEdited, {L"JSK1(2个) 1500 "}},
        {"an erase", [](auto& p) { p[1]->SetErased(); }, 1, sys::Entity::kEventErased, {L"JSK1 1500 "}},
    };
    for (const auto& c : cases) {
        c.edit(pits);
        pits[static_cast<std::size_t>(c.edited)]->OnEditEvent(c.event, 0);
        EXPECT_EQ(form.ListLines(), c.lines) << c.what;
    }
    // A move changes nothing the list shows and leaves it as it is.
    pits[0]->depth = 900;
    pits[0]->OnEditEvent(sys::Entity::kEventAfterMove, 0);
    EXPECT_EQ(form.ListLines(), (std::vector<std::wstring>{L"JSK1 1500 "}));
}

struct Bounds {
    int left, top, width, height;
};

Bounds BoundsOf(const ui::Control& c) {
    int width = 0, height = 0;
    c.GetSize(&width, &height);
    return {c.GetLeft(), c.GetTop(), width, height};
}

TEST(RaftForm, TheLayoutBelowAWidthOf200KeepsTheStripAndPagesAt200AndTheBoxesAtTheRealWidth) {
    ASSERT_FLOAT_EQ(ui::UiScale(), 1.0f);
    RaftForm form(false);
    form.OnSize(150, 700);
    // At scale 1: m2 = 2, m5 = 5, m1 = 1, gap = 8, x0 = 7; cw = max(150, 200) = 200, the page
    // width pw = 200 - 4 = 196. Without a window the tab strip's display area starts at 0.
    const int h = form.Box(RaftForm::kRaftPage, RaftForm::kRaftName)->GetLineHeight();
    const int rowH = (h * 13 + 5) / 10, btnH = (h * 16 + 5) / 10;
    EXPECT_EQ(BoundsOf(form.tabs).width, 200);
    const int row2 = 27 + rowH + 8;
    const struct {
        const char* what;
        Bounds got, want;
    } cases[] = {
        // 筏板, label column 35: boxes at 35 + 15 = 50, bw = 150 - 35 - 4 - 5 - 15 = 91.
        {"名称", BoundsOf(*form.Box(RaftForm::kRaftPage, RaftForm::kRaftName)), {50, 27, 91, rowH}},
        // A row with "》": the box 91 - 25 = 66, the button at 35 + 91 - 8 = 118.
        {"面筋", BoundsOf(*form.Box(RaftForm::kRaftPage, RaftForm::kRaftTop)), {50, row2, 66, rowH}},
        {"面筋 》", BoundsOf(*form.PickButton(RaftForm::kRaftPage, RaftForm::kRaftTop)), {118, row2, 25, rowH}},
        // 集水坑, label column 39: the box at 54, bw = 150 - 39 - 24 = 87, less 25 = 62; the
        // button at 39 + 87 - 8 = 118.
        {"坑深", BoundsOf(*form.Box(RaftForm::kPitPage, RaftForm::kPitDepth)), {54, row2, 62, rowH}},
        {"坑深 》", BoundsOf(*form.PickButton(RaftForm::kPitPage, RaftForm::kPitDepth)), {118, row2, 25, rowH}},
        // Four columns on 筏板: (196 - 3 * 5 - 1) / 4 = 45 wide at 7 + i * 46, after six rows.
        {"对角线", BoundsOf(*form.PageButton(RaftForm::kRaftPage, 0)), {7, 27 + 6 * (rowH + 8), 45, btnH}},
        {"计算模型", BoundsOf(*form.PageButton(RaftForm::kRaftPage, 3)), {145, 27 + 6 * (rowH + 8), 45, btnH}},
        // Three columns on 集水坑: (196 - 2 * 5 - 1) / 3 = 61 wide at 7 + i * 62, after five rows.
        {"刷新列表", BoundsOf(*form.PageButton(RaftForm::kPitPage, 2)), {131, 27 + 5 * (rowH + 8), 61, btnH}},
        // The sketch pages' buttons at 27 + 310; the chamfer's in the second and third columns.
        {"倒角 放置", BoundsOf(*form.PageButton(RaftForm::kChamferPage, 0)), {69, 337, 61, btnH}},
        {"下柱墩 刷新列表", BoundsOf(*form.PageButton(RaftForm::kPierPage, 3)), {145, 337, 45, btnH}},
        // 绘 制 alone, in the third of three columns.
        {"绘 制", BoundsOf(*form.PageButton(RaftForm::kAddBarPage, 0)), {131, 27 + 5 * (rowH + 8), 61, btnH}},
        {"pier sketch", BoundsOf(form.pierSketch), {3, 27, 191, 300}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.got.left, c.want.left) << c.what;
        EXPECT_EQ(c.got.top, c.want.top) << c.what;
        EXPECT_EQ(c.got.width, c.want.width) << c.what;
        EXPECT_EQ(c.got.height, c.want.height) << c.what;
    }

    // The lists under the page, which stands at 6 and is as high as the y after its buttons
    // plus 3: the pit page ends at pb = 6 + 27 + 5 * (rowH + 8) + btnH + 8 + 3.
    form.ShowPage(RaftForm::kPitPage);
    const int pitBottom = 6 + 27 + 5 * (rowH + 8) + btnH + 8 + 3;
    const Bounds list = BoundsOf(form.memberList);
    EXPECT_EQ(list.left, 4);
    EXPECT_EQ(list.top, pitBottom + 4);
    EXPECT_EQ(list.width, 150 - 8);
    EXPECT_EQ(list.height, 700 - pitBottom - 8);
    // On 下柱墩 the recognised piers take 0.3 of the room below the page (337 + btnH + 8 + 3).
    form.ShowPage(RaftForm::kPierPage);
    const int pierBottom = 6 + 337 + btnH + 8 + 3;
    const int s2 = static_cast<int>((700 - pierBottom) * 0.3);
    EXPECT_EQ(form.recognisedList.GetTop(), pierBottom + 4);
    EXPECT_EQ(form.recognisedList.GetHeight(), s2);
    EXPECT_EQ(form.memberList.GetTop(), pierBottom + s2 + 8);
    EXPECT_EQ(form.memberList.GetHeight(), 700 - pierBottom - s2 - 4);
}

TEST(RaftForm, TheSketchesShowAndTakeTheTemplatesValues) {
    RaftForm form(false);
    form.LoadSettings();
    wchar_t text[20] = {};
    form.settings.pierTemplate.length = 1500;
    EXPECT_EQ(RaftForm::GetPierValue(4, &form, text), 4);
    EXPECT_STREQ(text, L"1500");
    RaftForm::SetPierValue(11, L"=250", &form, nullptr);
    EXPECT_EQ(form.settings.pierTemplate.slopeWidth[3], 250);
    RaftForm::SetPierValue(8, L"ZD-1+", &form, nullptr);
    EXPECT_EQ(form.settings.pierTemplate.number, L"ZD-1+");
    // A size its 16 bits cannot hold is refused in a message box, the sketch showing the
    // template's 1500 again; any other is taken as its magnitude, without a word.
    {
        Boxes boxes;
        RaftForm::SetPierValue(4, L"70000", &form, nullptr);
        EXPECT_EQ(boxes.texts,
                  std::vector<std::wstring>{L"下柱墩|尺寸 70000 不在 0～65535 之间，请重新输入"});
        EXPECT_EQ(RaftForm::GetPierValue(4, &form, text), 4);
        EXPECT_STREQ(text, L"1500");
        RaftForm::SetPierValue(4, L"-1800.5", &form, nullptr);
        EXPECT_EQ(form.settings.pierTemplate.length, 1800);
        EXPECT_EQ(boxes.texts.size(), 1u) << "a size taken says nothing";
    }
    // The check box: its state, then what a click sends.
    EXPECT_EQ(RaftForm::GetPierValue(13, &form, nullptr), 0);
    RaftForm::SetPierValue(13, L"true", &form, nullptr);
    EXPECT_TRUE(form.settings.recognizePierSpecs);
    EXPECT_EQ(RaftForm::GetPierValue(13, &form, nullptr), 1);
    RaftForm::SetPierValue(13, nullptr, &form, nullptr);
    EXPECT_FALSE(form.settings.recognizePierSpecs);
    // A name longer than the sketch's text is cut at 19 characters.
    form.settings.pierTemplate.number = std::wstring(40, L'Z');
    EXPECT_EQ(RaftForm::GetPierValue(8, &form, text), 19);
    EXPECT_EQ(RaftForm::GetPierValue(99, &form, text), 0);

    RaftForm::SetChamferValue(2, L"j60", &form, nullptr);
    EXPECT_EQ(form.settings.chamfer.angle, 60);
    RaftForm::SetChamferValue(2, L"300", &form, nullptr);
    EXPECT_EQ(RaftForm::GetChamferValue(2, &form, text), 3);
    EXPECT_STREQ(text, L"300");
    // A height below 50 is held at 50 without a word; a negative one changes nothing.
    {
        Boxes boxes;
        RaftForm::SetChamferValue(3, L"20", &form, nullptr);
        EXPECT_EQ(form.settings.chamfer.height, 50);
        RaftForm::SetChamferValue(3, L"-800", &form, nullptr);
        EXPECT_EQ(form.settings.chamfer.height, 50);
        RaftForm::SetChamferValue(3, L"800", &form, nullptr);
        EXPECT_EQ(form.settings.chamfer.height, 800);
        EXPECT_TRUE(boxes.texts.empty());
    }
}

TEST(RaftForm, TheFullEditionsAddedBarPageHasItsRowsAndChecksTheirTexts) {
    RaftForm full(false);
    full.LoadSettings();
    EXPECT_EQ(Text(full.Box(RaftForm::kAddBarPage, RaftForm::kAddBarName)), L"BJ1+");
    EXPECT_EQ(Text(full.Box(RaftForm::kAddBarPage, RaftForm::kAddBarSpec)), L"C16@200");
    EXPECT_EQ(Text(full.Box(RaftForm::kAddBarPage, RaftForm::kAddBarStart)), L"");
    // 类型 is the choice, not a box.
    EXPECT_TRUE(full.HasRow(RaftForm::kAddBarPage, RaftForm::kAddBarKindRow));
    EXPECT_EQ(full.Box(RaftForm::kAddBarPage, RaftForm::kAddBarKindRow), nullptr);
    EXPECT_NE(full.PickButton(RaftForm::kAddBarPage, RaftForm::kAddBarName), nullptr);
    EXPECT_EQ(full.PickButton(RaftForm::kAddBarPage, RaftForm::kAddBarCover), nullptr);
    struct Case {
        const wchar_t* typed;
        const wchar_t* shown;
    };
    for (const Case c : {Case{L"2C16@200", L"2C16@200"}, Case{L"0C16@200", L"C16@200"}, Case{L"abc", L""}}) {
        Type(full, RaftForm::kAddBarPage, RaftForm::kAddBarSpec, c.typed);
        EXPECT_EQ(Text(full.Box(RaftForm::kAddBarPage, RaftForm::kAddBarSpec)), c.shown) << c.typed;
    }
    Type(full, RaftForm::kAddBarPage, RaftForm::kAddBarCover, L"30,60");
    EXPECT_EQ(full.settings.addBarCover, L"30,60");
    full.RememberPickTarget(full.PickButton(RaftForm::kAddBarPage, RaftForm::kAddBarSpec));
    full.WndProc(RaftForm::kPickedText, 1, reinterpret_cast<LPARAM>(L"C18@150 C20@200"));
    EXPECT_EQ(full.settings.addBarSpec, L"C18@150");
    // A text picked for the name goes nowhere.
    full.RememberPickTarget(full.PickButton(RaftForm::kAddBarPage, RaftForm::kAddBarName));
    full.WndProc(RaftForm::kPickedText, 1, reinterpret_cast<LPARAM>(L"XX9"));
    EXPECT_EQ(full.settings.addBarName, L"BJ1+");

    RaftForm m001(true);
    for (int row = 0; row < RaftForm::kAddBarRowCount; ++row) EXPECT_FALSE(m001.HasRow(RaftForm::kAddBarPage, row));
}

TEST(RaftForm, TheRibbonButtonMakesThePanelWithNoProjectOpen) {
    ASSERT_EQ(sys::OpenDocument(), nullptr);
    DeleteModuleRaftForm();
    ShowRaftForm();
    RaftForm* made = MadeRaftForm();
    EXPECT_NE(made, nullptr) << "the first click makes the panel, though nothing is shown";
    ShowRaftForm();
    EXPECT_EQ(MadeRaftForm(), made) << "a second click keeps the same panel";
    DeleteModuleRaftForm();
}

} // namespace
} // namespace nostrel
