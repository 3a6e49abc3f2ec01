// The node library's rules apart from its window: the built-in templates, sorting a
// building's list, the view mode of a drawing and the names a user template may take.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/detail/data_list_ex.h"
#include "plugins/pellimor/detail/gu_jin_base.h"
#include "plugins/pellimor/node/node_library.h"
#include "plugins/pellimor/node/zao_xing_da_yang.h"

namespace pellimor {
namespace {

// Covers the library rules that need no window: what the built-in templates contain, how a list is
// sorted, and which template names are accepted. The template test walks the drawings in their
// fixed order against a table, so a reordered library fails it too. The sorting and naming tests
// build their own input and share no state.
TEST(NodeLibrary, TheTemplatesOpenInTheirModesWithTheirPathOffsets) {
    const auto templates = BuildNodeTemplates();
    ASSERT_EQ(templates.size(), 3u);
    struct Want {
        const wchar_t* name;
        int mode, offset, vertices, bars;
    };
    // The rectangle has no stirrups and opens in mode 3; the corbels open in mode 4 with one bar
    // for each side that projects.
    const Want wants[] = {{L"矩形", 3, 20, 4, 0}, {L"单侧牛腿", 4, 40, 8, 1}, {L"双侧牛腿", 4, 40, 12, 2}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const ZaoXingDaYang& t = *templates[i];
        EXPECT_EQ(t.name, wants[i].name);
        EXPECT_EQ(NodeViewModeFor(t), wants[i].mode);
        EXPECT_EQ(t.pathOffset, wants[i].offset);
        ASSERT_NE(t.FirstOutline(), nullptr);
        EXPECT_EQ(t.FirstOutline()->VertexCount(), wants[i].vertices);
        EXPECT_FALSE(t.FirstOutline()->Edges().empty()) << "edges offset by the path offset";
        ASSERT_EQ(t.stirrups.size(), static_cast<std::size_t>(wants[i].bars));
        for (const auto& bar : t.stirrups) {
            EXPECT_EQ(bar->Kind(), 1) << "drawn as its own path";
            EXPECT_EQ(bar->StartHook(), 0);
            // The corbels are in bar-count mode, where this field holds a number of copies, not a
            // distance.
            EXPECT_EQ(bar->GetSpec().Spacing(), 2);
        }
    }
    EXPECT_EQ(templates[1]->stirrups[0]->GetSpec().diameterByte, 18);
}

TEST(NodeLibrary, SortingByElevationOrdersTheNumbersAndKeepsTheEntries) {
    DataListEx list;
    // Comparing character by character would give 10_A, 1_A, 2_A, so the expected order 1, 2, 10
    // shows that the leading numbers are compared by value.
    for (const wchar_t* name : {L"10_A", L"2_A", L"1_A"}) {
        ZaoXingDaYang d;
        d.name = name;
        AddNodeDrawingCopy(list, d);
    }
    // Taken before the sort, so that the same address at index 2 afterwards proves the entry
    // itself was moved.
    const DataBase_DaYang* ten = list.At(0);
    SortNodeLibrary(list, NodeSortMode::kByElevation);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.At(0)->drawing->name, L"1_A");
    EXPECT_EQ(list.At(1)->drawing->name, L"2_A");
    EXPECT_EQ(list.At(2)->drawing->name, L"10_A");
    EXPECT_EQ(list.At(2), ten) << "the entries move, not copies";
    SortNodeLibrary(list, NodeSortMode::kByName);
    // Sorting by name also keeps 10 behind 2.
    EXPECT_EQ(list.At(2)->drawing->name, L"10_A");
    DataListEx empty;
    SortNodeLibrary(empty, NodeSortMode::kByName);
    EXPECT_EQ(empty.Count(), 0);
}

TEST(NodeLibrary, ATemplateNameMustStayInTheFolder) {
    EXPECT_TRUE(IsValidNodeTemplateName(L"牛腿1"));
    // Rejected are the empty name, either kind of slash, and the bare parent folder, which
    // contains no slash at all.
    for (const wchar_t* bad : {L"", L"..\\x", L"a/b", L".."}) EXPECT_FALSE(IsValidNodeTemplateName(bad)) << bad;
}

} // namespace
} // namespace pellimor
