// 拾取配筋表: drawn table texts into rows of the floor's rebar table, and one row's parsing.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/gravik/commands/rebar_table_pick.h"
#include "plugins/gravik/common/tests/slab_host.h"
#include "plugins/gravik/placement/direction_notations.h"
#include "plugins/gravik/settings/slab_floor_settings.h"
#include "tolvek/sys/cad/cad_text.h"

namespace gravik {
namespace {

using testing::SlabHost;

std::wstring G(const wchar_t* notation) { return NotationBoxText(notation); }

TEST(RebarTableRow, EachTextFindsItsPart) {
    struct Case {
        std::vector<std::wstring> texts;
        std::wstring label, value;
    };
    const Case cases[] = {
        {{L"B1", L"C8@200"}, L"B1", G(L"C8@200")},
        {{L"B2", L"C8@200", L"C10@150", L"1500", L"1200"}, L"B2",
         G(L"C8@200") + L"," + G(L"C10@150") + L",1500,1200"},
        {{L"B3", L"150", L"C8@200"}, L"150", G(L"C8@200")},   // a later small number is the label
        {{L"150", L"B3", L"C8@200"}, L"B3", G(L"C8@200")},
        {{L"B4", L"C8@200,C10@200"}, L"B4", G(L"C8@200") + L"," + G(L"C10@200")},
        {{L"B5", L"1500"}, L"B5", L""},                      // no notation: an empty value
        {{L"C8@200", L"1500"}, L"", L""},
        {{L"B6", L"C8@200", L"C8@200", L"900", L"1000", L"1100"}, L"B6", G(L"C8@200") + L",900,1100"},
    };
    for (const Case& c : cases) {
        std::wstring label, value;
        ParseTableRow(c.texts, label, value);
        EXPECT_EQ(label, c.label) << c.texts[0];
        EXPECT_EQ(value, c.value) << c.texts[0];
    }
}

std::unique_ptr<sys::CadEntity> Text(const wchar_t* text, double x, double y) {
    return std::make_unique<sys::CadText>(text, -1, sys::Point2d(x, y), 300, 0, 1, 0);
}

TEST(RebarTablePick, TextsAreGroupedIntoRowsByTheirHeight) {
    SlabHost host;
    ModuleSlabFloorSettings().clear();
    std::vector<std::unique_ptr<sys::CadEntity>> drawn;
    // Five texts on two lines 500 apart (more than one text height), picked out of order.
    drawn.push_back(Text(L"1800", 3000, 0));
    drawn.push_back(Text(L"LB1", 0, 500));
    drawn.push_back(Text(L"C10@150", 1000, 0));
    drawn.push_back(Text(L"C8@200", 1000, 520));
    drawn.push_back(Text(L"LB2", 0, 10));
    host.editor.drawingPicks.push_back(std::move(drawn));
    PickRebarTable();
    const auto& rows = ModuleSlabFloorSettings()[SlabHost::kFloor].BottomBars.rows;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].first, L"LB1");
    EXPECT_EQ(rows[0].second, G(L"C8@200"));
    EXPECT_EQ(rows[1].first, L"LB2");
    EXPECT_EQ(rows[1].second, G(L"C10@150") + L",1800");
    EXPECT_EQ(host.editor.prompts.back(), L"选取配筋数据");

    // Fewer than five texts are one row, whatever lines they stand on.
    std::vector<std::unique_ptr<sys::CadEntity>> four;
    four.push_back(Text(L"LB3", 0, 2000));
    four.push_back(Text(L"C12@100", 1000, 0));
    host.editor.drawingPicks.push_back(std::move(four));
    PickRebarTable();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].first, L"LB3");
    EXPECT_EQ(rows[2].second, G(L"C12@100"));
    PickRebarTable(); // cancelled
    EXPECT_EQ(rows.size(), 3u);
    ModuleSlabFloorSettings().clear();
}

TEST(RebarTablePick, ALabelLosesEveryWhiteSpaceAroundIt) {
    SlabHost host;
    ModuleSlabFloorSettings().clear();
    // Vertical tabs and form feeds as well as blanks, tabs and line ends.
    for (const wchar_t* label : {L" LB7\v", L"\fLB7\t", L"\r\nLB7 \v\f"}) {
        std::vector<std::unique_ptr<sys::CadEntity>> row;
        row.push_back(Text(label, 0, 0));
        row.push_back(Text(L"C8@200", 1000, 0));
        host.editor.drawingPicks.push_back(std::move(row));
        PickRebarTable();
    }
    const auto& rows = ModuleSlabFloorSettings()[SlabHost::kFloor].BottomBars.rows;
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& row : rows) EXPECT_EQ(row.first, L"LB7");
    ModuleSlabFloorSettings().clear();
}

} // namespace
} // namespace gravik
