// The raft edge bar sets of the foundation model: tapered legs, the record in its versions,
// cutting at partition joints, joint pieces, the list's length texts, and damaged records.
#include "plugins/korvath/basemodel/zrd_raft_rebar.h"

#include <gtest/gtest.h>

#include <vector>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/stream/file_stream.h"

namespace korvath {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The damaged-record test compares sets through these bytes, so a difference that Write does not
// store goes unnoticed there.
Bytes ZrdRaftRebarSaved(const ZrdRaftRebar& r) {
    sys::FileStream s;
    r.Write(&s);
    return Bytes(s.Data(), s.Data() + s.Size());
}

// Read reports a bad record by throwing a string literal, and that is the one exception type
// turned into false here. Anything else escapes and fails the test. The Seek puts the stream back
// to the first byte after the copy has moved it to the end.
bool ZrdRaftRebarLoad(const Bytes& b, ZrdRaftRebar& r) {
    sys::FileStream s;
    s.Write(b.data(), static_cast<int>(b.size()));
    s.Seek(0);
    try {
        r.Read(&s);
    } catch (const char*) {
        return false;
    }
    return true;
}

RebarSpec C16() {
    RebarSpec spec;
    spec.grade = 3;
    spec.diameter = 16;
    return spec;
}

// Bar i runs along X from 0 to 3000 at y = 200 * i, so joint lengths in the tests below can be
// read directly as x coordinates.
ZrdRaftRebar ZrdRaftRebarSideBars(int count) {
    ZrdRaftRebar set(77, C16(), ZrdRaftRebar::kPitMouthBars);
    for (int i = 0; i < count; ++i)
        set.AddBar({0, 200.0 * i, 0}, {3000, 200.0 * i, 0});
    return set;
}

// The expected lengths come from a whole-number step between neighbours. With 5 bars it is (500 -
// 300) / 4 = 50 and the last bar reaches 500; with 4 bars it is 200 / 3 = 66, so the last one
// stops at 498. A single bar takes the first length.
TEST(RaftLeg, ATaperedLegRunsFromTheFirstBarToTheLast) {
    const RaftLeg leg{{0, 0, 1}, 300, 500};
    const struct {
        int n;
        std::vector<int> lengths;
    } cases[] = {{5, {300, 350, 400, 450, 500}}, {4, {300, 366, 432, 498}}, {1, {300}}};
    for (const auto& c : cases) {
        std::vector<int> got;
        for (int i = 0; i < c.n; ++i)
            got.push_back(leg.LengthFor(c.n, i));
        EXPECT_EQ(got, c.lengths) << c.n;
    }
    ZrdRaftRebar set = ZrdRaftRebarSideBars(5);
    set.endLegs = {leg};
    std::vector<sys::Point3d> path;
    set.BarPolyline(4, &path);
    // Without start legs the path has three points: body start, body end and the tip of the end
    // leg. Bar 4 lies at y = 800 and its leg is 300 + 4 * 50 = 500 long.
    ASSERT_EQ(path.size(), 3u);
    EXPECT_EQ(path.back(), sys::Point3d(3000, 800, 500));
    RaftLegList equal;
    AppendTapered(equal, {0, 0, 300}, {0, 0, 304});
    EXPECT_EQ(equal[0].second, 0) << "lengths within 5 are one length";
}

TEST(ZrdRaftRebar, RecordRoundTripAndOlderVersions) {
    ZrdRaftRebar set = ZrdRaftRebarSideBars(3);
    set.label = L"3#";
    set.startLegs = {{{0, 0, 1}, 300, 500}};
    set.joints = {RebarJoint(1200, 2, 0)};
    // The second byte is the high half of the stagger. The low half keeps its default 0x32, which
    // is why the value read back is (30 << 8) | 0x32.
    set.SetSecondByte(30);
    ZrdRaftRebar read;
    ASSERT_TRUE(ZrdRaftRebarLoad(ZrdRaftRebarSaved(set), read));
    EXPECT_TRUE(read.IsEqual(&set));
    EXPECT_EQ(read.stagger, (30 << 8) | 0x32);

    // Version 1: the stagger, then a 32-bit value that is skipped; version 0 no stagger.
    for (const int version : {0, 1}) {
        // An older record is made from a current one. Byte 0 is the version and bytes 1 and 2 are
        // the stagger, so the skipped value goes in at offset 3. For version 0 the stagger is
        // removed after that insertion, because removing it first would shift the offset.
        Bytes bytes = ZrdRaftRebarSaved(set);
        bytes[0] = static_cast<std::uint8_t>(version);
        const Bytes spare{1, 2, 3, 4};
        const auto at = bytes.begin() + 3;
        bytes.insert(at, spare.begin(), spare.end());
        if (version == 0) bytes.erase(bytes.begin() + 1, bytes.begin() + 3);
        ZrdRaftRebar old;
        ASSERT_TRUE(ZrdRaftRebarLoad(bytes, old)) << version;
        EXPECT_EQ(old.bars, set.bars);
        EXPECT_EQ(old.stagger, version == 0 ? 0x3232 : set.stagger);
    }
}

TEST(ZrdRaftRebar, AnotherClassIsRefusedAndATransformLeavesLegDirections) {
    ZrdRaftRebar set = ZrdRaftRebarSideBars(2);
    set.endLegs = {{{0, 0, 1}, 300, 0}};
    sys::Entity other;
    EXPECT_ANY_THROW(set.Clone(&other));
    // A direction is a vector, so a translation must not touch it. Moved like a point, (0, 0, 1)
    // would become (100, 0, 1).
    set.TransformBy(sys::Matrix44::Translation(100, 0, 0));
    EXPECT_EQ(set.bars[0].start.x, 100);
    EXPECT_EQ(set.endLegs[0].direction, sys::Point3d(0, 0, 1));
}

// The lists ask every bar for its kind and merge the bars of a non-zero kind as stirrups
// (the printed stirrup list); a raft set is no stirrup, whatever kind of set it is.
TEST(ZrdRaftRebar, TheListsSeeNoStirrupKindWhateverTheSetsOwnKind) {
    for (const int kind : {ZrdRaftRebar::kSideBars, ZrdRaftRebar::kUBars, ZrdRaftRebar::kPitMouthBars}) {
        const ZrdRaftRebar set(1, RebarSpec{3, 12}, static_cast<std::uint8_t>(kind));
        const sys::ZrRebarBase& listed = set;
        EXPECT_EQ(set.RaftKind(), kind);
        EXPECT_EQ(listed.Kind(), 0) << kind;
    }
}

TEST(ZrdRaftRebar, ASleeveCutGivesTwoOverlappingPiecesWithEndCodes) {
    ZrdRaftRebar set = ZrdRaftRebarSideBars(1);
    RebarJoint cut(1000, RebarJoint::kSleeve | ZrdRaftRebar::kPartitionCut, 40);
    // Joint lengths follow one another, so the cut lies at 500 + 1000 = 1500. The first joint has
    // no kPartitionCut bit, so it does not divide the set and stays with the first piece. The
    // overlap of 40 lengthens the piece before the cut, while the next one starts exactly at 1500.
    set.joints = {RebarJoint(500, 1, 0), cut};
    std::vector<ZrdRaftRebar> pieces;
    set.SplitAtJoints(&pieces);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].bars[0].end.x, 1500 + 40);
    EXPECT_EQ(pieces[1].bars[0].start.x, 1500);
    EXPECT_EQ(pieces[0].joints.size(), 1u);
    EXPECT_TRUE(IsEndCode(pieces[0].endLegs));
    EXPECT_TRUE(IsEndCode(pieces[1].startLegs));
    EXPECT_EQ(pieces[0].endLegs[0].second, 4);
}

