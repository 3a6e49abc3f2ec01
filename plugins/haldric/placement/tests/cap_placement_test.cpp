// The placement commands driven by scripted answers at their prompts: the base point moved by
// the space bar, F1's two points, the two-point hexagon through its corners, and the jig's
// preview at the cursor.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/haldric/pilecap/cctlbx_gou_jian.h"
#include "plugins/haldric/pilecap/cctsz_gou_jian.h"
#include "plugins/haldric/placement/cap_placement_commands.h"
#include "plugins/haldric/placement/cct_jig.h"
#include "plugins/haldric/placement/placement_values.h"
#include "plugins/haldric/placement/tests/placement_doubles.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace haldric {
namespace {

using namespace placementtest;

class CapPlacement : public ::testing::Test {
protected:
    korvath::testing::HostFixture host;
    PlacingDatabase database;
    ScriptedEditor editor;
    PlacingDocument document;

    void SetUp() override {
        document.database = &database;
        document.editor = &editor;
        host.app.document = &document;
        CurrentPlacementValues() = PlacementValues();
    }
    void TearDown() override { CurrentPlacementValues() = PlacementValues(); }
};

// The three-pile record's outline and the middle of its first edge, where the cap's
// position lies.
struct ThreePileFrame {
    sys::Point2d v[6], piles[3];
    sys::Point2d middle;
};
ThreePileFrame FrameOf(const CT_SZ_Data& record) {
    ThreePileFrame f;
    EXPECT_TRUE(record.Outline(f.v, f.piles));
    f.middle = (f.v[0] + f.v[1]) * 0.5;
    return f;
}

TEST_F(CapPlacement, ThreePileCapsGoWhereTheBasePointIsPicked) {
    CurrentPlacementValues().threePileName = L"CT-A";
    const ThreePileFrame f = FrameOf(CurrentPlacementValues().threePileRecord);
    editor.answers = {Pick(1000, 2000),      // counter 0: the position at the cursor
                      Key(32), Pick(0, 0),   // once: P1 at the cursor
                      Key(32), Key(32), Key(32), Key(32), Key(32), Pick(0, 0), // six: P0
                      Pick(0, 0),            // the counter stays for the next pick
                      Key(27)};
    PlaceThreePileCap();
    EXPECT_EQ(editor.standardView, 0);
    ASSERT_EQ(database.placed.size(), 4u);
    for (const Placed& p : database.placed) {
        EXPECT_EQ(p.className, "CCTSZ_GouJian");
        EXPECT_EQ(p.number, L"CT-A");
        EXPECT_EQ(p.angle, 0);
    }
    EXPECT_EQ(database.placed[0].position.x, 1000);
    EXPECT_EQ(database.placed[0].position.y, 2000);
    // P(i) lands at the pick: position = pick + middle − P(i).
    EXPECT_NEAR(database.placed[1].position.x, f.middle.x - f.v[1].x, 1e-9);
    EXPECT_NEAR(database.placed[1].position.y, f.middle.y - f.v[1].y, 1e-9);
    EXPECT_NEAR(database.placed[2].position.x, f.middle.x - f.v[0].x, 1e-9);
    EXPECT_NEAR(database.placed[2].position.y, f.middle.y - f.v[0].y, 1e-9);
    EXPECT_NEAR(database.placed[3].position.x, database.placed[2].position.x, 1e-9);
    EXPECT_EQ(database.committed, 4) << "one transaction a cap";
    EXPECT_EQ(database.floor.entities.size(), 4u);
    for (const std::wstring& prompt : editor.prompts) EXPECT_EQ(prompt, L"指定插入点");
}

TEST_F(CapPlacement, F1GivesTheDirectionByTwoPointsForOnePlacement) {
    editor.answers = {Key(112), Pick(0, 0), Pick(0, 1000), Pick(5000, 0), Cancel()};
    PlaceThreePileCap();
    ASSERT_EQ(database.placed.size(), 2u);
    EXPECT_EQ(database.placed[0].position.x, 0);
    EXPECT_EQ(database.placed[0].position.y, 0);
    EXPECT_NEAR(database.placed[0].angle, std::numbers::pi / 2, 1e-12);
    EXPECT_EQ(database.placed[1].angle, 0) << "the next placement";
    EXPECT_EQ(database.placed[1].position.x, 5000);
    EXPECT_EQ(editor.prompts, (std::vector<std::wstring>{L"指定插入点", L"指定插入起点", L"指定插入终点",
                                                         L"指定插入点", L"指定插入点"}));

    // Cancelling either of F1's prompts ends the command; caps already placed stay.
    editor.answers = {Pick(0, 0), Key(112), Pick(0, 0), Cancel()};
    PlaceThreePileCap();
    EXPECT_EQ(database.placed.size(), 3u);
    // Another key asks again: the pick after it places.
    editor.answers = {Key('A'), Pick(0, 0), Cancel()};
    PlaceThreePileCap();
    EXPECT_EQ(database.placed.size(), 4u);
}

// At "指定插入点" only a pick places: a typed text, whatever it says ("x,y", an angle, nothing),
// ends the command as a cancel does, without a word, the caps placed before it kept. At F1's two
// prompts and at the two corners of the two-point command any answer but a cancel is the point
// under the cursor, a typed text too (the double's cursor lies at (-70000, -70000)).
TEST_F(CapPlacement, ATypedTextEndsTheInsertionAndIsTheCursorsPointElsewhere) {
    for (const wchar_t* typed : {L"1000,2000", L"45度", L"", L"P1"}) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(typed)));
        database.placed.clear();
        editor.prompts.clear();
        editor.answers = {Pick(0, 0), Typed(typed), Pick(500, 500)};
        PlaceThreePileCap();
        ASSERT_EQ(database.placed.size(), 1u) << "the cap picked before it";
        EXPECT_EQ(database.placed[0].position.x, 0);
        EXPECT_EQ(editor.prompts, (std::vector<std::wstring>{L"指定插入点", L"指定插入点"}));
        editor.answers = {Typed(typed), Pick(500, 500)};
        PlaceHexagonalCap();
        EXPECT_EQ(database.placed.size(), 1u) << "no hexagon";
    }
    EXPECT_TRUE(host.app.prompts.empty()) << "nothing said";

    // F1 from the cursor, typed over, toward (-70000, 0): a quarter turn, placed at the cursor.
    database.placed.clear();
    editor.answers = {Key(112), Typed(L"2000,1000"), Pick(-70000, 0), Cancel()};
    PlaceThreePileCap();
    ASSERT_EQ(database.placed.size(), 1u);
    EXPECT_EQ(database.placed[0].position.x, -70000);
    EXPECT_EQ(database.placed[0].position.y, -70000);
    EXPECT_NEAR(database.placed[0].angle, std::numbers::pi / 2, 1e-12);

    // The corners (-70000, -70000) under the cursor and (-67000, -70000) picked: 3000 across
    // the corners, an edge of 1500.
    editor.answers = {Typed(L"0,0"), Pick(-67000, -70000), Cancel()};
    PlaceHexagonalCapByTwoPoints();
    ASSERT_EQ(database.placed.size(), 2u);
    EXPECT_EQ(database.placed[1].edgeLength, 1500);
    EXPECT_NEAR(database.placed[1].position.x, -70000 + 749.93, 0.01);
    EXPECT_NEAR(database.placed[1].position.y, -70000 - 1299.08, 0.01);
}

