// The rows of the printed rebar list over stub members stored in a real database: groups of
// identical members, the print order, shared (haunch) groups, stored bars with a shared
// text, the stirrup-only list and the filter.
#include <gtest/gtest.h>

#include <memory>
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
