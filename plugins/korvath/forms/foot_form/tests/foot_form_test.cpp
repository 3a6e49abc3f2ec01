// The footing form without a window: the name pattern each placement advances, the list's
// counts, and the pages of the formwork edition.
#include <string>

#include <gtest/gtest.h>

#include "plugins/korvath/forms/foot_form/foot_form.h"

namespace korvath {
namespace {

std::wstring Text(ui::TextBox* box) {
    wchar_t text[300] = {};
    box->GetText(text, 300);
    return text;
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
