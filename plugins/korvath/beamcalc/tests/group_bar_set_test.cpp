/*
 * Checks bar paths, which are points joined by straight or arc segments, and the bar sets that
 * hold them together with end shapes and joints. Shortening a path uses up the extension at that
 * end before it moves points, and a path keeps its built polylines as a cache that copies and
 * comparisons leave out. Sets add their shapes to a path's display and work out pieces from its
 * length, the shapes and the joints. Records are tested by writing bytes and reading them back,
 * whole and damaged.
 */
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/bars/group_bar_set.h"
#include "tolvek/sys/stream/file_stream.h"

namespace korvath {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Polylines = std::vector<std::vector<sys::Point3d>>;

// The bulge of an arc is the tangent of a quarter of its sweep, positive when it turns
// counter-clockwise; 90 / 4 = 22.5 degrees makes this a quarter circle.
constexpr double kQuarterBulge = 0.41421356237309503; // tan(22.5 degrees)

// Each segment has one bulge, so there is one fewer than points. points must not be empty, as
// size() - 1 would wrap around.
GroupBarPath StraightPath(std::vector<sys::Point3d> points)
{
    std::vector<double> bulges(points.size() - 1, 0.0);
    return GroupBarPath(std::move(points), std::move(bulges));
}

Bytes Written(const GroupBarSet& set)
{
    sys::FileStream s;
    set.Write(s);
    return Bytes(s.Data(), s.Data() + s.Size());
}

// Writing leaves the stream at its end, so it is set back to 0 before the read. What Read throws
// passes on to the caller.
GroupBarSet ReadSet(const Bytes& bytes, int version)
{
    sys::FileStream s;
    if (!bytes.empty()) s.Write(bytes.data(), static_cast<int>(bytes.size()));
    s.Seek(0);
    GroupBarSet set;
    set.Read(s, version);
    return set;
}

TEST(GroupBarPathAdjust, ExtensionsTakeChangesBeforeTheSegments)
{
    GroupBarPath path = StraightPath({{0, 0, 0}, {1000, 0, 0}, {1000, 2000, 0}});
    path.AdjustLength(300, true);
    EXPECT_EQ(path.startExtension, 300);
    EXPECT_DOUBLE_EQ(path.points[0].x, 0);
    path.AdjustLength(-200, true);
    EXPECT_EQ(path.startExtension, 100);
    // The 100 left in the extension goes first and the other 400 is cut from the first segment, so
    // x 0 moves to 400 and 600 + 2000 = 2600 is left.
    path.AdjustLength(-500, true);
    EXPECT_EQ(path.startExtension, 0);
    EXPECT_NEAR(path.points[0].x, 400, 1e-9);
    EXPECT_NEAR(path.Length(), 2600, 1e-9);

    // The end has no extension to use up, so the last point moves at once, from y 2000 to 1200.
    path.AdjustLength(-800, false);
    EXPECT_NEAR(path.points.back().y, 1200, 1e-9);
    path.AdjustLength(250, false);
    EXPECT_EQ(path.endExtension, 250);
}

TEST(GroupBarPathAdjust, AWholeStraightSegmentCountsItsTruncatedLength)
{
    GroupBarPath path = StraightPath({{0, 0, 0}, {1000.6, 0, 0}, {1000.6, 3000, 0}});
    // The first segment, 1000.6 long, counts as 1000: it is dropped with its bulge, and 1200 -
    // 1000 = 200 comes off the next. Its full length would give y 199.4.
    path.AdjustLength(-1200, true);
    ASSERT_EQ(path.points.size(), 2u);
    ASSERT_EQ(path.bulges.size(), 1u);
    EXPECT_NEAR(path.points[0].y, 200, 1e-9);
    EXPECT_NEAR(path.points[0].x, 1000.6, 1e-9);
}

TEST(GroupBarPathAdjust, ShorteningAlongAnArcKeepsTheRestOfTheArc)
{
    // A quarter circle of radius 1000 about (0, 0), from (1000, 0) to (0, 1000).
    for (double sign : {1.0, -1.0}) {
        const sys::Point3d a{1000, 0, 50}, b{0, 1000, 50};
        GroupBarPath path = sign > 0 ? GroupBarPath({a, b}, {kQuarterBulge}) : GroupBarPath({b, a}, {-kQuarterBulge});
        const double quarter = 1000 * M_PI / 2;
        EXPECT_NEAR(path.Length(), quarter, 1e-6);
        // 785 of the 1570.8 is cut off, so 785.8 or about 45 degrees is left. The bulge of that is
        // tan(45 / 4 degrees) = tan(pi / 16); the cut in whole numbers is why the checks allow a
        // small difference.
        const int half = static_cast<int>(std::round(quarter / 2));
        path.AdjustLength(-half, false);
        EXPECT_NEAR(path.points[1].x, 1000 * std::cos(M_PI / 4), 1.0) << sign;
        EXPECT_NEAR(path.points[1].y, 1000 * std::sin(M_PI / 4), 1.0) << sign;
        EXPECT_DOUBLE_EQ(path.points[1].z, 50);
        EXPECT_NEAR(path.bulges[0], sign * std::tan(M_PI / 16), 1e-3) << sign;
        EXPECT_NEAR(path.Length(), quarter - half, 1.0) << sign;

        path.AdjustLength(-half / 2, true);
        EXPECT_NEAR(path.Length(), quarter - half - half / 2, 1.0) << sign;
        // The start has moved along the circle and not along the chord, so it is still 1000 from
        // the centre.
        EXPECT_NEAR(std::hypot(path.points[0].x, path.points[0].y), 1000, 1e-6);
    }
}

TEST(GroupBarPathDisplay, ArcsOfMoreThanTwoDegreesAreCutIntoDegreeSteps)
{
    GroupBarPath path({{-2000, 0, 0}, {1000, 0, 0}, {0, 1000, 0}, {0, 3000, 0}}, {0.0, kQuarterBulge, 0.0});
    path.startExtension = 100;
    path.endExtension = 200;
    Polylines out;
    path.BuildDisplay(out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].size(), 2u);
    EXPECT_EQ(out[1].size(), 90u);
    EXPECT_EQ(out[2].size(), 2u);
    EXPECT_NEAR(out[0][0].x, -2100, 1e-9);
    EXPECT_NEAR(out[2][1].y, 3200, 1e-9);
    EXPECT_NEAR(out[1].front().x, 1000, 1e-6);
    EXPECT_NEAR(out[1].back().y, 1000, 1e-6);

