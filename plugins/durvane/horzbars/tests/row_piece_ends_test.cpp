// The pieces of a bar row cut at openings, and the ends each piece gets: the row's own ends
// where it reaches them, free ends pulled back by the end cover, ends at a step of the bottom
// carried on by the anchorage length.
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/horzbars/row_piece_ends.h"
#include "plugins/durvane/rules/wall_formulas.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"

namespace durvane {
namespace {

using testing::WallHost;

// The list for a single piece: its start vertex and then its end vertex, both on the x axis at
// mark 700. A list of several pieces goes on in the same flat way, two vertices to a piece.
std::vector<QiangBarVertex> Piece(double from, double to) {
    return {QiangBarVertex(from, 0, 700), QiangBarVertex(to, 0, 700)};
}

// Four values mean two pieces: {0, 1002, 1502, 3000} reads as 0 to 1002 and 1502 to 3000.
std::vector<double> Xs(const std::vector<QiangBarVertex>& pieces) {
    std::vector<double> xs;
    for (const QiangBarVertex& v : pieces)
        xs.push_back(v.point.x);
    return xs;
}

// Both cuts move 2 along the direction of the row: an opening from 1000 to 1500 ends the first
// piece at 1002 and starts the next at 1502. In the second case the rest would run from 2962 to
// 3000, the 38 that is dropped.
TEST(RowPieceEnds, OpeningsCutThePiecesTwoMillimetresBeyondTheirSides) {
    struct Case {
        double from, to;
        std::vector<double> expected;
    } cases[] = {
        {1000, 1500, {0, 1002, 1502, 3000}},
        {1000, 2960, {0, 1002}},   // the 38 left after the opening is dropped
        {2960, 3000, {0, 2962}},   // an opening reaching the piece's end
        {0, 3000, {0, 3000}},      // one covering it all leaves it
    };
    // With the origin at x 0 and the direction along +x, an opening's from and to read directly as
    // x values.
    const QiangBarVertex origin(0, 0, 700);
    for (const Case& c : cases) {
        std::vector<QiangBarVertex> pieces = Piece(0, 3000);
        WallOpening opening;
        opening.from = c.from;
        opening.to = c.to;
        // The list is cut in place, which is why each case builds its own piece first.
        CutPiecesAtOpening(pieces, opening, sys::Point2d(1, 0), origin);
        EXPECT_EQ(Xs(pieces), c.expected) << c.from << ".." << c.to;
        // The vertices put in at the cuts must carry the mark of the piece they came from.
        for (const QiangBarVertex& v : pieces)
            EXPECT_EQ(v.mark, 700);
    }
}

// The door spans 0 to 2100 and the window 900 to 2400. Level 500 meets the door alone, 2100 meets
// both because an opening's top edge still counts as inside, and 2500 lies above both.
TEST(RowPieceEnds, OpeningsAtALevelAreThoseWhoseHeightHoldsIt) {
    CQiangGouJian wall;
    wall.segments.resize(1);
    WallOpening door;
    door.bottom = 0;
    door.height = 2100;
    WallOpening window;
    window.bottom = 900;
    window.height = 1500;
    wall.segments[0].openings = {door, window};
    std::vector<WallOpening> found;
    EXPECT_TRUE(OpeningsAtElevation(wall, 500, 0, found));
    EXPECT_EQ(found.size(), 1u);
    // Emptied between calls so that the next size counts the findings of one call alone.
    found.clear();
    EXPECT_TRUE(OpeningsAtElevation(wall, 2100, 0, found));
    EXPECT_EQ(found.size(), 2u);
    found.clear();
    EXPECT_FALSE(OpeningsAtElevation(wall, 2500, 0, found));
    // The third argument is the segment. The wall has just segment 0, so asking for segment 3
    // gives false even though the door would hold level 500.
    EXPECT_FALSE(OpeningsAtElevation(wall, 500, 3, found));
}

// A one-segment wall along x from 0 to 6000, with a source row whose ends are easy to recognise.
// The tests use those values to tell an end taken over from the source from one worked out from
// the piece.
struct LevelFixture {
    WallHost host;
    CQiangGouJian* wall = nullptr;
    WallRowTable source;
    WallEndPair sourcePair;