TEST_F(CapPlacement, AHexagonalCapTurnsItsBasePointRoundItsCorners) {
    sys::Point2d v[6];
    CurrentPlacementValues().hexRecord.Outline(v);
    editor.answers = {Key(32), Pick(0, 0), Key(32), Key(32), Key(32), Key(32), Key(32), Pick(100, 100), Key(27)};
    PlaceHexagonalCap();
    ASSERT_EQ(database.placed.size(), 2u);
    EXPECT_EQ(database.placed[0].className, "CCTLBX_GouJian");
    EXPECT_EQ(database.placed[0].number, L"LBXCT1");
    EXPECT_NEAR(database.placed[0].position.x, v[0].x - v[1].x, 1e-9);
    EXPECT_NEAR(database.placed[0].position.y, v[0].y - v[1].y, 1e-9);
    EXPECT_EQ(database.placed[1].position.x, 100) << "six presses: P0 at the cursor again";
    EXPECT_EQ(database.placed[1].position.y, 100);
}

TEST_F(CapPlacement, TwoOppositeCornersSizeARegularHexagon) {
    editor.answers = {Pick(0, 0), Pick(3000, 0), Pick(0, 0), Pick(0, 99)};
    PlaceHexagonalCapByTwoPoints();
    ASSERT_EQ(database.placed.size(), 1u) << "corners 99 mm apart end the command without a cap";
    const Placed& p = database.placed[0];
    EXPECT_EQ(p.edgeLength, 1500);
    EXPECT_EQ(p.acrossFlats, 2598);
    EXPECT_EQ(p.angle, 0);
    EXPECT_NEAR(p.position.x, 749.93, 0.01);
    EXPECT_NEAR(p.position.y, -1299.08, 0.01);
    EXPECT_EQ(editor.prompts, (std::vector<std::wstring>{L"指定第一点", L"指定第二点", L"指定第一点", L"指定第二点"}));
}

