// The orders of column details and the column library's arrangements of them: the natural
// name order, the elevation order, the groups by name and by elevation with their headers,
// and the removal of the details marked as duplicates.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/detail/data_base_da_yang.h"
#include "plugins/pellimor/detail/data_list_ex.h"
#include "plugins/pellimor/templates/column_detail_groups.h"
#include "plugins/pellimor/templates/column_detail_order.h"
#include "plugins/pellimor/templates/zhu_da_yang.h"

namespace pellimor {
namespace {

// The default range is the same for every detail, so tests that pass just a name compare by name
// alone.
std::unique_ptr<DataBase_DaYang> Detail(const std::wstring& name, std::int32_t bottom = 0,
                                        std::int32_t top = 3000) {
    auto drawing = std::make_unique<ZhuDaYang>();
    drawing->name = name;
    drawing->bottomElevation = bottom;
    drawing->topElevation = top;
    return std::make_unique<DataBase_DaYang>(std::move(drawing));
}

std::vector<std::wstring> Names(const std::vector<DataBase_DaYang*>& entries) {
    std::vector<std::wstring> out;
    for (const DataBase_DaYang* e : entries)
        out.push_back(e->drawing->name);
    return out;
}

// The cast to a reference throws std::bad_cast for a drawing of another class, so a wrong entry
// fails the test instead of being misread.
const ZhuDaYang& Column(const DataBase_DaYang* entry) {
    return dynamic_cast<const ZhuDaYang&>(*entry->drawing);
}

TEST(ColumnDetailOrder, NamesGoByPrefixThenNumberThenTail) {
    // Owns the entries while the other vector holds plain pointers to them. Growth moves the
    // unique_ptrs but not the entries, so those pointers stay valid.
    std::vector<std::unique_ptr<DataBase_DaYang>> held;
    std::vector<DataBase_DaYang*> entries;
    for (const wchar_t* name :
         {L"KZ10", L"KZ2", L"GBZ1", L"KZ1a", L"KZ1", L"KZ1-10", L"KZ1-2", L"KZ", L"KZ02x"}) {
        held.push_back(Detail(name));
        entries.push_back(held.back().get());
    }
    SortDetailsByName(entries);
    // A plain string comparison would put KZ10 before KZ2, KZ1-10 before KZ1-2, and KZ1-2 before
    // KZ1a, since "-" is 0x2D and "a" is 0x61. No two of these names compare equal, so the
    // expected order is the only one possible.
    EXPECT_EQ(Names(entries), (std::vector<std::wstring>{L"GBZ1", L"KZ", L"KZ1", L"KZ1a", L"KZ1-2", L"KZ1-10",
                                                         L"KZ2", L"KZ02x", L"KZ10"}));
    // Equal names: the lower range first; KZ01 and KZ1 with equal tails and ranges are equal.
    const auto low = Detail(L"KZ1", ZhuDaYang::kFoundation, 3600), high = Detail(L"KZ1", 3600, 7200);
    EXPECT_TRUE(CompareDetailNames(low.get(), high.get()));
    EXPECT_FALSE(CompareDetailNames(high.get(), low.get()));
    const auto padded = Detail(L"KZ01");
    const auto plain = Detail(L"KZ1");
    // False both ways is how a less-than order says that two entries are equal.
    EXPECT_FALSE(CompareDetailNames(padded.get(), plain.get()));
    EXPECT_FALSE(CompareDetailNames(plain.get(), padded.get()));
    // A number longer than any integer still compares by its value.
    const auto huge = Detail(L"KZ123456789012345678901234567890"), small = Detail(L"KZ99");
    // The number has 30 digits, while a 64-bit integer ends at 19 or 20.
    EXPECT_TRUE(CompareDetailNames(small.get(), huge.get()));
    // Equal tail numbers (both 0): the tails' first code units decide, an empty tail as 0, so
    // the plain name comes before its marked forms.
    const auto marked = Detail(L"KZ1(a)");
    // The empty tail counts as 0 and "(" is 0x28, so KZ1 comes first.
    EXPECT_TRUE(CompareDetailNames(plain.get(), marked.get()));
    EXPECT_FALSE(CompareDetailNames(marked.get(), plain.get()));
}

TEST(ColumnDetailOrder, ElevationsGoByBottomThenTopTheEndValuesOutside) {
    const auto foundation = Detail(L"A", ZhuDaYang::kFoundation, 0);
    const auto low = Detail(L"A", 0, 3000), lowTaller = Detail(L"A", 0, 6000),
               top = Detail(L"A", 3000, ZhuDaYang::kTop);
    EXPECT_TRUE(CompareDetailElevations(foundation.get(), low.get()));
    // Both bottoms are 0, so the tops 3000 and 6000 decide.
    EXPECT_TRUE(CompareDetailElevations(low.get(), lowTaller.get()));
    // Bottom 0 against 3000 settles this pair before the tops matter.
    EXPECT_TRUE(CompareDetailElevations(lowTaller.get(), top.get()));
    EXPECT_FALSE(CompareDetailElevations(low.get(), low.get()));
}

// Each test gets a newly filled list, so removals in one test do not reach another.
class ColumnDetailGroups : public ::testing::Test {
protected:
    // The stored order matches neither the name order nor the elevation order, and the higher KZ2
    // is added before the lower one. A function that merely copied the list would fail.
    void SetUp() override {
        list.Add(Detail(L"KZ10"));
        list.Add(Detail(L"KZ2", 3600, 7200));
        list.Add(Detail(L"GBZ1"));
        list.Add(Detail(L"KZ2", 0, 3600));
    }
    DataListEx list;
};

TEST_F(ColumnDetailGroups, ByOrderIsOneFlatListInNameOrderAndTheStoredOrderStays) {
    const std::vector<DetailGroup> groups = DetailsByOrder(list);
    // ASSERT ends the test here, since the lines below index the group.
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_TRUE(groups[0].header.empty());
    // The two KZ2 look alike in this list, so the next check tells them apart by their bottoms.
    EXPECT_EQ(Names(groups[0].entries), (std::vector<std::wstring>{L"GBZ1", L"KZ2", L"KZ2", L"KZ10"}));
    EXPECT_EQ(Column(groups[0].entries[1]).bottomElevation, 0) << "the lower range first";
    EXPECT_EQ(list.At(0)->drawing->name, L"KZ10");
    // An empty library gives no group at all, not one group without entries.
    EXPECT_TRUE(DetailsByOrder(DataListEx()).empty());
}

TEST_F(ColumnDetailGroups, ByNameOneGroupPerNameEachByElevation) {
    const std::vector<DetailGroup> groups = DetailGroupsByName(list);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].header, L"GBZ1 共1个");
    EXPECT_EQ(groups[1].header, L"KZ2 共2个");
    EXPECT_EQ(groups[2].header, L"KZ10 共1个");
    ASSERT_EQ(groups[1].entries.size(), 2u);
    EXPECT_EQ(Column(groups[1].entries[0]).bottomElevation, 0);
    EXPECT_EQ(Column(groups[1].entries[1]).bottomElevation, 3600);
}