    // Clockwise arcs are listed from the path's own start.
    GroupBarPath reversed({{0, 1000, 0}, {1000, 0, 0}}, {-kQuarterBulge});
    reversed.BuildDisplay(out = {});
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NEAR(out[0].front().y, 1000, 1e-6);
    EXPECT_NEAR(out[0].back().x, 1000, 1e-6);

    // The limit itself: a sweep of two degrees, with a bulge of tan(2 / 4 degrees), is still drawn
    // as a chord of two points.
    const double twoDegrees = std::tan(2.0 * M_PI / 180 / 4);
    GroupBarPath flat({{1000, 0, 0}, {999.39, 34.9, 0}}, {twoDegrees});
    flat.BuildDisplay(out = {});
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].size(), 2u);
}

TEST(GroupBarPathDisplay, SetShapesAreAddedAtBothEndsOfTheCache)
{
    GroupBarSet set(L"下1排", 2);
    set.startShape.SetSingleSegment(300, -90);
    set.endShape.SetSingleSegment(20, -90);
    GroupBarPath path = StraightPath({{0, 0, 0}, {5000, 0, 0}});
    path.startDirection = path.endDirection = {0, 1, 0};
    set.paths.push_back(path);
    Polylines out;
    set.DisplayPath(0, out);
    ASSERT_EQ(out.size(), 1u);
    // The polyline runs from the tip of the start shape through the path's two points to the tip
    // of the end shape. The end shape's 20 is drawn 80 long, while the 300 is kept.
    ASSERT_EQ(out[0].size(), 4u);
    EXPECT_NEAR((out[0][1] - out[0][0]).Length(), 300, 1e-6);
    EXPECT_NEAR((out[0][3] - out[0][2]).Length(), 80, 1e-6);
    set.FirstPathDisplay(out);
    EXPECT_EQ(out[0].size(), 2u);
    set.DisplayPath(5, out);
    EXPECT_TRUE(out.empty());

    // A length change empties the cache so that the next display is built anew.
    set.paths[0].AdjustLength(100, false);
    EXPECT_TRUE(set.paths[0].displayPaths.empty());
}

