#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/bars/rebar_shape_edit.h"
#include "plugins/korvath/bars/tests/bar_test_streams.h"

namespace korvath {
namespace {

using bartest::Bytes;
using bartest::BytesOf;
using bartest::Load;

RebarShapeLine Straight(double length, double y = 0)
{
    RebarShapeLine line;
    line.drawn = {{0, y, 0}, {length, y, 0}};
    line.path = line.drawn;
    return line;
}

RebarShapeEdit SampleRecord()
{
    RebarShapeEdit record(L"C16", 2, 4);
    record.positionCode = 3;
    record.y = -120;
    record.Init(RebarSpec{3, 16}, {0, 0, 1}, 3);
    record.endAxis = {0, 1, 0};
    record.startShape.SetSingleSegment(300, -90);
    const int bend[2] = {200, 100};
    record.endShape.SetBend(bend, 2);
    record.joints = {RebarJoint(1900, RebarJoint::kLap, 600), RebarJoint(2500, RebarJoint::kSleeve | 0x80, 0)};
    RebarShapeLine line = Straight(6000);
    line.flags = RebarShapeLine::kMirrorEnd;
    line.drawn.insert(line.drawn.begin() + 1, {3000, 0, 40});
    record.lines.push_back(line);
    record.lines.push_back(Straight(6000, 100));
    return record;
}

Bytes Written(const RebarShapeEdit& record, int groupType)
{
    sys::FileStream s;
    record.Write(s, groupType);
    return BytesOf(s);
}

RebarShapeEdit ReadBack(const Bytes& bytes, int groupType, int version, std::uint32_t* consumed = nullptr)
{
    sys::FileStream s;
    Load(s, bytes);
    RebarShapeEdit record;
    record.Read(s, groupType, version);
    if (consumed != nullptr) *consumed = s.Tell();
    return record;
}

TEST(RebarShapeEditRecord, NewRecordHasItsDefaultsAndNoTrailingTagForTopBars)
{
    const RebarShapeEdit record;
    EXPECT_EQ(record.tag, -1);
    EXPECT_EQ(record.spec.grade, 1);
    EXPECT_EQ(record.spec.diameter, 0);
    EXPECT_TRUE(record.lines.empty());
    EXPECT_TRUE(record.name.empty());
    // y, two bytes, two axes, spec, two empty shapes, empty name (a count), joint count,
    // line count; no tag.
    const Bytes bytes = Written(record, 1);
    sys::FileStream probe;
    probe.WriteWString(L"");
    const std::size_t nameSize = probe.Size();
    EXPECT_EQ(bytes.size(), 4 + 1 + 1 + 48 + 2 + 2 + 2 + nameSize + 2 + 4);
    EXPECT_EQ(Written(record, 9).size(), bytes.size() + 4);
}

TEST(RebarShapeEditRecord, RoundTripKeepsEveryStoredField)
{
    const RebarShapeEdit record = SampleRecord();
    for (int groupType : {1, 9}) {
        const Bytes bytes = Written(record, groupType);
        std::uint32_t consumed = 0;
        const RebarShapeEdit read = ReadBack(bytes, groupType, 3, &consumed);
        EXPECT_EQ(consumed, bytes.size()) << groupType;
        EXPECT_EQ(read.tag, groupType == 9 ? 4 : -1);
        // Read lines have no owner; the sample's lines never had one.
        RebarShapeEdit same;
        same.Assign(read);
        same.tag = record.tag;
        EXPECT_TRUE(same.Equals(record)) << groupType;
        EXPECT_EQ(read.lines[0].drawn.size(), 3u);
        EXPECT_EQ(read.lines[0].flags, RebarShapeLine::kMirrorEnd);
        EXPECT_EQ(read.joints.size(), 2u);
        EXPECT_TRUE(read.joints[1].IsMarked());
        EXPECT_EQ(read.y, -120);
        EXPECT_FALSE(read.endShape.NotEqual(record.endShape));
        EXPECT_EQ(Written(read, groupType), bytes);
    }
}

TEST(RebarShapeEditRecord, StirrupTagIsReadOnlyFromVersionThree)
{
    RebarShapeEdit record = SampleRecord();
    record.tag = 7;
    // An old stirrup record has no tag behind it: the byte after it must stay unread.
    Bytes bytes = Written(record, 1);
    bytes.push_back(0xAB);
    std::uint32_t consumed = 0;
    const RebarShapeEdit old = ReadBack(bytes, 9, 2, &consumed);
    EXPECT_EQ(old.tag, -1);
    EXPECT_EQ(consumed, bytes.size() - 1);

    const RebarShapeEdit current = ReadBack(Written(record, 10), 10, 3);
    EXPECT_EQ(current.tag, 7);
}

TEST(RebarShapeEditRecord, NamesAreCutToTwentyNineCharacters)
{
    const std::wstring forty(40, L'梁');
    RebarShapeEdit made(forty, 1, -1);
    EXPECT_EQ(made.name.size(), 29u);

    RebarShapeEdit copy;
    copy.Assign(made);
    EXPECT_EQ(copy.name.size(), 29u);

    // A longer name in a file is cut on reading too.
    RebarShapeEdit record;
    record.name = forty;
    EXPECT_EQ(ReadBack(Written(record, 1), 1, 3).name, forty.substr(0, 29));
}

TEST(RebarShapeEditRecord, TruncatedOrForgedRecordsThrowTheStreamError)
{
    const Bytes bytes = Written(SampleRecord(), 9);
    for (std::size_t cut : {std::size_t{0}, std::size_t{3}, std::size_t{60}, bytes.size() - 1}) {
        const Bytes part(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_THROW(ReadBack(part, 9, 3), const char*) << cut;
    }
    // A line count that claims two thousand million lines ends at the data's end.
    RebarShapeEdit empty;
    Bytes forged = Written(empty, 1);
    const std::size_t countAt = forged.size() - 4;
    forged[countAt + 0] = 0xFF;
    forged[countAt + 1] = 0xFF;
    forged[countAt + 2] = 0xFF;
    forged[countAt + 3] = 0x7F;
    EXPECT_THROW(ReadBack(forged, 1, 3), const char*);
}

TEST(RebarShapeEditKind, SetKindKeepsHighBitsAndStoresFiftyWhole)
{
    RebarShapeEdit record;
    record.SetKind(50);
    EXPECT_EQ(record.kindByte, 50);
    EXPECT_EQ(record.Kind(), 2);
    record.kindByte = 0x52;
    record.SetKind(3);
    EXPECT_EQ(record.kindByte, 0x53);
}

TEST(RebarShapeEditLines, LineAtWrapsBothWays)
{
    RebarShapeEdit record;
    EXPECT_EQ(record.LineAt(0), nullptr);
    for (int i = 0; i < 3; ++i) record.AddLine(Straight(1000, i * 100.0));
    EXPECT_EQ(record.LineAt(-1), &record.lines[2]);
    EXPECT_EQ(record.LineAt(7), &record.lines[1]);
    EXPECT_EQ(record.LineAt(-4), &record.lines[2]);
    EXPECT_EQ(record.lines[0].owner, &record);
}

TEST(RebarShapeEditCompare, EqualsAndSameBarLookAtTheirOwnFields)
{
    const RebarShapeEdit base = SampleRecord();
    struct Case {
        const char* what;
        void (*change)(RebarShapeEdit&);
        bool equals;
        bool sameBar;
    };
    const Case cases[] = {
        {"nothing", [](RebarShapeEdit&) {}, true, true},
        {"y", [](RebarShapeEdit& r) { r.y = 5; }, false, true},
        {"tag", [](RebarShapeEdit& r) { r.tag = 9; }, false, true},
        {"high kind bits", [](RebarShapeEdit& r) { r.kindByte |= 0x40; }, false, true},
        {"row number", [](RebarShapeEdit& r) { r.SetKind(3); }, false, false},
        {"drawn point", [](RebarShapeEdit& r) { r.lines[0].drawn[1].z = 99; }, true, true},
        {"path point", [](RebarShapeEdit& r) { r.lines[0].path[1].x = 5999; }, false, true},
        {"a line less", [](RebarShapeEdit& r) { r.lines.pop_back(); }, false, true},
        {"spec", [](RebarShapeEdit& r) { r.spec.diameter = 18; }, false, false},
        {"name", [](RebarShapeEdit& r) { r.SetName(L"C18"); }, false, false},
        {"joint gap", [](RebarShapeEdit& r) { r.joints[0].gap = 1901; }, false, false},
        {"end shape", [](RebarShapeEdit& r) { r.endShape.Clear(); }, false, false},
        {"end axis", [](RebarShapeEdit& r) { r.endAxis.x = 1; }, false, false},
    };
    for (const Case& c : cases) {
        RebarShapeEdit other;
        other.Assign(base);
        c.change(other);
        EXPECT_EQ(other.Equals(base), c.equals) << c.what;
        EXPECT_EQ(RebarShapeEdit::SameBar(other, base), c.sameBar) << c.what;
    }
}

TEST(RebarShapeLineCompare, EqualsIgnoresTheDrawnPolylineButNotTheOwner)
{
    RebarShapeLine a = Straight(1000);
    RebarShapeLine b = Straight(1000);
    b.drawn[1].y = 50;
    b.flags = 8;
    EXPECT_TRUE(a.Equals(b));
    RebarShapeEdit owner;
    b.owner = &owner;
    EXPECT_TRUE(a.NotEqual(b));
}

TEST(PolylineTrim, KeepingALengthCutsAtAVertexWithinOneMillimetre)
{
    BarPolyline points{{0, 0, 0}, {999.5, 0, 0}, {2000, 0, 0}};
    TrimPolyline(points, 1000, false);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_DOUBLE_EQ(points[1].x, 999.5);

    BarPolyline bent{{0, 0, 0}, {600, 0, 0}, {600, 800, 0}};
    TrimPolyline(bent, 1000, false);
    ASSERT_EQ(bent.size(), 3u);
    EXPECT_NEAR(bent[2].y, 400, 1e-9);

    BarPolyline shortOne{{0, 0, 0}, {500, 0, 0}};
    TrimPolyline(shortOne, 1000, false);
    EXPECT_EQ(shortOne.size(), 2u);
    EXPECT_DOUBLE_EQ(shortOne[1].x, 500);
}

TEST(PolylineTrim, CuttingFromTheStartDropsWholeSegmentsFirst)
{
    BarPolyline bent{{0, 0, 0}, {600, 0, 0}, {600, 800, 0}};
    TrimPolyline(bent, 700, true);
    ASSERT_EQ(bent.size(), 2u);
    EXPECT_NEAR(bent[0].x, 600, 1e-9);
    EXPECT_NEAR(bent[0].y, 100, 1e-9);

    BarPolyline tooShort{{0, 0, 0}, {500, 0, 0}};
    TrimPolyline(tooShort, 800, true);
    ASSERT_EQ(tooShort.size(), 1u);
    EXPECT_DOUBLE_EQ(tooShort[0].x, 500);
}

TEST(RebarShapeLineMoveEnd, BothEndsBothWays)
{
    struct Case {
        int distance;
        bool atStart;
        double firstX, lastX;
    };
    const Case cases[] = {
        {-200, true, -200, 1000},
        {200, true, 200, 1000},
        {300, false, 0, 1300},
        {-300, false, 0, 700},
    };
    for (const Case& c : cases) {
        RebarShapeLine line = Straight(1000);
        RebarShapeLine::MoveEnd(line, c.distance, c.atStart);
        EXPECT_NEAR(line.path.front().x, c.firstX, 1e-9) << c.distance << c.atStart;
        EXPECT_NEAR(line.path.back().x, c.lastX, 1e-9) << c.distance << c.atStart;
        EXPECT_NEAR(line.drawn.front().x, c.firstX, 1e-9);
        EXPECT_NEAR(line.drawn.back().x, c.lastX, 1e-9);
    }
    EXPECT_EQ(static_cast<int>(PolylineLength3d(Straight(1000.4))), 1000);
    EXPECT_EQ(static_cast<int>(PolylineLength3d(Straight(1000.6))), 1001);
}

TEST(RebarShapeLineMoveEnd, AHugeOrEndlessPathFromADamagedRecordStaysDefined)
{
    for (double length : {1e300, std::numeric_limits<double>::infinity()}) {
        RebarShapeLine line = Straight(length);
        RebarShapeLine::MoveEnd(line, -300, false);
        EXPECT_EQ(line.path.size(), 2u) << length;
    }
}

TEST(RebarShapeLineOffset, MovesOneSideOfTheVertexAndResetsThePath)
{
    RebarShapeLine line;
    line.drawn = {{0, 0, 0}, {1000, 0, 0}, {1000, 500, 0}};
    line.path = {{0, 0, 0}, {1000, 500, 0}};
    RebarShapeLine after = line;
    RebarShapeLine::OffsetOutline(after, {100, 0, 0}, 0, false);
    EXPECT_DOUBLE_EQ(after.drawn[0].x, 0);
    EXPECT_DOUBLE_EQ(after.drawn[1].x, 1100);
    EXPECT_DOUBLE_EQ(after.drawn[2].x, 1100);
    EXPECT_EQ(after.path.size(), 3u);
    RebarShapeLine before = line;
    RebarShapeLine::OffsetOutline(before, {-100, 0, 0}, 0, true);
    EXPECT_DOUBLE_EQ(before.drawn[0].x, -100);
    EXPECT_DOUBLE_EQ(before.drawn[1].x, 1000);
}

} // namespace
} // namespace korvath
