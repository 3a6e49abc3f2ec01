// A placed node's formwork and concrete as the host's formwork collector measures them from
// the faces the node's sweep hands over: the library's "矩形" (200 wide, 100 high, lying to
// the right of the path) along a straight path and round a mitred corner.
//
// Straight, (0, 0) → (3000, 0): bottom and top 3.0 × 0.2, both sides 3.0 × 0.1, the two end
// caps 0.2 × 0.1: 1.2 + 0.6 + 0.04 = 1.84 m²; concrete 3.0 × 0.2 × 0.1 = 0.06 m³.
//
// L-shaped, (0, 0) → (3000, 0) → (3000, 3000): the band's outer corner is (3200, −200), so
// each piece is a trapezoid of 200 × (3000 + 3200) / 2 = 0.62 m² in plan; bottom and top
// 4 × 0.62, the outer side 2 × 3.2 × 0.1, the inner side 2 × 3.0 × 0.1, the caps 0.04:
// 2.48 + 0.64 + 0.6 + 0.04 = 3.76 m²; concrete 1.24 × 0.1 = 0.124 m³. No cap at the mitre.
//
// The scenario road's node, (0, 0) → (3000, 0) → (3000, 3000) → (0, 3000): the middle piece's
// outer side runs from (3200, −200) to (3200, 3200), 3.4 long, and its plan 0.64 m²: bottom
// and top 2 × (0.62 + 0.64 + 0.62), the sides 0.1 × (9.8 + 9.0), the caps 0.04: 5.68 m²;
// concrete 0.188 m³.
//
// A side whose outline vertex carries the mark 1 reaches the collector as no formwork: the
// top of the straight node so marked leaves 1.84 − 0.6 = 1.24 m².
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "plugins/pellimor/node/node_library.h"
#include "plugins/pellimor/node/zao_xing_da_yang.h"
#include "tolvek/sys/formwork/mold_collector.h"
#include "tolvek/sys/formwork/mold_result_row.h"
#include "tolvek/ui/text/text_string.h"

namespace pellimor {
namespace {

double SquareMetres(const sys::MoldAreaItem& item) {
    return item.first > 0 ? item.first * 1e-6 * item.second : item.second * 1e-3;
}

struct Measured {
    int rows = 0;
    double area = 0;
    double volume = 0;
    std::wstring label;
    std::wstring areaFormula;
};

class NodeFormwork : public ::testing::Test {
protected:
    NodeFormwork() : project(L"/tmp") {
        floor.storeyHeight = 3000;
        project.document.database.Store(kFloor, &floor);
        project.document.database.buildings[0]->floors = {kFloor};
    }
    std::unique_ptr<CZaoXingGouJian> Rectangle(std::vector<sys::PolyVertex> path) {
        for (const auto& drawing : BuildNodeTemplates())
            if (drawing->name == L"矩形") {
                auto node = CZaoXingGouJian::FromDetail(*drawing);
                node->SetBlockHandle(kFloor);
                node->fields.path = std::move(path);
                return node;
            }
        return nullptr;
    }
    static Measured Measure(CZaoXingGouJian& node) {
        sys::MoldCollector collector(0);
        collector.AddEntity(&node);
        std::vector<sys::MoldResultRow> rows;
        collector.Compute(nullptr, rows);
        Measured out;
        out.rows = static_cast<int>(rows.size());
        for (const sys::MoldResultRow& row : rows) {
            for (const sys::MoldAreaItem& item : row.areaItems) out.area += SquareMetres(item);
            for (const sys::MoldAreaItem& item : row.contactItems) out.area -= SquareMetres(item);
            for (double v : row.volumes) out.volume += v;
            ui::String formula;
            sys::MoldResultRow::AreaFormula(row, formula);
            out.areaFormula += formula;
        }
        if (!collector.Members().empty()) out.label = collector.Members().front()->label;
        return out;
    }
    static constexpr std::uint64_t kFloor = 0x312;
    testing::OpenProject project;
    testing::ProjectFloor floor;
};

TEST_F(NodeFormwork, TheRectangleIsMeasuredAlongAStraightPathAndRoundAMitredCorner) {
    struct Case {
        const char* what;
        std::vector<sys::PolyVertex> path;
        bool topMarked;
        double area, volume;
        const wchar_t* formula;
    };
    const Case cases[] = {
        {"straight", {sys::PolyVertex(0, 0), sys::PolyVertex(3000, 0)}, false, 1.84, 0.06,
         L"0.2*(3.0+3.0)+0.1*(0.2+0.2+3.0+3.0)"},
        {"L-shaped", {sys::PolyVertex(0, 0), sys::PolyVertex(3000, 0), sys::PolyVertex(3000, 3000)}, false, 3.76,
         0.124, L"0.1*(0.2+0.2+3.0+3.0+3.2+3.2)+0.62+0.62+0.62+0.62"},
        {"the road's three pieces, 1/A, 2/A, 2/B, 1/B",
         {sys::PolyVertex(0, 0), sys::PolyVertex(3000, 0), sys::PolyVertex(3000, 3000), sys::PolyVertex(0, 3000)},
         false, 5.68, 0.188, L"0.1*(0.2+0.2+3.0+3.0+3.0+3.2+3.2+3.4)+0.62+0.62+0.62+0.62+0.64+0.64"},
        {"straight, its top marked", {sys::PolyVertex(0, 0), sys::PolyVertex(3000, 0)}, true, 1.24, 0.06,
         L"0.2*3.0+0.1*(0.2+0.2+3.0+3.0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto node = Rectangle(c.path);
        ASSERT_NE(node, nullptr);
        ASSERT_EQ(node->fields.outline.VertexCount(), 4);
        // The outline runs (-200,-100), (0,-100), (0,0), (-200,0): vertex 2 starts the top.
        if (c.topMarked) node->fields.outline.Vertex(2).sideMark = 1;
        node->fields.number = L"J1";
        const Measured m = Measure(*node);
        EXPECT_EQ(m.rows, 1) << "one body";
        EXPECT_NEAR(m.area, c.area, 1e-3);
        EXPECT_NEAR(m.volume, c.volume, 1e-4);
        EXPECT_EQ(m.label, L"J1 矩形");
        EXPECT_EQ(m.areaFormula, c.formula) << "as the report shows it";
    }
}

} // namespace
} // namespace pellimor
