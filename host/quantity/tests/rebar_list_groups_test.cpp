// The shared bar groups: which categories name a group, how groups and their items are
// ordered, and how like bars merge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/quantity/rebar_list_groups.h"
#include "host/quantity/tests/list_fixture.h"
#include "tolvek/sys/partition/partition_obj.h"

namespace {

using listtest::ListBar;

// A partition the list is made for; the bars below look it up by its number.
class Listed final : public sys::PartitionObj {
public:
    // The number is the whole identity of this partition: edge and point lookups return it too,
    // whatever geometry they are asked about.
    explicit Listed(std::int32_t number) : number_(number) {}
    std::int32_t Selected() const override { return number_; }
    std::int32_t IndexOfEdge(const sys::PolyVertex*, const sys::Point2d*) const override { return number_; }
    std::int32_t IndexOfPoint(const sys::Point2d*) const override { return number_; }

private:
    std::int32_t number_;
};

// A bar of which partition 2 holds 2 bars of 1200 (the whole bar: its count and length).
class PartlyListedBar final : public ListBar {
public:
    using ListBar::ListBar;
    // Without a partition the bar answers as a whole. Otherwise the multiplier is set to 1, so the
    // 2 bars in partition 2 are not multiplied again, and a partition of any other number holds
    // none.
    int GetCountIn(std::uint16_t* m, const sys::PartitionObj* partition) const override {
        if (!partition) return GetCount(m, 0);
        if (m) *m = 1;
        return partition->Selected() == 2 ? 2 : 0;
    }
    // With a partition given, the shape is a single straight piece of 1200 whatever the
    // partition's number, so bars of different full length measure alike there. In that branch a
    // null visitor is passed over.
    void DescribeShapeIn(Perform* visitor, int width, int height, const sys::PartitionObj* partition) const override {
        if (!partition)
            DescribeShape(visitor, width, height);
        else if (visitor)
            visitor->StraightBar(1200, 0, 0, 0);
    }
};

class RebarListGroupsTest : public listtest::ListFixture {};

TEST_F(RebarListGroupsTest, OnlyAmpersandTwoDigitsAndALetterNameAGroup) {
    struct Case {
        const wchar_t* category;
        bool group;
    };
    // The ampersand, both digits and the letter must stand in their places, and the letter must be
    // a Latin one of either case: "&01马" is refused. Whatever follows the letter becomes the
    // group's name.
    const Case cases[] = {
        {L"&01A", true},  {L"&08A马凳", true}, {L"&24B", true},   {L"&03c", true},
        {L"&0xA", false}, {L"&x1A", false},    {L"&01", false},   {L"&011", false},
        {L"01A", false},  {L"", false},        {L"&01马", false},
    };
    ListBar bar(0, L"C12", 1, 1000, L"");
    for (const Case& c : cases) {
        // A new list for each case, so the group count after it is 0 or 1 by that category alone.
        RebarListGroups groups;
        // The message prints the category's length, since a wide string cannot be written to the
        // narrow test output as text.
        EXPECT_EQ(groups.AddBar(c.category, L"KL1", &bar, 0, false), c.group)
            << std::wstring(c.category).size();
        EXPECT_EQ(groups.Groups().size(), c.group ? 1u : 0u);
    }
    RebarListGroups groups;
    EXPECT_FALSE(groups.AddBar(nullptr, L"KL1", &bar, 0, false));
    ASSERT_TRUE(groups.AddBar(L"&07C马凳", L"KL1", &bar, 0, false));
    // "&07C马凳" splits into number 7, with the leading zero dropped, letter C and name 马凳.
    EXPECT_EQ(groups.Groups()[0].number, 7);
    EXPECT_EQ(groups.Groups()[0].letter, 'C');
    EXPECT_EQ(groups.Groups()[0].name, L"马凳");
}

TEST_F(RebarListGroupsTest, GroupsSortByLetterThenNumberThenNaturalName) {
    ListBar bar(0, L"C12", 1, 1000, L"");
    RebarListGroups groups;
    // Six categories make five groups, because "&02A板2" comes twice. They are added out of order
    // so that Sort has real work to do.
    for (const wchar_t* category : {L"&10A", L"&02B", L"&02A板10", L"&02A板2", L"&01a", L"&02A板2"})
        ASSERT_TRUE(groups.AddBar(category, L"KL1", &bar, 0, false));
    // The same letter, number and name is one group.
    ASSERT_EQ(groups.Groups().size(), 5u);
    groups.Sort(&Db());
    std::vector<std::wstring> order;
    for (const RebarListGroup& g : groups.Groups())
        order.push_back(std::wstring(1, static_cast<wchar_t>(g.letter)) + std::to_wstring(g.number) + g.name);
    // Letters compare by character code, so the small a comes after B. Within A the number 2 comes
    // before 10, and within A2 the name 板2 comes before 板10, where a plain text comparison would
    // put 板10 first.
    EXPECT_EQ(order, (std::vector<std::wstring>{L"A2板2", L"A2板10", L"A10", L"B2", L"a1"}));
}

TEST_F(RebarListGroupsTest, ItemsFollowTheirGroupLetter) {
    // The members are created in neither label order nor reverse order, so sorting by handle would
    // not give the expected result by chance.
    const std::uint64_t kl2 = AddMember(L"KL2", {});
    const std::uint64_t kl10 = AddMember(L"KL10", {});
    const std::uint64_t kl1 = AddMember(L"KL1", {});
    ListBar shortA(kl2, L"C12", 1, 1000, L""), longA(kl2, L"C12", 1, 6000, L""),
        midA(kl2, L"C12", 1, 3000, L"");
    ListBar b10(kl10, L"C12", 1, 9000, L""), b2(kl2, L"C12", 1, 100, L""), b1(kl1, L"C12", 1, 5000, L"");
    ListBar c1(kl1, L"C16", 1, 1000, L""), c2(kl1, L"B20", 1, 1000, L""), c3(kl1, L"C16", 1, 4000, L"");
    ListBar c4(kl1, L"A8", 1, 1000, L"");
    // The kind outranks the specification: A8 would otherwise come first in the group, but kind 2
    // puts this bar last.
    c4.kind = 2;
    RebarListGroups groups;
    // The label passed with these bars is empty, so the order expected in group B can only come
    // from the members' labels in the database given to Sort.
    for (ListBar* bar : {&shortA, &longA, &midA})
        groups.AddBar(L"&01A", L"", bar, 0, false);
    for (ListBar* bar : {&b10, &b2, &b1})
        groups.AddBar(L"&01B", L"", bar, 0, false);
    for (ListBar* bar : {&c4, &c1, &c2, &c3})
        groups.AddBar(L"&01C", L"", bar, 0, false);
    groups.Sort(&Db());
    ASSERT_EQ(groups.Groups().size(), 3u);
    // Gives a group's bars in their current order. The cast back is valid because the test added
    // nothing but ListBar objects.
    auto bars = [&](int g) {
        std::vector<ListBar*> out;
        for (const RebarListItem& item : groups.Groups()[static_cast<std::size_t>(g)].items)
            out.push_back(static_cast<ListBar*>(item.bar));
        return out;
    };
    // Letter A orders by length alone, longest first: 6000, 3000, 1000.
    EXPECT_EQ(bars(0), (std::vector<ListBar*>{&longA, &midA, &shortA}));
    EXPECT_EQ(groups.Groups()[0].items[0].cutLength, 6000u);
    // 'B': by the members' labels in natural order; no length is measured.
    EXPECT_EQ(bars(1), (std::vector<ListBar*>{&b1, &b2, &b10}));
    EXPECT_EQ(groups.Groups()[1].items[0].cutLength, 0u);
    // 'C': kind, then specification (grade, diameter), then the longest first.
    EXPECT_EQ(bars(2), (std::vector<ListBar*>{&c2, &c3, &c1, &c4}));
}

TEST_F(RebarListGroupsTest, MergingAddsLikeBarsOfOneMember) {
    // The last argument is the multiplier: 3 bars standing for 2 members count as 6. The second
    // bar has the same specification and length and so merges with the first; the third differs in
    // length.
    ListBar first(0, L"C12", 3, 2000, L"", 2), like(0, L"C12", 4, 2000, L"", 1),
        other(0, L"C12", 4, 2500, L"");
    ListBar elsewhere(0, L"C12", 5, 2000, L"");
    RebarListGroups groups;
    groups.AddBar(L"&02A", L"KL1", &first, 0, true);
    groups.AddBar(L"&02A", L"KL1", &like, 0, true);
    groups.AddBar(L"&02A", L"KL1", &other, 0, true);
    groups.AddBar(L"&02A", L"KL2", &elsewhere, 0, true);
    const auto& items = groups.Groups()[0].items;
    ASSERT_EQ(items.size(), 3u);
    // 6 from the first bar and 4 from the like one make 10. The merged item keeps the first bar's
    // place, so the bar of 2500 comes next.
    EXPECT_EQ(items[0].count, 3 * 2 + 4);
    EXPECT_EQ(items[1].bar, &other);
    // The same specification and length under another member label stays an item of its own.
    EXPECT_EQ(items[2].memberLabel, L"KL2");
    // Without merging every bar is an item of its own.
    RebarListGroups plain;
    plain.AddBar(L"&02A", L"KL1", &first, 0, false);
    plain.AddBar(L"&02A", L"KL1", &like, 0, false);
    EXPECT_EQ(plain.Groups()[0].items.size(), 2u);
    EXPECT_EQ(plain.Groups()[0].items[0].count, 6);
}

TEST_F(RebarListGroupsTest, AListOfOnePartitionCountsMeasuresAndMergesTheBarsThere) {
    // The full lengths, 3000 and 2500, differ on purpose: the bars can merge only if the list
    // measures them inside the partition.
    PartlyListedBar first(0, L"C12", 5, 3000, L""), like(0, L"C12", 5, 2500, L"");
    const Listed second(2);
    RebarListGroups groups;
    ASSERT_TRUE(groups.AddBar(L"&02A", L"KL1", &first, &second, true));
    ASSERT_TRUE(groups.AddBar(L"&02A", L"KL1", &like, &second, true));
    // Within the partition both bars are 2 bars of 1200: one item of 4.
    const auto& items = groups.Groups()[0].items;
    // Each bar gives 2 pieces of 1200 there, so the single item holds 2 + 2 = 4.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].count, 4);
    EXPECT_EQ(items[0].cutLength, 1200u);

    // The list of the whole floor: the bars as they are, of different lengths.
    RebarListGroups whole;
    // A null partition makes both bars answer with their full count and length, so they no longer
    // match.
    whole.AddBar(L"&02A", L"KL1", &first, nullptr, true);
    whole.AddBar(L"&02A", L"KL1", &like, nullptr, true);
    ASSERT_EQ(whole.Groups()[0].items.size(), 2u);
    EXPECT_EQ(whole.Groups()[0].items[0].count, 5);
    EXPECT_EQ(whole.Groups()[0].items[0].cutLength, 3000u);
}

} // namespace