TEST(ZrdRaftRebar, JointPiecesOverlapByTheJointLength) {
    ZrdRaftRebar set = ZrdRaftRebarSideBars(1);
    // The joints lie at x = 1000 and x = 2000. The piece before a joint runs 400 past it, so the
    // pieces cover 0 to 1400, 1000 to 2400 and 2000 to the end.
    set.joints = {RebarJoint(1000, 1, 400), RebarJoint(1000, 1, 400)};
    std::vector<std::vector<sys::Point3d>> pieces;
    set.JointPieces(&pieces);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0][1].x, 1400);
    EXPECT_EQ(pieces[1][0].x, 1000);
    EXPECT_EQ(pieces[1][1].x, 1000 + 1000 + 200 + 200);
    EXPECT_EQ(pieces[2][0].x, 2000);
}

TEST(ZrdRaftRebar, TheListShowsALengthOrARange) {
    testing::HostFixture host;
    host.document.roundingByte = 0x01;
    // Bodies of 3000 and 3040 count as one length and give 3000. With 3060 the result is a range,
    // packed with 3060 in the low 32 bits and 3000 in the high 32 bits.
    const struct {
        double last;
        bool range;
        std::uint64_t value;
    } cases[] = {{3040, false, 3000}, {3060, true, 3060 | (std::uint64_t{3000} << 32)}};
    for (const auto& c : cases) {
        ZrdRaftRebar set(1, C16(), ZrdRaftRebar::kUBars);
        set.AddBar({0, 0, 0}, {3000, 0, 0});
        set.AddBar({0, 200, 0}, {c.last, 200, 0});
        std::uint64_t value = 0;
        EXPECT_EQ(set.BodyLengthRange(&value), c.range) << c.last;
        EXPECT_EQ(value, c.value) << c.last;
    }
    EXPECT_EQ(RoundLengthDigit(1509), 1510);
    EXPECT_EQ(RoundLengthDigit(1501), 1500);
    EXPECT_EQ(RoundLengthDigit(1505), 1505);
    std::wstring category;
    ZrdRaftRebarSideBars(1).CategoryText(&category);
    EXPECT_EQ(category, L"基坑口");
}

