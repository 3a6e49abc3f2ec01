// The rebar list's title from the building, the checked categories and the partition.
#include <gtest/gtest.h>

#include "host/print/print_list_title.h"
#include "tolvek/sys/partition/partition_task.h"

namespace {

using host::print::PrintCategory;
using host::print::PrintSubKind;
using host::print::RebarListTitle;

// Builds one category for the title cases; leaving out the kinds gives a category without
// sub-kinds, whose title part is its bare name.
PrintCategory Category(const wchar_t* name, bool checked, std::vector<PrintSubKind> kinds = {}) {
    PrintCategory c;
    c.name = name;
    c.checked = checked;
    c.subKinds = std::move(kinds);
    return c;
}

TEST(RebarListTitle, BuildingCategoriesAndPartition) {
    const std::vector<PrintCategory> beamsAndColumns = {Category(L"梁", true), Category(L"板", false),
                                                        Category(L"柱", true)};
    // The unchecked 板 is left out, and the two checked names are joined by 、 in list order behind
    // the building name.
    EXPECT_EQ(RebarListTitle(L"1#楼", beamsAndColumns, nullptr), L"1#楼梁、柱料表");
    EXPECT_EQ(RebarListTitle(L"", {}, nullptr), L"料表");
    EXPECT_EQ(RebarListTitle(L"A", {Category(L"板", false), Category(L"墙", true)}, nullptr), L"A墙料表");

    // The sub-kind appears in parentheses only when exactly one of the two is checked; both or
    // neither give the plain 柱.
    struct Case {
        bool upper, dowel;
        const wchar_t* title;
    } cases[] = {{true, false, L"柱(上接)料表"}, {false, true, L"柱(插筋)料表"}, {true, true, L"柱料表"},
                 {false, false, L"柱料表"}};
    for (const Case& c : cases) {
        const std::vector<PrintCategory> columns = {
            Category(L"柱", true, {PrintSubKind{L"上接", c.upper}, PrintSubKind{L"插筋", c.dowel}})};
        EXPECT_EQ(RebarListTitle(L"", columns, nullptr), c.title) << c.upper << c.dowel;
    }

    sys::PartitionTask partitions;
    const std::vector<sys::Point2d> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    partitions.AddPath(square, L"东区");
    // A partition without a name is titled by its number, so selecting 2 gives 2分区.
    partitions.AddPath(square, nullptr);
    EXPECT_EQ(RebarListTitle(L"", {}, &partitions), L"料表"); // none current
    // Selection counts from 1 in the order the paths were added, so 1 is 东区.
    partitions.SetSelected(1);
    EXPECT_EQ(RebarListTitle(L"", {}, &partitions), L"料表(东区)");
    partitions.SetSelected(2);
    EXPECT_EQ(RebarListTitle(L"", {}, &partitions), L"料表(2分区)");
}

} // namespace