TEST_F(CapPlacement, FivePressesAndF1SizeTheOnePointHexagonByItsCorners) {
    editor.answers = {Key(32), Key(32), Key(32), Key(32), Key(32), Key(112), Pick(0, 0), Pick(3000, 0),
                      Pick(10000, 0), Key(27)};
    PlaceHexagonalCap();
    ASSERT_EQ(database.placed.size(), 2u);
    EXPECT_EQ(database.placed[0].edgeLength, 1500);
    EXPECT_EQ(database.placed[0].acrossFlats, 2598);
    EXPECT_NEAR(database.placed[0].position.y, -1299.08, 0.01);
    EXPECT_EQ(database.placed[1].edgeLength, 1500) << "the sizes stay for the rest of the run";
}

TEST(CapPlacementJig, ThePreviewFollowsTheCursorAndSkipsCornersTooClose) {
    korvath::testing::HostFixture host;
    CCTLBX_GouJian hex{CT_LBX_Data()};
    CCT_Jig jig;
    jig.hexCap = &hex;
    sys::JigCursor cursor;
    cursor.point = sys::Point3d(400, 300, 0);
    drawtest::RecordingSink sink;
    jig.Draw(cursor, &sink);
    EXPECT_EQ(hex.position.x, 400);
    EXPECT_FALSE(sink.calls.empty());

    jig.counter = CCT_Jig::kCornerCounter;
    jig.state = 1;
    jig.start = {0, 0};
    cursor.point = sys::Point3d(60, 60, 0); // 84.9 mm
    drawtest::RecordingSink none;
    jig.Draw(cursor, &none);
    EXPECT_TRUE(none.calls.empty());
    EXPECT_EQ(hex.params.edgeLength, 1500) << "unchanged";

    CCTSZ_GouJian cap{CT_SZ_Data()};
    CCT_Jig turning;
    turning.threePileCap = &cap;
    turning.state = 1;
    turning.start = {100, 100};
    cursor.point = sys::Point3d(100, 1100, 0);
    drawtest::RecordingSink turned;
    turning.Draw(cursor, &turned);
    EXPECT_NEAR(cap.angle, std::numbers::pi / 2, 1e-12);
    EXPECT_EQ(cap.position.x, 100);
    sys::Point3d p(0, 0, 7);
    EXPECT_EQ(CCT_Jig().ApplyBasePoint(p).z, 7) << "without a cap the point is unchanged";
    EXPECT_EQ(p.x, 0);
}

} // namespace
} // namespace haldric