TEST_F(ColumnDetailGroups, ByElevationOneGroupPerRangeWithAPlainTildeEachByName) {
    // Uses its own list because the fixture's ranges nearly all differ. Here four details share
    // one range and are added out of name order.
    DataListEx four;
    for (const wchar_t* name : {L"KZ3", L"KZ1", L"GBZ2", L"KZ2"})
        four.Add(Detail(name, ZhuDaYang::kFoundation, 3600));
    four.Add(Detail(L"KZ9", 3600, 7200));
    const std::vector<DetailGroup> groups = DetailGroupsByElevation(four);
    ASSERT_EQ(groups.size(), 2u);
    // The header's tilde is the ASCII one, and 3600 mm reads 3.600. The foundation value appears
    // as its word.
    EXPECT_EQ(groups[0].header, L"基础~3.600 共4个");
    EXPECT_EQ(Names(groups[0].entries), (std::vector<std::wstring>{L"GBZ2", L"KZ1", L"KZ2", L"KZ3"}));
    EXPECT_EQ(groups[1].header, L"3.600~7.200 共1个");
    EXPECT_EQ(DetailListText(Column(groups[0].entries[0])), L"GBZ2 基础～3.600")
        << "items keep the full-width tilde";
}

TEST_F(ColumnDetailGroups, RemovingDuplicatesTakesExactlyTheMarkedOnes) {
    // The mark is tried at the end and at the front of a name, and the shorter "(重)" must not
    // count as one.
    list.Add(Detail(L"KZ2(重复)"));
    list.Add(Detail(L"(重复)KZ7"));
    list.Add(Detail(L"KZ8(重)"));
    EXPECT_EQ(RemoveDuplicateDetails(list), 2);
    std::vector<std::wstring> left;
    for (int i = 0; i < list.Count(); ++i)
        left.push_back(list.At(i)->drawing->name);
    // Seven details less two leave five, still in the order they were added. Both KZ2 stay,
    // because a repeated name without the mark is no reason for removal.
    EXPECT_EQ(left, (std::vector<std::wstring>{L"KZ10", L"KZ2", L"GBZ1", L"KZ2", L"KZ8(重)"}));
}

} // namespace
} // namespace pellimor
