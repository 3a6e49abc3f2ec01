// The pile caps in both editions, through the host double's edition tag: the formwork
// edition ends the property lists after the grade row and fills every cap with the
// transparent solid fill in its own colour; and the caps drawn in plan and in 3D.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugins/korvath/pilecaps/pile_cap_common.h"
#include "plugins/korvath/pilecaps/tests/pile_test_support.h"
#include "plugins/korvath/pilecaps/zrd_pile.h"
#include "plugins/korvath/pilecaps/zrd_pile_beam.h"
#include "plugins/korvath/pilecaps/zrd_pile_cage.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"

namespace korvath {
namespace {

class RowList final : public sys::EntityPropertyList {
public:
    std::vector<std::wstring> names;
    void Add(const wchar_t*, const wchar_t* name, const sys::Variant*, const wchar_t*, const wchar_t*) override {
        names.emplace_back(name);
    }
    // The rows after the base rows, from "类型" on.
    std::vector<std::wstring> Own() const {
        auto it = std::find(names.begin(), names.end(), L"类型");
        return std::vector<std::wstring>(it, names.end());
    }
};

template <class T> std::vector<std::wstring> Rows(T& member) {
    RowList rows;
    member.GetProperties(&rows);
    return rows.Own();
}

TEST(PileCapEditions, TheFormworkEditionEndsTheListsAfterTheGrade) {
    for (const std::int32_t tag : {0, static_cast<std::int32_t>('m')}) {
        testing::HostFixture host;
        host.app.editionTag = tag;
        const bool formwork = tag == 'm';
        ZrdPile cap;
        const auto capRows = Rows(cap);
        EXPECT_EQ(capRows.size(), formwork ? 7u : 17u) << tag;
        EXPECT_EQ(capRows.back(), formwork ? L"砼强度" : L"底筋弯钩");
        ZrdPile stepped(PileCapParams::ForKind(FootingBlock::kStepped));
        EXPECT_EQ(Rows(stepped).size(), formwork ? 7u : 14u) << "no top-bar rows on a stepped cap";
        ZrdPileBeam beam;
        const auto beamRows = Rows(beam);
        EXPECT_EQ(beamRows.size(), formwork ? 8u : 19u);
        EXPECT_EQ(beamRows.back(), formwork ? L"砼强度" : L"拉钩");
        ZrdPileCage cage;
        const auto cageRows = Rows(cage);
        EXPECT_EQ(cageRows.size(), formwork ? 7u : 15u);
        EXPECT_EQ(cageRows.back(), formwork ? L"砼强度" : L"位置");
        // Rows the list leaves out still apply when they are set.
        sys::Variant v = sys::Variant::FromString(L"300");
        EXPECT_TRUE(cage.SetProperty(L"桩头高度", &v));
        EXPECT_EQ(cage.pileHeadHeight, 300);

        EXPECT_EQ(ZrdPile().GetColor().Rgb(), formwork ? kPileCapFormworkColour : PileCapColour());
        drawtest::RecordingSink sink;
        cage.WorldDraw(&sink, 0);
        const auto fills = sink.CallsOf("FillPolygon2d");
        ASSERT_EQ(fills.size(), 1u);
        EXPECT_EQ(fills[0].args[1], formwork ? 0.0 : 3.0) << "the transparent solid fill in the formwork edition";
    }
}

TEST(PileCapDrawing, PlanOutlinesDimensionsAndSolids) {
    testing::HostFixture host;
    ZrdPile sloped(PileCapParams::ForKind(FootingBlock::kSloped));
    drawtest::RecordingSink plan;
    sloped.WorldDraw(&plan, 0x05);
    EXPECT_EQ(plan.CallsOf("DrawPolyline").size(), 2u) << "footprint and top";
    EXPECT_EQ(plan.CallsOf("DrawDimensionEx").size(), 6u) << "the step's six dimensions";
    EXPECT_EQ(plan.CallsOf("SetEntity").size(), 5u) << "four edges tagged, then 0";

    drawtest::RecordingSink solid;
    solid.mode = 1;
    sloped.WorldDraw(&solid, 0);
    EXPECT_FALSE(sloped.solid.IsEmpty());
    EXPECT_FALSE(sloped.solidDirty);

    // A cage whose colour word has the low bits 5 takes the published pile colour first.
    ZrdPileCage cage;
    cage.SetColor(sys::Color(0x000005));
    drawtest::RecordingSink sink;
    cage.WorldDraw(&sink, 0);
    EXPECT_EQ(cage.GetColor().Rgb(), PileCapColour());
    ZrdPileBeam beam;
    beam.end = {3000, 0};
    drawtest::RecordingSink beam3d;
    beam3d.mode = 1;
    beam.WorldDraw(&beam3d, 0);
    EXPECT_EQ(beam.solid.kind, 7);
    EXPECT_EQ(beam.solid.faces.size(), 6u);
}

} // namespace
} // namespace korvath
