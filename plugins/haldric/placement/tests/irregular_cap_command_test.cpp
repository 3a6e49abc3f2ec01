// The irregular cap's outline command driven by scripted answers: a polyline of the drawing
// picked near one of its edges, or points clicked after the space bar; the preview of the
// clicked points.
#include <vector>

#include <gtest/gtest.h>

#include "plugins/haldric/common/pile_display.h"
#include "plugins/haldric/pilecap/ct_yx_data.h"
#include "plugins/haldric/placement/cctyx_jig.h"
#include "plugins/haldric/placement/irregular_cap_command.h"
#include "plugins/haldric/placement/tests/placement_doubles.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/draw/tests/recording_sink.h"

namespace haldric {
namespace {

using namespace placementtest;

std::vector<std::vector<double>> Coordinates(const std::vector<sys::Point2d>& points) {
    std::vector<std::vector<double>> out;
    for (const sys::Point2d& p : points) out.push_back({p.x, p.y});
    return out;
}

class IrregularCapCommand : public ::testing::Test {
protected:
    korvath::testing::HostFixture host;
    PlacingDatabase database;
    ScriptedEditor editor;
    PlacingDocument document;

    void SetUp() override {
        document.database = &database;
        document.editor = &editor;
        host.app.document = &document;
    }
};

TEST_F(IrregularCapCommand, APickedRectangleStartsAtTheEdgeNearestThePick) {
    const sys::PolyVertex rectangle[] = {{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}};
    sys::CadPolyline polyline(rectangle, 4, true, 0);
    editor.cadItem = &polyline;
    editor.cadStatus = 1;
    editor.cadPick = sys::Point3d(2990, 600, 0); // near the right edge
    PlaceIrregularCap();
    ASSERT_EQ(database.placed.size(), 1u);
    EXPECT_EQ(database.placed[0].className, "CCTYX_GouJian");
    EXPECT_EQ(database.placed[0].number, L"YX_1");
    EXPECT_EQ(Coordinates(database.placed[0].outline),
              (std::vector<std::vector<double>>{{3000, 0}, {3000, 2000}, {0, 2000}, {0, 0}}));
    EXPECT_EQ(database.committed, 1);
    EXPECT_EQ(database.floor.entities.size(), 1u);
    EXPECT_EQ(editor.standardView, 0);
    EXPECT_EQ(editor.prompts.front(), L"选择承台边线或 [拾取承台边点(空格)]");
}

TEST_F(IrregularCapCommand, AClockwisePolylineWithARepeatedEndGivesFourVertices) {
    // Clockwise, its last vertex its first again, moved by the drawing's matrix.
    const sys::PolyVertex clockwise[] = {{0, 0}, {0, 2000}, {3000, 2000}, {3000, 0}, {0, 5}};
    sys::CadPolyline polyline(clockwise, 5, false, 0);
    editor.cadItem = &polyline;
    editor.cadStatus = 1;
    editor.cadMatrix = sys::Matrix44::Translation(-100, 0, 0);
    editor.cadPick = sys::Point3d(1400, -10, 0); // near the bottom edge, in the model
    PlaceIrregularCap();
    ASSERT_EQ(database.placed.size(), 1u);
    EXPECT_EQ(Coordinates(database.placed[0].outline),
              (std::vector<std::vector<double>>{{-100, 5}, {2900, 0}, {2900, 2000}, {-100, 2000}}));
}

TEST_F(IrregularCapCommand, ThreePointsClickedClockwiseRunCounterClockwiseFromTheFirstTwo) {
    editor.cadStatus = 3;
    editor.cadKey = 32;
    editor.answers = {Pick(0, 0), Pick(0, 1000), Pick(1000, 0), Key(13)};
    PlaceIrregularCap();
    ASSERT_EQ(database.placed.size(), 1u);
    EXPECT_EQ(Coordinates(database.placed[0].outline),
              (std::vector<std::vector<double>>{{0, 1000}, {0, 0}, {1000, 0}}));
    EXPECT_EQ(editor.prompts.back(), L"拾取承台边点");
}

// Edge points typed as absolute "x,y" go in as the clicks would; a text that is no point is
// asked again.
// In point mode only clicks are corners: a typed text, "x,y" too, closes the outline as Enter
// does, without a word: after three clicks the cap is made of them, after two none.
TEST_F(IrregularCapCommand, ATypedTextClosesTheClickedOutline) {
    const struct {
        std::vector<Answer> answers;
        std::size_t placed;
    } cases[] = {
        {{Pick(0, 0), Pick(0, 1000), Pick(1000, 0), Typed(L"1000,1000"), Pick(2000, 2000)}, 1},
        {{Pick(0, 0), Pick(0, 1000), Typed(L"1000,0"), Pick(1000, 0)}, 0},
        {{Typed(L"0,0"), Pick(0, 1000), Pick(1000, 0), Pick(1000, 1000)}, 0},
    };
    for (const auto& c : cases) {
        database.placed.clear();
        editor.cadStatus = 3;
        editor.cadKey = 32;
        editor.answers = {c.answers.begin(), c.answers.end()};
        PlaceIrregularCap();
        ASSERT_EQ(database.placed.size(), c.placed);
        if (c.placed == 1)
            EXPECT_EQ(Coordinates(database.placed[0].outline),
                      (std::vector<std::vector<double>>{{0, 1000}, {0, 0}, {1000, 0}}));
    }
    EXPECT_TRUE(host.app.prompts.empty());
}

TEST_F(IrregularCapCommand, NothingIsMadeFromTooFewPointsAnotherKeyOrAnotherItem) {
    editor.cadStatus = 3;
    editor.cadKey = 32;
    editor.answers = {Pick(0, 0), Pick(0, 1000), Key(13)};
    PlaceIrregularCap(); // Enter after two points
    editor.cadKey = 'A';
    PlaceIrregularCap();
    editor.cadStatus = 0; // cancelled
    PlaceIrregularCap();
    const sys::PolyVertex line[] = {{0, 0}, {1000, 0}, {0, 3}};
    sys::CadPolyline twoPoints(line, 3, false, 0); // its end repeats its start
    editor.cadItem = &twoPoints;
    editor.cadStatus = 1;
    PlaceIrregularCap();
    sys::CadText text;
    editor.cadItem = &text; // the filter admits polylines only
    PlaceIrregularCap();
    EXPECT_TRUE(database.placed.empty());
    EXPECT_EQ(database.committed, 0);
}

TEST(IrregularCapJig, ALineToTheCursorThenTheFilledOutline) {
    korvath::testing::HostFixture host;
    ForgetPileDisplay();
    CT_YX_Data record;
    CCTYX_Jig jig;
    jig.record = &record;
    sys::JigCursor cursor;
    cursor.point = sys::Point3d(500, 500, 0);
    drawtest::RecordingSink empty;
    jig.Draw(cursor, &empty);
    EXPECT_TRUE(empty.CallsOf("DrawLine2d").empty());
    record.outline = {{0, 0}};
    drawtest::RecordingSink line;
    jig.Draw(cursor, &line);
    ASSERT_EQ(line.CallsOf("DrawLine2d").size(), 1u);
    EXPECT_EQ(line.CallsOf("SetColor").front().args, (std::vector<double>{255, 255, 255}));
    EXPECT_TRUE(line.CallsOf("FillPolygon2d").empty());
    record.outline = {{0, 0}, {1000, 0}};
    drawtest::RecordingSink filled;
    jig.Draw(cursor, &filled);
    ASSERT_EQ(filled.CallsOf("FillPolygon2d").size(), 1u);
    EXPECT_EQ(filled.CallsOf("FillPolygon2d")[0].args, (std::vector<double>{3, 3, 200.0}));
    EXPECT_EQ(filled.CallsOf("DrawPolyline").size(), 1u);
}

} // namespace
} // namespace haldric