TEST(GroupBarPathCompare, EveryStoredFieldCountsButNotTheCache)
{
    const GroupBarPath base = StraightPath({{0, 0, 0}, {5000, 0, 0}});
    GroupBarPath other = base;
    other.displayPaths = {{{1, 2, 3}}};
    EXPECT_TRUE(other == base);
    const GroupBarPath copied = other;
    EXPECT_TRUE(copied.displayPaths.empty());
    other.endDirection = {0, 0, 1};
    EXPECT_FALSE(other == base);
    other = base;
    other.startExtension = 1;
    EXPECT_FALSE(other == base);
    other = base;
    other.bulges[0] = 0.1;
    EXPECT_FALSE(other == base);
}

TEST(GroupBarSetRecord, RoundTripAndOldPathRecords)
{
    GroupBarSet set(L"上1排", 3);
    set.SetSpec(RebarSpec{3, 22}, 2);
    set.reserved = 9;
    set.joints = {RebarJoint(4000, RebarJoint::kSleeve, 0)};
    set.startShape.SetSingleSegment(400, -90);
    GroupBarPath path({{0, 0, 10}, {3000, 0, 10}, {3000, 3000, 10}}, {0.0, kQuarterBulge});
    path.startDirection = {0, 0, 1};
    path.endDirection = {0, 0, -1};
    path.startExtension = -15;
    path.endExtension = 250;
    set.paths = {path, StraightPath({{0, 200, 10}, {3000, 200, 10}})};
    const Bytes bytes = Written(set);
    const GroupBarSet read = ReadSet(bytes, 3);
    EXPECT_TRUE(read == set);
    EXPECT_EQ(Written(read), bytes);
    GroupBarSet changed = read;
    changed.reserved = 0;
    EXPECT_FALSE(changed == set);

    // An old path: two directions, two plan points, a bulge, an elevation, two extensions.
    sys::FileStream s;
    s.WriteVector3d({0, 0, 1});
    s.WriteVector3d({0, 0, 1});
    s.WritePoint2d({0, 0});
    s.WritePoint2d({2000, 0});
    s.WriteDouble(0.25);
    s.WriteDouble(-350);
    s.WriteVarInt(30);
    s.WriteVarInt(-40);
    s.Seek(0);
    GroupBarPath old;
    old.Read(s, 1);
    ASSERT_EQ(old.points.size(), 2u);
    EXPECT_DOUBLE_EQ(old.points[1].x, 2000);
    EXPECT_DOUBLE_EQ(old.points[0].z, -350);
    EXPECT_DOUBLE_EQ(old.points[1].z, -350);
    EXPECT_EQ(old.bulges, std::vector<double>{0.25});
    EXPECT_EQ(old.startExtension, 30);
    EXPECT_EQ(old.endExtension, -40);
}