TEST(ZrdRaftRebar, DamagedRecordsReadSafely) {
    ZrdRaftRebar set = ZrdRaftRebarSideBars(2);
    set.startLegs = {{{0, 0, 1}, 300, 500}};
    set.joints = {RebarJoint(1200, 2, 40)};
    set.label = L"2#";
    const Bytes whole = ZrdRaftRebarSaved(set);
    // A refused record must leave the target writing the same bytes as before. An accepted one may
    // still hold odd values or an older version number, so its first save can differ from the
    // damaged input; the check is that saving and loading again changes nothing further.
    const auto check = [](const Bytes& bytes) {
        ZrdRaftRebar record;
        const Bytes before = ZrdRaftRebarSaved(record);
        if (!ZrdRaftRebarLoad(bytes, record)) {
            EXPECT_EQ(ZrdRaftRebarSaved(record), before);
            return;
        }
        ZrdRaftRebar once;
        ASSERT_TRUE(ZrdRaftRebarLoad(ZrdRaftRebarSaved(record), once));
        ZrdRaftRebar twice;
        ASSERT_TRUE(ZrdRaftRebarLoad(ZrdRaftRebarSaved(once), twice));
        EXPECT_EQ(ZrdRaftRebarSaved(twice), ZrdRaftRebarSaved(once));
    };
    // The cuts run from the empty record up to one byte short of the whole.
    for (std::size_t cut = 0; cut < whole.size(); ++cut)
        check(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut)));
    for (std::size_t i = 0; i < whole.size(); ++i)
        for (const std::uint8_t v : {std::uint8_t{0}, std::uint8_t{0x7F}, std::uint8_t{0xFF}}) {
            Bytes changed = whole;
            changed[i] = v;
            check(changed);
        }
}

} // namespace
} // namespace korvath
