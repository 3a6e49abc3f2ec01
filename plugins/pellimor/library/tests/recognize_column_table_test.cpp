// Column details from a column table of the imported drawing: a table of two named rows (the
// first split into two elevation sub-rows) and a row that cannot be drawn, read through the
// floor's drawing offset into details with their outlines, bars and stirrups.
#include "plugins/pellimor/library/recognize_column_table.h"

#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/templates/zhu_da_yang.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_text.h"

namespace pellimor {
namespace {

// The drawing lies 1000 right and up of where the offset brings it.
constexpr double kShift = 1000;

struct Table {
    std::vector<std::unique_ptr<sys::CadEntity>> owned;
    std::vector<const sys::CadEntity*> selection;

    void Text(const wchar_t* s, double x, double y) {
        Own(std::make_unique<sys::CadText>(s, -1, sys::Point2d(x + kShift, y + kShift), 5.0, 0.0, 1.0, 0));
    }
    void Rule(double y) {
        Own(std::make_unique<sys::CadLine>(sys::Point2d(kShift, y + kShift), sys::Point2d(10000 + kShift, y + kShift)));
    }
    void PolyRule(double y) {
        const sys::PolyVertex v[] = {{kShift, y + kShift}, {10000 + kShift, y + kShift}};
        Own(std::make_unique<sys::CadPolyline>(v, 2, false, 0.0F));
    }
    void Own(std::unique_ptr<sys::CadEntity> e) {
        selection.push_back(e.get());
        owned.push_back(std::move(e));
    }
};

// KZ1 from the foundation to 3.600 and from 3.600 to 7.200, the round Z2 with no range, and
// GZ3 whose only bar text counts one bar.
Table TwoRowTable() {
    Table t;
    t.Rule(0);
    t.PolyRule(100);
    t.Rule(200);
    t.Rule(300);
    t.Text(L"KZ1", 60, 45);
    t.Text(L"基础顶~3.600", 200, 60);
    t.Text(L"600×600", 300, 60);
    t.Text(L"4C25", 400, 60);
    t.Text(L"2C22", 500, 60);
    t.Text(L"2C20", 600, 60);
    t.Text(L"1(4×4)", 700, 60);
    t.Text(L"C10@100/200", 800, 60);
    t.Text(L"3.600~7.200", 200, 20);
    t.Text(L"500×500", 300, 20);
    t.Text(L"12C22", 400, 20);
    t.Text(L"4x4", 700, 20);
    t.Text(L"C8@100", 800, 20);
    t.Text(L"Z2", 55, 150);
    t.Text(L"D800", 300, 150);
    t.Text(L"8C25", 400, 150);
    t.Text(L"C10@150", 800, 150);
    t.Text(L"GZ3", 50, 250);
    t.Text(L"600×600", 300, 250);
    t.Text(L"1C25", 400, 250);
    return t;
}

struct Expected {
    const wchar_t* name;
    std::int32_t bottom, top;
    std::size_t outlineVertices, bars, stirrups;
    double width;  // the outline's second vertex x (rectangles) or top y (circles)
    int spacing;
};

TEST(RecognizeColumnTableTest, ATwoRowTableGivesADetailPerSubRow) {
    const Table t = TwoRowTable();
    const auto details = RecognizeColumnTableDetails(t.selection, sys::Matrix44::Translation(-kShift, -kShift, 0));
    const ZhuDaYang defaults;
    const Expected expected[] = {
        {L"KZ1", ZhuDaYang::kFoundation, 3600, 4, 12, 3, 600, 100},
        {L"KZ1", 3600, 7200, 4, 12, 3, 500, 100},
        {L"Z2", defaults.bottomElevation, defaults.topElevation, 2, 8, 1, 800, 150},
    };
    ASSERT_EQ(details.size(), std::size(expected));
    for (std::size_t i = 0; i < details.size(); ++i) {
        SCOPED_TRACE(i);
        const ZhuDaYang& d = *details[i];
        const Expected& e = expected[i];
        EXPECT_EQ(d.name, e.name);
        EXPECT_EQ(d.bottomElevation, e.bottom);
        EXPECT_EQ(d.topElevation, e.top);
        ASSERT_EQ(d.outlines.size(), 1U);
        const BianKuang_Base& outline = *d.outlines[0];
        ASSERT_EQ(static_cast<std::size_t>(outline.VertexCount()), e.outlineVertices);
        EXPECT_EQ(outline.Vertex(1).vertex.point.x + outline.Vertex(1).vertex.point.y, e.width);
        EXPECT_FALSE(outline.Edges().empty());  // the stirrup line at the cover
        EXPECT_EQ(d.barDots.size(), e.bars);
        EXPECT_EQ(d.stirrups.size(), e.stirrups);
        EXPECT_EQ(d.stirrupSpec.Spacing(), e.spacing);
        for (const auto& stirrup : d.stirrups) {
            EXPECT_EQ(stirrup->GetSpec().Spacing(), e.spacing);
        }
    }
    // The first sub-row: corner, b-middle and h-middle bars by their own texts, four legs
    // each way.
    const ZhuDaYang& first = *details[0];
    EXPECT_EQ(first.stirrupSpec.NormalSpacing(), 200);
    EXPECT_EQ(first.barDots[0]->Spec().diameter, 25);
    EXPECT_EQ(first.barDots[2]->Spec().diameter, 22);
    EXPECT_NEAR(first.barDots[2]->Position().x, 213.33, 0.01);
    EXPECT_NEAR(first.barDots[4]->Position().x, 386.67, 0.01);
    EXPECT_EQ(first.barDots[8]->Spec().diameter, 20);
    EXPECT_FALSE(first.barDots[0]->IsHighStub());
    EXPECT_TRUE(first.barDots[2]->IsHighStub());
    ASSERT_EQ(first.stirrups.size(), 3U);
    EXPECT_EQ(first.stirrups[0]->Path().size(), 5U);
    EXPECT_EQ(first.stirrups[0]->StartHook(), 3);
    EXPECT_NEAR(first.stirrups[1]->Path()[0].point.x, 213.33, 0.01);
    EXPECT_NEAR(first.stirrups[2]->Path()[0].point.y, 213.33, 0.01);
    // The second: twelve bars of one size, four a side.
    const ZhuDaYang& second = *details[1];
    for (const auto& bar : second.barDots) EXPECT_EQ(bar->Spec().diameter, 22);
    EXPECT_EQ(second.stirrups.size(), 3U);
    // The circle: eight bars 360 from its centre, the first at the top; one closed hoop.
    const ZhuDaYang& round = *details[2];
    EXPECT_FLOAT_EQ(round.outlines[0]->Vertex(0).vertex.bulge, 1.0F);
    EXPECT_NEAR(round.barDots[0]->Position().y, 760.0, 1e-3);
    for (const auto& bar : round.barDots)
        EXPECT_NEAR(std::hypot(bar->Position().x, bar->Position().y - 400.0), 360.0, 1e-3);
    ASSERT_EQ(round.stirrups.size(), 1U);
    EXPECT_EQ(round.stirrups[0]->StartHook(), 0);
    EXPECT_EQ(round.stirrups[0]->EndHook(), 0);
}

TEST(RecognizeColumnTableTest, EmptyAndUndrawableSubRowsGiveNoDetail) {
    EXPECT_EQ(BuildDetailFromTableRow({}, L"KZ1"), nullptr);
    sys::CadText size(L"600×600", -1, sys::Point2d(0, 0), 5.0, 0.0, 1.0, 0);
    sys::CadText one(L"1C25", -1, sys::Point2d(100, 0), 5.0, 0.0, 1.0, 0);
    EXPECT_EQ(BuildDetailFromTableRow({&size, &one}, L"KZ1"), nullptr);
    EXPECT_TRUE(RecognizeColumnTableDetails({}, sys::Matrix44()).empty());
}

} // namespace
} // namespace pellimor
