// The rows of the printed rebar list over stub members stored in a real database: groups of
// identical members, the print order, shared (haunch) groups, stored bars with a shared
// text, the stirrup-only list and the filter.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "host/print/print_rows.h"
#include "host/quantity/tests/list_fixture.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/rebarrows/rebar_row_map.h"

namespace {

using host::print::PrintRow;
using host::print::PrintRowKind;
using host::print::PrintRowSet;
using listtest::ListBar;

class PrintRowsTest : public listtest::ListFixture {
protected:
    PrintRowSet Build(std::vector<std::uint64_t> ids, bool stirrupOnly = false) {
        PrintRowSet set;
        set.memberIds = std::move(ids);
        set.stirrupOnly = stirrupOnly;
        set.CollectMembers(&Db());
        return set;
    }
    static int Count(const PrintRowSet& set, PrintRowKind kind) {
        int n = 0;
        for (const PrintRow& row : set.rows)
            n += row.kind == kind;
        return n;
    }
    std::wstring LabelOfRow(const PrintRow& row) {
        std::wstring label;
        row.member->GetLabel(&label);
        return label;
    }
};

std::vector<ListBar> TwoBars() {
    return {ListBar(0, L"C25", 4, 6000, L""), ListBar(0, L"A8", 30, 1600, L"")};
}

// A member asked for its bars by the printed list is told that they are for printing.
TEST_F(PrintRowsTest, MembersAreAskedForTheirBarsForPrinting) {
    const std::uint64_t a = AddMember(L"KL1", TwoBars());
    Build({a});
    EXPECT_EQ(Member(a)->askedPurpose, 1);
}

// The list of one partition asks each member for its bars in that partition: a member that
// stands in another partition has none there and is not printed; the whole floor lists both.
TEST_F(PrintRowsTest, APartitionsListHoldsOnlyTheBarsInIt) {
    struct Chosen final : sys::PartitionObj {
        std::int32_t selected = 2;
        std::int32_t Selected() const override { return selected; }
        std::int32_t IndexOfEdge(const sys::PolyVertex*, const sys::Point2d*) const override { return 0; }
        std::int32_t IndexOfPoint(const sys::Point2d*) const override { return 0; }
    } chosen;
    const std::uint64_t first = AddMember(L"KL1", TwoBars());
    const std::uint64_t second = AddMember(L"KL2", TwoBars());
    Member(first)->part = 1;
    Member(second)->part = 2;
    PrintRowSet set;
    set.memberIds = {first, second};
    set.partition = &chosen;
    set.CollectMembers(&Db());
    ASSERT_EQ(set.rows.size(), 3u); // KL2's header and its two bars
    EXPECT_EQ(LabelOfRow(set.rows[0]), L"KL2");
    chosen.selected = 0;
    set.CollectMembers(&Db());
    EXPECT_EQ(Count(set, PrintRowKind::MemberHeader), 2);
}

TEST_F(PrintRowsTest, EqualBeamsMakeOneGroupOneBarMoreMakesTwo) {
    const std::uint64_t a = AddMember(L"KL1", TwoBars());
    const std::uint64_t b = AddMember(L"KL1", TwoBars());
    PrintRowSet equal = Build({a, b});
    ASSERT_EQ(equal.groups.size(), 1u);
    EXPECT_EQ(equal.groups[0].pieceCount, 2);
    EXPECT_EQ(Count(equal, PrintRowKind::MemberHeader), 1);
    EXPECT_EQ(Count(equal, PrintRowKind::Bar), 2);
    EXPECT_EQ(equal.rows[1].pieceCount, 2);

    std::vector<ListBar> three = TwoBars();
    three.push_back(ListBar(0, L"C12", 2, 3000, L""));
    const std::uint64_t c = AddMember(L"KL1", three);
    PrintRowSet more = Build({a, c});
    ASSERT_EQ(more.groups.size(), 2u);
    EXPECT_EQ(more.groups[0].label, L"KL1");
    EXPECT_EQ(more.groups[1].label, L"KL1");
    EXPECT_EQ(more.groups[0].pieceCount, 1);

    // A bar of another length is not equal either.
    std::vector<ListBar> longer = TwoBars();
    longer[0].length = 6100;
    PrintRowSet differ = Build({a, AddMember(L"KL1", longer)});
    EXPECT_EQ(differ.groups.size(), 2u);
}

TEST_F(PrintRowsTest, AnEqualMemberJoinsTheFirstGroupOfItsLabelInAnyLetterCase) {
    const std::uint64_t a = AddMember(L"KL1", TwoBars());
    const std::uint64_t b = AddMember(L"KL1", {ListBar(0, L"C25", 4, 6100, L""), ListBar(0, L"A8", 30, 1600, L"")});
    const std::uint64_t c = AddMember(L"kl1", TwoBars());
    const std::uint64_t d = AddMember(L"KL1", {ListBar(0, L"C25", 4, 6100, L""), ListBar(0, L"A8", 30, 1600, L"")});
    PrintRowSet set = Build({a, b, c, d});
    ASSERT_EQ(set.groups.size(), 2u);
    EXPECT_EQ(set.groups[0].pieceCount, 2); // a and c
    EXPECT_EQ(set.groups[1].pieceCount, 2); // b and d
    EXPECT_EQ(set.groups[0].bars.front().bar->OwnerId(), a);
}

// Among many groups of one label, a member finds the group of its bars' shapes whatever came
// between: the groups of other lengths, of the same bars in another order, of one bar fewer.
TEST_F(PrintRowsTest, AMemberFindsTheGroupOfItsBarsAmongManyOfItsLabel) {
    const auto bars = [](std::uint32_t length) {
        return std::vector<ListBar>{ListBar(0, L"C25", 4, length, L""), ListBar(0, L"A8", 30, 1600, L"")};
    };
    std::vector<std::uint64_t> ids;
    for (const std::uint32_t length : {6000u, 6100u, 6200u, 6300u}) ids.push_back(AddMember(L"KL1", bars(length)));
    ids.push_back(AddMember(L"KL1", {ListBar(0, L"A8", 30, 1600, L""), ListBar(0, L"C25", 4, 6000, L"")}));
    ids.push_back(AddMember(L"KL1", {ListBar(0, L"C25", 4, 6000, L"")}));
    ids.push_back(AddMember(L"KL1", bars(6200)));
    ids.push_back(AddMember(L"KL1", bars(6000)));
    PrintRowSet set = Build(ids);
    ASSERT_EQ(set.groups.size(), 6u);
    const int pieces[] = {2, 1, 2, 1, 1, 1};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(set.groups[i].pieceCount, pieces[i]) << i;
    EXPECT_EQ(set.groups[0].bars.front().bar->OwnerId(), ids[0]);
    EXPECT_EQ(set.groups[2].bars.front().bar->OwnerId(), ids[2]);
}

// The rows are built from what was read of each member while the picks were walked, taken in
// print order: every member with bars gives its rows once, in print order, under the first
// member of its group, however the picks interleave labels, and a rebuild from the print order
// alone gives the same rows. Rows are written "H<pick>x<pieces>" for a header (the group's
// member by its place among the picks) and "B<length>" for a bar.
TEST_F(PrintRowsTest, EveryMemberWithBarsGivesItsRowsOnceInPrintOrder) {
    struct Pick {
        const wchar_t* label;
        std::vector<std::uint32_t> lengths;
        std::vector<std::size_t> erasedBars = {}; // places among the lengths
        bool erased = false;
    };
    struct Case {
        const char* name;
        std::vector<Pick> picks;
        const char* order; // the picks in print order
        const char* rows;
    };
    // Twenty members labelled KL(i % 3 + 1), 6000 long for even i and 6100 for odd: KL1 has
    // 6000 at 0, 6, 12, 18 and 6100 at 3, 9, 15; KL2 6100 at 1, 7, 13, 19 and 6000 at 4, 10,
    // 16; KL3 6000 at 2, 8, 14 and 6100 at 5, 11, 17. More members than the rows look ahead.
    std::vector<Pick> twenty;
    const wchar_t* const labels[] = {L"KL1", L"KL2", L"KL3"};
    for (std::uint32_t i = 0; i < 20; ++i) twenty.push_back({labels[i % 3], {6000 + 100 * (i % 2)}});
    const Case cases[] = {
        {"an empty list", {}, "", ""},
        {"one member", {{L"KL1", {6000, 1600}}}, "0", "H0x1 B6000 B1600"},
        {"members sharing a label", {{L"KL1", {6000}}, {L"KL1", {6000}}, {L"KL1", {6100}}}, "0 1 2",
         "H0x2 B6000 H2x1 B6100"},
        {"a label repeated later",
         {{L"KL1", {6000}}, {L"KL2", {6000}}, {L"KL1", {6000}}, {L"KL1", {6100}}, {L"KL2", {6100}}}, "0 2 3 1 4",
         "H0x2 B6000 H3x1 B6100 H1x1 B6000 H4x1 B6100"},
        {"members without bars", {{L"KL2", {}}, {L"KL1", {6000}}, {L"KL3", {}}}, "1", "H1x1 B6000"},
        // The first member without its erased 1600 bar equals the second.
        {"erased bars and an erased member",
         {{L"KL1", {6000, 1600, 6100}, {1}}, {L"KL2", {6000}, {}, true}, {L"KL1", {6000, 6100}}}, "0 2",
         "H0x2 B6000 B6100"},
        {"twenty members over three labels", twenty, "0 3 6 9 12 15 18 1 4 7 10 13 16 19 2 5 8 11 14 17",
         "H0x4 B6000 H3x3 B6100 H1x4 B6100 H4x3 B6000 H2x3 B6000 H5x3 B6100"},
    };
    for (const Case& c : cases) {
        std::vector<std::uint64_t> ids;
        for (const Pick& pick : c.picks) {
            std::vector<ListBar> bars;
            for (std::uint32_t length : pick.lengths) bars.push_back(ListBar(0, L"C25", 4, length, L""));
            ids.push_back(AddMember(pick.label, bars));
            for (std::size_t place : pick.erasedBars) Bar(Member(ids.back())->bars[place])->SetErased();
            if (pick.erased) Member(ids.back())->SetErased();
        }
        const auto place = [&](std::uint64_t id) {
            return std::to_string(std::find(ids.begin(), ids.end(), id) - ids.begin());
        };
        const auto rowsOf = [&](const PrintRowSet& set) {
            std::string text;
            for (const PrintRow& row : set.rows) {
                if (!text.empty()) text += ' ';
                if (row.kind == PrintRowKind::MemberHeader)
                    text += "H" + place(row.member->Handle()) + "x" + std::to_string(row.pieceCount);
                else if (row.kind == PrintRowKind::Bar)
                    text += "B" + std::to_string(static_cast<ListBar*>(row.bar)->length);
                else
                    text += "?";
            }
            return text;
        };
        PrintRowSet set = Build(ids);
        std::string order;
        for (std::uint64_t id : set.sortedMemberIds) order += (order.empty() ? "" : " ") + place(id);
        EXPECT_EQ(order, c.order) << c.name;
        EXPECT_EQ(rowsOf(set), c.rows) << c.name;
        set.BuildRows(&Db());
        EXPECT_EQ(rowsOf(set), c.rows) << c.name << ", built again";
    }
}

TEST_F(PrintRowsTest, MembersInNaturalOrderColumnsFirst) {
    const std::uint64_t kl10 = AddMember(L"KL10", TwoBars());
    const std::uint64_t kl2 = AddMember(L"KL2", TwoBars());
    const std::uint64_t kz1 = AddMember(L"KZ1", TwoBars(), L"柱");
    const std::uint64_t empty = AddMember(L"KL3", {});
    PrintRowSet set = Build({kl10, kl2, kz1, empty});
    EXPECT_EQ(set.sortedMemberIds, (std::vector<std::uint64_t>{kz1, kl2, kl10}));
    ASSERT_EQ(set.groups.size(), 3u);
    EXPECT_EQ(set.groups[1].label, L"KL2");
    // The column family gets the unchecked layout sub-kind.
    bool layout = false;
    for (const auto& category : set.categories)
        for (const auto& sub : category.subKinds)
            if (category.name == L"柱" && sub.name == L"排布图") layout = !sub.checked;
    EXPECT_TRUE(layout);
}

TEST_F(PrintRowsTest, CategoryTextsSplitGroupsAndSubKindsFilter) {
    const std::uint64_t kz = AddMember(L"KZ1",
                                       {ListBar(0, L"C25", 4, 3000, L""), ListBar(0, L"C25", 4, 1200, L"插筋"),
                                        ListBar(0, L"A8", 20, 1600, L"")},
                                       L"柱:框架柱");
    PrintRowSet set = Build({kz});
    ASSERT_EQ(set.groups.size(), 3u); // "*", "插筋", "*" again: a change of text starts a group
    EXPECT_EQ(set.groups[0].categoryText, L"*");
    EXPECT_EQ(set.groups[1].categoryText, L"插筋");
    EXPECT_EQ(Count(set, PrintRowKind::MemberHeader), 3);

    for (auto& category : set.categories)
        for (auto& sub : category.subKinds)
            if (sub.name == L"插筋") sub.checked = false;
    set.BuildRows(&Db());
    EXPECT_EQ(set.groups.size(), 1u);
    EXPECT_EQ(Count(set, PrintRowKind::Bar), 2);

    set.categories[0].checked = false;
    set.BuildRows(&Db());
    EXPECT_TRUE(set.rows.empty());
}

TEST_F(PrintRowsTest, HaunchObjectsPrintAsASharedGroup) {
    const std::uint64_t a = AddMember(L"KL1", TwoBars());
    const std::uint64_t b = AddMember(L"KL2", TwoBars());
    for (std::uint64_t id : {a, b}) {
        std::vector<std::unique_ptr<ListBar>> loose;
        loose.push_back(std::make_unique<ListBar>(id, L"C16", 2, 900, L"&03C加腋筋"));
        Member(id)->SetLoose(std::move(loose));
    }
    PrintRowSet set = Build({a, b});
    ASSERT_EQ(set.groups.size(), 2u);
    // Two member groups (header + 2 bars each), then one shared group with both entries.
    ASSERT_EQ(set.rows.size(), 9u);
    EXPECT_EQ(set.rows[6].kind, PrintRowKind::MemberHeader);
    EXPECT_EQ(set.rows[6].pieceCount, 0);
    EXPECT_EQ(set.rows[7].kind, PrintRowKind::Bar);
    EXPECT_EQ(set.rows[7].barCount + set.rows[8].barCount, 4);
    EXPECT_EQ(set.rows[7].member->Handle() == a ? b : a, set.rows[8].member->Handle());
}

TEST_F(PrintRowsTest, StoredBarWithASharedTextIsReportedAndSkipped) {
    std::vector<ListBar> bars = TwoBars();
    bars.push_back(ListBar(0, L"C16", 2, 900, L"&03C加腋筋"));
    const std::uint64_t a = AddMember(L"KL1", bars);
    PrintRowSet set;
    set.memberIds = {a};
    ASSERT_NO_THROW(set.CollectMembers(&Db()));
    EXPECT_EQ(set.skippedBars, std::vector<std::uint64_t>{Member(a)->bars[2]});
    EXPECT_EQ(Count(set, PrintRowKind::Bar), 2);
}

TEST_F(PrintRowsTest, StoredRowsFollowTheirGroupAndTellMembersApart) {
    const std::uint64_t a = AddMember(L"KL1", TwoBars());
    const std::uint64_t b = AddMember(L"KL1", TwoBars());
    Db().RebarRows().AddRebarRow(a, L"*", sys::GradeDiameter::FromText(L"C20"), 3, nullptr);
    PrintRowSet set = Build({a, b});
    EXPECT_EQ(set.groups.size(), 2u); // the stored rows differ
    ASSERT_EQ(set.rows.size(), 7u);
    EXPECT_EQ(set.rows[3].kind, PrintRowKind::StoredRow);
    EXPECT_NE(set.rows[3].storedRow, nullptr);

    Db().RebarRows().AddRebarRow(b, L"*", sys::GradeDiameter::FromText(L"C20"), 3, nullptr);
    PrintRowSet same = Build({a, b});
    ASSERT_EQ(same.groups.size(), 1u);
    EXPECT_EQ(same.groups[0].pieceCount, 2);
}

TEST_F(PrintRowsTest, SlabsOfOneLabelSumTheirBars) {
    const std::uint64_t a = AddMember(L"B1", {ListBar(0, L"C10", 10, 4000, L"")}, L"板");
    const std::uint64_t b =
        AddMember(L"B1", {ListBar(0, L"C10", 12, 4000, L""), ListBar(0, L"C8", 5, 2000, L"")}, L"板");
    PrintRowSet set = Build({a, b});
    ASSERT_EQ(set.groups.size(), 1u);
    ASSERT_EQ(set.groups[0].bars.size(), 2u);
    EXPECT_EQ(set.groups[0].bars[0].total, 22);
    EXPECT_EQ(set.groups[0].bars[1].total, 5);
}

TEST_F(PrintRowsTest, StirrupOnlyListMergesEqualStirrupsOfAllMembers) {
    auto bars = [](int stirrups) {
        std::vector<ListBar> list = {ListBar(0, L"C25", 4, 6000, L""), ListBar(0, L"A8", stirrups, 1600, L""),
                                     ListBar(0, L"A10", 10, 1200, L""), ListBar(0, L"C8", 5, 900, L"")};
        list[0].kind = 0;
        return list;
    };
    const std::uint64_t a = AddMember(L"KL1", bars(30));
    const std::uint64_t b = AddMember(L"KL1", bars(30));
    const std::uint64_t c = AddMember(L"KL5", bars(20));
    PrintRowSet set = Build({a, b, c}, true);
    ASSERT_EQ(set.rows.size(), 3u); // A8, A10 and C8 each merged; the kind-0 bar left out
    for (const PrintRow& row : set.rows) {
        EXPECT_EQ(row.kind, PrintRowKind::MergedStirrup);
        EXPECT_EQ(row.pieceCount, 1);
        EXPECT_EQ(row.height, 0);
    }
    // Grade A before grade C though the C8 is shortest; A8 before A10; 30 × 2 pieces + 20.
    EXPECT_EQ(set.rows[0].barCount, 80);
    EXPECT_EQ(set.rows[1].barCount, 30);
    EXPECT_EQ(set.rows[2].barCount, 15);
}

TEST_F(PrintRowsTest, NothingPickedNoDocument) {
    PrintRowSet set = Build({});
    EXPECT_TRUE(set.categories.empty());
    EXPECT_TRUE(set.rows.empty());
    PrintRowSet orphan;
    orphan.memberIds = {1};
    EXPECT_THROW(orphan.CollectMembers(nullptr), const char*);
}

} // namespace