TEST(GroupBarSetRecord, ForgedCountsEndInTheStreamError)
{
    GroupBarSet set(L"x", 1);
    Bytes bytes = Written(set);
    // The path count is the last field.
    bytes[bytes.size() - 1] = 0x7F;
    bytes[bytes.size() - 2] = 0xFF;
    // The set has no paths, so the large count asks for records that are not there and the read
    // throws when the bytes run out.
    EXPECT_THROW(ReadSet(bytes, 3), const char*);
    const Bytes whole = Written(set);
    EXPECT_THROW(ReadSet(Bytes(whole.begin(), whole.end() - 1), 3), const char*);
}

TEST(GroupBarSetPieces, LengthsOfPiecesBetweenJoints)
{
    GroupBarSet set(L"上1排", 1);
    set.spec = RebarSpec{3, 25};
    set.paths = {StraightPath({{0, 0, 0}, {9000, 0, 0}})};
    int length = 0, full = 0;
    set.PieceLength(0, &length, &full, false);
    EXPECT_EQ(length, 9000);
    EXPECT_EQ(full, 0);

    // Without an open project the shapes add their segment lengths only.
    set.startShape.SetSingleSegment(375, -90);
    set.endShape.SetSingleSegment(400, -90);
    set.PieceLength(0, &length, &full, false);
    EXPECT_EQ(length, 9000);
    EXPECT_EQ(full, 9775);

    // The second gap starts where the first lap ends, so the laps lie at 3000 to 3800 and at 6300
    // to 7100, and a piece covers the laps at its ends. Piece 0 runs from 0 to 3800, piece 1 from
    // 3000 to 7100 (4100) and piece 2 from 6300 to 9000 (2700). The shapes add 375 to the first
    // and 400 to the last; piece 1 touches neither, so its full length is 0.
    set.joints = {RebarJoint(3000, RebarJoint::kLap, 800), RebarJoint(2500, RebarJoint::kLap, 800)};
    struct Case {
        int piece, length, full;
    };
    const Case cases[] = {{0, 3800, 4175}, {1, 4100, 0}, {2, 9000 - 5500 - 800, 9000 - 6300 + 400}};
    for (const Case& c : cases) {
        set.PieceLength(c.piece, &length, &full, false);
        EXPECT_EQ(length, c.length) << c.piece;
        EXPECT_EQ(full, c.full) << c.piece;
    }
}

TEST(GroupBarSetPieces, SettingTheFirstOrLastPieceMovesTheBarEnds)
{
    GroupBarSet set(L"上1排", 1);
    set.paths = {StraightPath({{0, 0, 0}, {9000, 0, 0}}), StraightPath({{0, 100, 0}, {9000, 100, 0}})};
    set.joints = {RebarJoint(3000, RebarJoint::kSleeve, 45)};
    // The first piece is the gap plus the sleeve's effective length: 3023.
    set.SetPieceLength(3027, true);
    // 3027 is only 4 more than the piece has, and nothing changes; the 4 added to the last piece
    // below is passed over too.
    EXPECT_EQ(set.joints[0].gap, 3000);
    EXPECT_EQ(set.paths[0].startExtension, 0);
    // 500 more than 3023: the gap and the start extension of both paths grow by 500 together, so
    // the joint stays where it was along the bar.
    set.SetPieceLength(3523, true);
    EXPECT_EQ(set.joints[0].gap, 3500);
    EXPECT_EQ(set.paths[0].startExtension, 500);
    EXPECT_EQ(set.paths[1].startExtension, 500);

    int last = 0;
    set.PieceLength(1, &last, nullptr, false);
    EXPECT_EQ(last, 9500 - 3500);
    set.SetPieceLength(last + 4, false);
    EXPECT_EQ(set.paths[0].endExtension, 0);
    // With no end extension to use up, the cut of 1000 moves the last points of both paths from
    // 9000 to 8000.
    set.SetPieceLength(last - 1000, false);
    EXPECT_NEAR(set.paths[0].points.back().x, 8000, 1e-9);
    EXPECT_NEAR(set.paths[1].points.back().x, 8000, 1e-9);
}

} // namespace
} // namespace korvath