    // The first vertex keeps bottom offset 0, so any other value for the second makes the bottom
    // differ between the segment's two ends.
    explicit LevelFixture(std::int32_t secondBottom) {
        auto w = std::make_unique<CQiangGouJian>();
        w->thickness = 200;
        w->rowCount = 2;
        w->path.emplace_back(sys::PolyVertex(sys::Point2d(0, 0)), 0, 0);
        w->path.emplace_back(sys::PolyVertex(sys::Point2d(6000, 0)), 0, secondBottom);
        // Ownership passes to the host's database here. The wall pointer is fetched back from it
        // and is only borrowed, so it must not be used after the host is gone.
        const std::uint64_t id = host.database.Put(std::move(w), WallHost::kFloor);
        wall = static_cast<CQiangGouJian*>(host.database.GetObject(id));
        // The cuts at -77 and 6077 lie beyond the wall's own ends at 0 and 6000, and types 5 and 6
        // differ from each other, so a mixed-up start and end would show.
        source.rows[0].cutStart = sys::PolyVertex(sys::Point2d(-77, 0), 0.0f);
        source.rows[0].cutEnd = sys::PolyVertex(sys::Point2d(6077, 0), 0.0f);
        source.startType[0] = 5;
        source.endType[0] = 6;
        sourcePair.start.kind = 4;
    }
};

// A row beyond the table, a piece without a next vertex, or a segment beyond the path sets
// no end at all.
TEST(RowPieceEnds, ARowPieceOrSegmentOutOfRangeSetsNothing) {
    LevelFixture f(0);
    const std::vector<QiangBarVertex> pieces = {QiangBarVertex(1000, 0, 0), QiangBarVertex(4000, 0, 0)};
    const std::vector<QiangBarVertex> references = {QiangBarVertex(0, 0, 0), QiangBarVertex(6000, 0, 0)};
    struct Case {
        int row, piece, segment;
    };
    // The wall has two vertices (one segment, 0) and the pieces two points (one piece, 0).
    for (const Case c : {Case{-1, 0, 0}, Case{kMaxBarRows, 0, 0}, Case{0, -1, 0}, Case{0, 1, 0}, Case{0, 0, -1},
                         Case{0, 0, 1}}) {
        // Fresh for each case, so that comparing with default-made objects shows whether the call
        // wrote anything.
        WallRowTable target;
        WallEndPair pair;
        SetLevelPieceRowEnds(*f.wall, c.row, c.piece, 100, sys::GradeDiameter(3, 12), c.segment, sys::Point2d(1, 0),
                             pieces, references, f.sourcePair, f.source, pair, target);
        // This function takes no segment. In the two cases with a bad segment the row and piece
        // are valid, so calling it there would set ends and fail the checks below.
        if (c.segment == 0) SetPieceRowEnds(*f.wall, c.row, c.piece, 7, pieces, f.sourcePair, f.source, pair, target);
        EXPECT_EQ(target.startType, WallRowTable().startType) << c.row << " " << c.piece << " " << c.segment;
        EXPECT_EQ(target.endType, WallRowTable().endType);
        EXPECT_EQ(pair.start.kind, WallEndPair().start.kind);
    }
}

// The level is compared with the bottoms at the segment's two ends: level 100 over bottoms 0 and 0
// gives free ends of type 3, level 300 between 0 and 600 gives type 8, and level 700 above both
// gives type 3 again.
TEST(RowPieceEnds, LevelPiecesEndFreeOrCarriedOnAtABottomStep) {
    const double cover = ModuleWallSettings().EndCover;
    const std::vector<QiangBarVertex> references = {QiangBarVertex(0, 0, 0), QiangBarVertex(6000, 0, 0)};
    {
        // Level bottoms: every end is free and pulled back by the cover.
        LevelFixture f(0);
        const std::vector<QiangBarVertex> pieces = {QiangBarVertex(1000, 0, 0), QiangBarVertex(4000, 0, 0)};
        WallRowTable target;
        WallEndPair pair;
        SetLevelPieceRowEnds(*f.wall, 0, 0, 100, sys::GradeDiameter(3, 12), 0, sys::Point2d(1, 0), pieces, references,
                             f.sourcePair, f.source, pair, target);
        EXPECT_EQ(target.startType[0], 3);
        EXPECT_EQ(target.endType[0], 3);
        EXPECT_DOUBLE_EQ(target.rows[0].cutStart.point.x, 1000 + cover);
        EXPECT_DOUBLE_EQ(target.rows[0].cutEnd.point.x, 4000 - cover);

        // A piece from the row's first reference point keeps the row's own start.
        const std::vector<QiangBarVertex> fromStart = {QiangBarVertex(5, 0, 0), QiangBarVertex(4000, 0, 0)};
        // The piece starts 5 away from the reference point at x 0 and still counts as reaching it.
        // Its start is then the source's cut, type and end kind, not 5 plus the cover.
        SetLevelPieceRowEnds(*f.wall, 0, 0, 100, sys::GradeDiameter(3, 12), 0, sys::Point2d(1, 0), fromStart,
                             references, f.sourcePair, f.source, pair, target);
        EXPECT_DOUBLE_EQ(target.rows[0].cutStart.point.x, -77.0);
        EXPECT_EQ(target.startType[0], 5);
        EXPECT_EQ(pair.start.kind, 4);
    }
    {
        // A level below the higher bottom at a step: type 8, the first piece carried back by Lae.
        LevelFixture f(600);
        const std::vector<QiangBarVertex> pieces = {QiangBarVertex(1000, 0, 0), QiangBarVertex(4000, 0, 0)};
        WallRowTable target;
        WallEndPair pair;
        SetLevelPieceRowEnds(*f.wall, 0, 0, 300, sys::GradeDiameter(3, 12), 0, sys::Point2d(1, 0), pieces, references,
                             f.sourcePair, f.source, pair, target);
        // Asked for with the same grade 3 and diameter 12 that the call above was given, so the
        // expected length follows the formula instead of a fixed number.
        const double lae = QueryLaeForSpec(f.wall->BlockId(), 3, 12, f.wall->ConcreteGrade());
        // With a length of 0 the expected cuts would be the piece's own ends, and the checks below
        // would prove nothing about the anchorage.
        ASSERT_GT(lae, 0.0);
        EXPECT_EQ(target.startType[0], 8);
        EXPECT_DOUBLE_EQ(target.rows[0].cutStart.point.x, 1000 - lae);
        // The far end is carried on as well, away from the piece: the bar grows by the length at
        // both ends.
        EXPECT_DOUBLE_EQ(target.rows[0].cutEnd.point.x, 4000 + lae);
        // The target still holds type 8 from the call before, so reading 3 afterwards shows that
        // the end is written anew.
        SetLevelPieceRowEnds(*f.wall, 0, 0, 700, sys::GradeDiameter(3, 12), 0, sys::Point2d(1, 0), pieces, references,
                             f.sourcePair, f.source, pair, target);
        EXPECT_EQ(target.startType[0], 3) << "above both bottoms";
    }
}

// The piece argument is the index of the piece's first vertex, not its number in the row: 0, 2 and
// 4 pick the three pieces here. The argument after it is the type given to ends that lie at an
// opening.
TEST(RowPieceEnds, PiecesCutAtOpeningsKeepTheRowsEndsOnlyAtItsEnds) {
    LevelFixture f(0);
    const std::vector<QiangBarVertex> pieces = {QiangBarVertex(0, 0, 0), QiangBarVertex(1002, 0, 0),
                                                QiangBarVertex(1502, 0, 0), QiangBarVertex(3000, 0, 0),
                                                QiangBarVertex(3502, 0, 0), QiangBarVertex(6000, 0, 0)};
    WallRowTable target;
    WallEndPair pair;
    SetPieceRowEnds(*f.wall, 0, 2, 1, pieces, f.sourcePair, f.source, pair, target);
    EXPECT_EQ(target.startType[0], 1);
    EXPECT_EQ(target.endType[0], 1);
    // Unlike the free ends of a level piece, a cut at an opening stays at the piece's vertex, with
    // no cover taken off.
    EXPECT_DOUBLE_EQ(target.rows[0].cutStart.point.x, 1502.0);
    // The source's end information belongs to the row's real start, so a middle piece must leave
    // the pair as it was.
    EXPECT_EQ(pair.start.kind, WallEndPair{}.start.kind);
    SetPieceRowEnds(*f.wall, 0, 0, 1, pieces, f.sourcePair, f.source, pair, target);
    EXPECT_EQ(target.startType[0], 5);
    EXPECT_DOUBLE_EQ(target.rows[0].cutStart.point.x, -77.0);
    EXPECT_EQ(pair.start.kind, 4);
    // Vertices 4 and 5 are the last two in the list, so this piece ends where the row ends and
    // takes the source's type 6 and cut at 6077.
    SetPieceRowEnds(*f.wall, 0, 4, 1, pieces, f.sourcePair, f.source, pair, target);
    EXPECT_EQ(target.endType[0], 6);
    EXPECT_DOUBLE_EQ(target.rows[0].cutEnd.point.x, 6077.0);
}

// A quarter circle of radius 1000 about the origin, turning left from (1000, 0) to (0, 1000). The
// offset of -85 lies to the right of travel, away from the centre, so the row's radius is 1085.
// The tangent runs along +y at the start and along -x at the end, so pulling back by the cover
// gives (1085, cover) and (cover, 1085).
TEST(RowPieceEnds, AnArcPieceOffsetFromTheAxisAndPulledBackAlongItsTangents) {
    LevelFixture f(0);
    const double cover = ModuleWallSettings().EndCover;
    QiangBarVertex start(1000, 0, 0);
    // A bulge is the tangent of a quarter of the arc's angle: 90 degrees here, hence pi / 8.
    start.bulge = static_cast<float>(std::tan(std::numbers::pi / 8));
    const std::vector<QiangBarVertex> pieces = {start, QiangBarVertex(0, 1000, 0)};
    WallRowTable target;
    WallEndPair pair;
    // With no reference points given, neither end can count as the row's own, so the start comes
    // out free, as type 3, and not as the source's 5.
    SetArcLevelPieceRowEnds(*f.wall, 0, 0, 100, sys::GradeDiameter(3, 12), 0, -85.0, pieces, {}, f.sourcePair,
                            f.source, pair, target);
    EXPECT_EQ(target.startType[0], 3);
    EXPECT_NEAR(target.rows[0].cutStart.point.x, 1085.0, 1e-3) << "row 0 lies outside a left-turning arc";
    EXPECT_NEAR(target.rows[0].cutStart.point.y, cover, 1e-3);
    // Only the cut points move along the straight tangents; the line itself keeps the bulge of the
    // piece.
    EXPECT_FLOAT_EQ(target.rows[0].lineStart.bulge, start.bulge);
    EXPECT_NEAR(target.rows[0].cutEnd.point.x, cover, 1e-3);
    EXPECT_NEAR(target.rows[0].cutEnd.point.y, 1085.0, 1e-3);
}

} // namespace
} // namespace durvane
