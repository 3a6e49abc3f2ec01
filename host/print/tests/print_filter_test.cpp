/*
 * Checks which members a print takes and in what order. Member names such as 柱:框架柱 build a list of
 * families with sub-kinds, whose check marks then decide whether a name is found for printing.
 * Separately, a name and a class name give a rank, and sorting by rank and then by natural label
 * gives the print order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/print/member_print_order.h"
#include "host/print/print_category.h"

namespace host::print {
namespace {

TEST(PrintCategoryFilter, ColonSplitsFamilyAndSubKind) {
    struct Case {
        const wchar_t* name;
        const wchar_t* family;
        std::vector<std::wstring> subKinds;
    };
    const Case cases[] = {
        {L"柱:框架柱", L"柱", {L"框架柱"}},
        {L":框架柱", L":框架柱", {}},  // the only colon first: one whole name
        {L"框架柱:", L"框架柱:", {}},  // the only colon last
        {nullptr, L"未知", {}},
        {L"", L"未知", {}},
    };
    for (const auto& c : cases) {
        // A fresh list for each case, so no family carries over from the case before.
        std::vector<PrintCategory> categories;
        // A colon splits the name only with text on both sides; a null or empty name falls under
        // 未知. New families and sub-kinds start checked.
        const PrintCategory& got = PrintCategory::ForMember(categories, c.name);
        EXPECT_EQ(got.name, c.family);
        ASSERT_EQ(got.subKinds.size(), c.subKinds.size()) << got.name;
        for (std::size_t i = 0; i < c.subKinds.size(); ++i) EXPECT_EQ(got.subKinds[i].name, c.subKinds[i]);
        EXPECT_TRUE(got.checked);
    }
}

TEST(PrintCategoryFilter, OneCategoryPerFamilyWithoutRegardToCase) {
    std::vector<PrintCategory> categories;
    PrintCategory::ForMember(categories, L"Wall:a");
    PrintCategory::ForMember(categories, L"WALL:A");
    PrintCategory::ForMember(categories, L"wall:b");
    PrintCategory& wall = PrintCategory::ForMember(categories, L"wall");
    ASSERT_EQ(categories.size(), 1u);
    // Four calls leave two sub-kinds, a and b: A matches a, and the bare family name adds none.
    ASSERT_EQ(wall.subKinds.size(), 2u);
    // An empty sub-kind is ignored, so the count stays at 2.
    PrintCategory::AddSubKind(wall, L"");
    EXPECT_EQ(wall.subKinds.size(), 2u);
}

TEST(PrintCategoryFilter, UncheckedFamilyOrSubKindIsNotPrinted) {
    std::vector<PrintCategory> categories;
    // This reference points into the vector, so no further family may be added while it is in use:
    // growth could move the elements.
    PrintCategory& column = PrintCategory::ForMember(categories, L"柱:框架柱");
    PrintCategory::AddSubKind(column, L"插筋");
    EXPECT_EQ(PrintCategory::FindChecked(categories, L"柱:框架柱"), &column);
    EXPECT_EQ(PrintCategory::FindChecked(categories, L"柱"), &column);
    EXPECT_EQ(PrintCategory::FindChecked(categories, L"柱:暗柱"), nullptr); // no such sub-kind
    EXPECT_EQ(PrintCategory::FindChecked(categories, L"梁"), nullptr);     // no such family

    EXPECT_TRUE(PrintCategory::IsSubKindChecked(column, L"插筋"));
    // Index 1 is 插筋, added second; index 0 is 框架柱, which came with the family name.
    column.subKinds[1].checked = false;
    EXPECT_FALSE(PrintCategory::IsSubKindChecked(column, L"插筋"));
    EXPECT_TRUE(PrintCategory::IsSubKindChecked(column, L""));
    // An empty or unlisted sub-kind counts as checked here, whereas FindChecked above refuses the
    // unlisted 暗柱.
    EXPECT_TRUE(PrintCategory::IsSubKindChecked(column, L"未列出"));

    column.subKinds[0].checked = false;
    EXPECT_EQ(PrintCategory::FindChecked(categories, L"柱:框架柱"), nullptr);
    column.subKinds[0].checked = true;
    // An unchecked family hides all its names, even with the sub-kind checked again.
    column.checked = false;
    EXPECT_EQ(PrintCategory::FindChecked(categories, L"柱:框架柱"), nullptr);
    EXPECT_EQ(PrintCategory::FindChecked(categories, L"柱"), nullptr);
}

TEST(MemberPrintOrder, RankByFamilyAndSlabClass) {
    struct Case {
        const wchar_t* name;
        const char* className;
        int rank;
    };
    // Only the slab family 板 looks at the class name: the six known classes give 20 to 25, and any
    // other, a null or a different letter case gives 26. A name of no known family gives 0 and so
    // prints first; a missing name gives 255 and prints last.
    const Case cases[] = {
        {nullptr, "X", 255},        {L"", "X", 255},           {L"柱:框架柱", "X", 1},
        {L"墙", "X", 2},            {L"梁", "X", 3},           {L"板", "ZDJSteel", 20},
        {L"板", "ZGJSteel", 21},    {L"板", "ZMJSteel", 22},   {L"板", "ZFBJSteel", 23},
        {L"板", "ZJQJSteel", 24},   {L"板", "ZMaDengSteel", 25}, {L"板", "zdjsteel", 26},
        {L"板", nullptr, 26},       {L"2号", "X", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MemberPrintRank(c.name, c.className), c.rank) << (c.className ? c.className : "null");
    EXPECT_STREQ(SlabBarKindName("ZFBJSteel"), L"分布筋");
    EXPECT_STREQ(SlabBarKindName("ZMaDengSteel"), L"马凳");
    // The class must match in full: one extra letter gives the general name 板筋.
    EXPECT_STREQ(SlabBarKindName("ZDJSteelX"), L"板筋");
}

TEST(MemberPrintOrder, StableByRankThenNaturalLabel) {
    struct Member {
        const wchar_t* name;
        const wchar_t* label;
        int given;
    };
    std::vector<Member> members = {
        {L"梁", L"KL10", 0}, {L"板", L"B1", 1}, {L"梁", L"KL2", 2},
        {L"柱", L"KZ1", 3},  {L"1层", L"X", 4}, {L"梁", L"KL2", 5},
    };
    std::vector<MemberPrintKey> keys;
    // Each key carries a pointer to its member, so the vector must not grow or move until the
    // order has been read back.
    for (auto& m : members)
        keys.push_back({MemberPrintRank(m.name, "Other"), sys::NaturalKey(m.label, &m)});
    // Stability matters for the two beams labelled KL2, which compare equal and must stay in the
    // order given, 2 before 5.
    std::stable_sort(keys.begin(), keys.end(), MemberPrintLess);
    std::vector<int> order;
    for (const auto& k : keys) order.push_back(static_cast<Member*>(k.label.Item())->given);
    // 1层 ranks lowest, then the column at 1, the beams at 3 and the slab at 26. Among the beams
    // KL2 precedes KL10 because digits compare as numbers; plain text order would reverse them.
    EXPECT_EQ(order, (std::vector<int>{4, 3, 2, 5, 0, 1}));
}

} // namespace
} // namespace host::print
