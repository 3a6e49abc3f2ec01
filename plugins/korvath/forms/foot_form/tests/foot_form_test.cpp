// The footing form without a window: the name pattern each placement advances, the list's
// counts, and the pages of the formwork edition.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dialogs/message_box.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/forms/foot_form/foot_form.h"
#include "plugins/korvath/forms/foot_form/foot_form_pages.h"

namespace korvath {
namespace {

std::wstring Text(ui::TextBox* box) {
    wchar_t text[300] = {};
    box->GetText(text, 300);
    return text;
}

// What the user sees after typing into a page's 尺寸 (showing 1400x1400x300, or
// 1400x1400x300+250 on the stepped page) and the size the next footing is placed with: the
// runs of digits are the numbers, L, W and H each raised to at least 200, a fourth the second
// tier's height; fewer than three numbers change nothing. No message is shown.
// The message boxes the form shows, answered at once with OK.
struct Boxes {
    std::vector<std::wstring> texts;
    static int CALLBACK Answer(void* context, HWND, LPCWSTR text, LPCWSTR caption, UINT) {
        static_cast<Boxes*>(context)->texts.push_back(std::wstring(caption) + L"|" + text);
        return IDOK;
    }
    Boxes() { PlatformSetMessageBoxHook(&Boxes::Answer, this); }
    ~Boxes() { PlatformSetMessageBoxHook(nullptr, nullptr); }
};

TEST(FootForm, ATypedSizeIsItsDigitRunsRaisedTo200) {
    testing::HostFixture host;
    const struct {
        int tab;
        const wchar_t* typed;
        const wchar_t* shown;
    } cases[] = {
        {0, L"1200x100x150", L"1200x200x200"},
        {0, L"0x0x0", L"200x200x200"},
        {0, L"1400x199x300", L"1400x200x300"},
        {0, L"-1600x1500x400", L"1600x1500x400"}, // a sign only separates the numbers
        {0, L"999999x1400x300", L"999999x1400x300"},
        {0, L"1600*1500*400", L"1600x1500x400"},
        {0, L"1600.7x1500x400", L"1600x200x1500"}, // a point separates too: 7 is raised to 200
        {0, L"1600x1500", L"1400x1400x300"},
        {0, L"abc", L"1400x1400x300"},
        {0, L"", L"1400x1400x300"},
        {0, L"1e9", L"1400x1400x300"},
        {0, L"\uFF11\uFF16\uFF10\uFF10x1500x400", L"1400x1400x300"}, // no ASCII digits before x
        {2, L"2000x1800x100+50", L"2000x1800x200+50"},
        {2, L"2000x1800x400", L"2000x1800x400+250"},
    };
    for (const auto& c : cases) {
        host.app.prompts.clear();
        Boxes boxes;
        FootForm form;
        form.Initialize(false);
        form.ShowAllPages();
        form.SizeBox(c.tab)->SetText(c.tab == 0 ? L"1400x1400x300" : L"1400x1400x300+250");
        form.FinishEdit(*form.SizeBox(c.tab));
        form.SizeBox(c.tab)->SetText(c.typed);
        form.FinishEdit(*form.SizeBox(c.tab));
        EXPECT_EQ(Text(form.SizeBox(c.tab)), c.shown) << c.typed;
        FootingParams placed = FootingParams::ForKind(FootFormPages::KindOfTab(c.tab));
        form.ReadPageInto(placed, false);
        EXPECT_EQ(placed.SizeText(), c.shown) << c.typed << ": the size placed next";
        EXPECT_TRUE(host.app.prompts.empty()) << c.typed;
        EXPECT_TRUE(boxes.texts.empty()) << c.typed;
    }
}

TEST(FootForm, EachPlacementTakesTheNextNameAndEqualFootingsShareALine) {
    FootForm form;
    form.Initialize(false);
    form.ShowAllPages();
    form.NameBox(0)->SetText(L"DJ-1+");
    form.FinishEdit(*form.NameBox(0));
    form.SizeBox(0)->SetText(L"1200x200x200");
    form.FinishEdit(*form.SizeBox(0));
    EXPECT_EQ(Text(form.SizeBox(0)), L"1200x200x200");
    for (const wchar_t* name : {L"DJ-1", L"DJ-2", L"DJ-3"}) {
        FootingParams placed = FootingParams::ForKind(FootingBlock::kRectangular);
        placed.tiers[0].x = 5000; // the position is the placement's own
        form.ReadPageInto(placed, true);
        EXPECT_EQ(placed.name, name);
        EXPECT_EQ(placed.tiers[0].x, 5000);
        EXPECT_EQ(placed.SizeText(), L"1200x200x200");
        form.AddPlaced(placed);
    }
    EXPECT_EQ(Text(form.NameBox(0)), L"DJ-4+");
    EXPECT_EQ(form.records.Page(0).name, L"DJ-1+") << "the page record keeps its pattern";
    ASSERT_EQ(form.Entries().size(), 3u);
    FootingParams again = form.Entries()[1].record;
    again.tiers[0].x = -3000; // differs only in position
    form.AddPlaced(again);
    ASSERT_EQ(form.Entries().size(), 3u);
    EXPECT_EQ(form.Entries()[1].FormatLine(), L"[2] DJ-2 1200x200x200");
    // A stepped footing is not listed while the rectangular page is shown.
    form.AddPlaced(FootingParams::ForKind(FootingBlock::kStepped));
    EXPECT_EQ(form.Entries().size(), 3u);
}

TEST(FootForm, TheFormworkEditionHasNoBarBoxes) {
    FootForm full, formwork;
    full.Initialize(false);
    formwork.Initialize(true);
    for (int tab = 0; tab < FootFormPages::kPageCount; ++tab) {
        EXPECT_NE(full.BarsBox(tab), nullptr);
        EXPECT_EQ(formwork.BarsBox(tab), nullptr);
    }
}

// Choosing a listed stepped footing whose second tier goes round its columns shows it with the
// step taken off, and the listed footing itself loses its step: x0, y0, xLen and yLen 0 and the
// step no longer placed from the columns (H2 kept), so that the footing placed from the line
// by a double click is that one. A footing with a step of its own keeps it.
TEST(FootForm, ChoosingAListedFootingWithAColumnStepTakesTheStepOffTheLine) {
    ASSERT_TRUE(PlatformUseNullDriver());
    testing::HostFixture host;
    WNDCLASSW wc{};
    if (!GetClassInfoW(nullptr, L"FootListHost", &wc)) {
        wc.lpfnWndProc = DefWindowProcW;
        wc.lpszClassName = L"FootListHost";
        RegisterClassW(&wc);
    }
    HWND owner = CreateWindowExW(0, L"FootListHost", L"host", WS_POPUP | WS_VISIBLE, 0, 0, 400, 800, nullptr,
                                 nullptr, nullptr, nullptr);
    ASSERT_NE(owner, nullptr);
    for (const bool fromColumns : {true, false}) {
        SCOPED_TRACE(fromColumns);
        FootForm form;
        form.Initialize(false);
        form.SetBounds(0, 0, 300, 700);
        form.CreateDocked(owner);
        ASSERT_NE(form.Hwnd(), nullptr);
        // The stepped page (tab 2) shown, as a click on its tab shows it.
        SendMessageW(form.tabs.Hwnd(), TCM_SETCURSEL, 2, 0);
        form.tabs.SelectedIndexChanged.Fire(&form.tabs, nullptr);
        FootingParams placed = FootingParams::ForKind(FootingBlock::kStepped);
        placed.tiers[1] = {450, 950, 500, 500, 250};
        if (fromColumns) placed.flags |= FootingBlock::kSecondTierUnplaced;
        form.AddPlaced(placed);
        ASSERT_EQ(form.Entries().size(), 1u);
        form.list.SetSelectedIndex(0);
        form.list.SelectedIndexChanged.Fire(&form.list, nullptr);
        const FootingParams& listed = form.Entries()[0].record;
        EXPECT_EQ(listed.tiers[1].x, fromColumns ? 0 : 450);
        EXPECT_EQ(listed.tiers[1].y, fromColumns ? 0 : 950);
        EXPECT_EQ(listed.tiers[1].length, fromColumns ? 0 : 500);
        EXPECT_EQ(listed.tiers[1].width, fromColumns ? 0 : 500);
        EXPECT_EQ(listed.tiers[1].height, 250);
        EXPECT_FALSE(listed.IsSecondTierUnplaced());
        DestroyWindow(form.Hwnd());
    }
    DestroyWindow(owner);
}

} // namespace
} // namespace korvath
