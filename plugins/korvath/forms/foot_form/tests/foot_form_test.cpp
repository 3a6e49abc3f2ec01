// The footing form without a window: the name pattern each placement advances, the list's
// counts, and the pages of the formwork edition.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dialogs/message_box.h"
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

} // namespace
} // namespace korvath
