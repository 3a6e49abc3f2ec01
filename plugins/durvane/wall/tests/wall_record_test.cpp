// The wall member's stored record: the current version written and read back, the older
// versions the reader still takes, the colour a record without one gets, copy and comparison.
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/stream/file_stream.h"

namespace durvane {
namespace {

using testing::WallHost;

std::vector<std::uint8_t> Saved(const CQiangGouJian& wall) {
    sys::FileStream s;
    wall.Write(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

void Load(const std::vector<std::uint8_t>& bytes, CQiangGouJian& wall) {
    sys::FileStream s;
    s.sys::MemoryStream::Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    s.Seek(0);
    wall.Read(&s);
}

// A stream of an older record built field by field.
class Record {
public:
    Record& Byte(int v) {
        s_.WriteByte(v);
        return *this;
    }
    Record& Var(std::int32_t v) {
        s_.WriteVarInt(v);
        return *this;
    }
    Record& Text(const wchar_t* t) {
        s_.WriteWString(t);
        return *this;
    }
    Record& I32(std::int32_t v) {
        s_.WriteInt32(v);
        return *this;
    }
    Record& I16(std::int16_t v) {
        s_.WriteInt16(v);
        return *this;
    }
    Record& U64(std::uint64_t v) {
        s_.WriteUInt64(v);
        return *this;
    }
    Record& Point(double x, double y) {
        s_.WritePoint2d(sys::Point2d(x, y));
        return *this;
    }
    Record& Double(double v) {
        s_.WriteDouble(v);
        return *this;
    }
    Record& Spec(const wchar_t* text) {
        const sys::RebarAltSpacingSpec spec = sys::RebarAltSpacingSpec::FromText(text);
        s_.WriteByte(spec.diameterByte);
        s_.WriteByte(spec.secondDiameterByte);
        s_.WriteUInt16(spec.word);
        return *this;
    }
    std::vector<std::uint8_t> Bytes() const { return std::vector<std::uint8_t>(s_.Data(), s_.Data() + s_.Size()); }

private:
    sys::FileStream s_;
};

CQiangGouJian SampleWall() {
    CQiangGouJian wall;
    wall.memberName = L"Q7";
    wall.number = L"12";
    wall.locked = 1;
    wall.bottomOffset = -300;
    wall.topOffset = 150;
    wall.foundationThickness = 800;
    wall.thickness = 250;
    wall.path = {WallPathVertex(sys::PolyVertex(0, 0), 150, -300), WallPathVertex(sys::PolyVertex(4000, 0), 150, -300),
                 WallPathVertex(sys::PolyVertex(sys::Point2d(4000, 3000), 0.25f), 100, -200),
                 WallPathVertex(sys::PolyVertex(7000, 6000), 100, -200)};
    wall.RebuildSegments(false, false);
    WallOpening door;
    door.from = 500.5;
    door.to = 1500;
    door.height = 2100;
    door.bottom = 10;
    door.bars = sys::RebarCountSpec::FromText(L"2C16");
    wall.segments[0].openings.push_back(door);
    wall.rows[0] = {sys::RebarAltSpacingSpec::FromText(L"C12@200"), sys::RebarAltSpacingSpec::FromText(L"C14@150")};
    wall.rows[1] = {sys::RebarAltSpacingSpec::FromText(L"C10/8@200"), sys::RebarAltSpacingSpec::FromText(L"C14@150")};
    wall.rows[2] = {sys::RebarAltSpacingSpec::FromText(L"C8@100"), sys::RebarAltSpacingSpec::FromText(L"C8@100")};
    wall.rowCount = 3;
    wall.outerCover = 30;
    wall.innerCover = 20;
    wall.tieSpec = sys::RebarTieSpec::FromText(L"C6@600x450矩");
    wall.fromSection = 1;
    wall.hookStyle = 5;
    wall.dowelMode = 1;
    wall.tieHook = 0;
    wall.concreteGrade = 35;
    wall.topFollowsRoof = 0;
    wall.tieBars = {11, 12};
    wall.verticalBars = {21};
    wall.strengtheningBars = {31};
    wall.copingBars = {41, 42};
    wall.copingStirrups = {51};
    wall.openingBars = {61};
    HorizontalBarEntry entry;
    entry.barId = 71;
    entry.displayOffsets = {{440, 0}, {-880, 10}};
    entry.textPositions = {50, 30};
    wall.horizontalBars = {entry};
    wall.coping = QiangCopingSpec(L"4C18;2C16;C8@200;300(4)");
    wall.SetColor(sys::Color(0xC2123456));
    return wall;
}

TEST(WallRecord, TheCurrentVersionReadsBackEqual) {
    WallHost host;
    const CQiangGouJian wall = SampleWall();
    ASSERT_EQ(wall.coping.Kind(), QiangCopingSpec::kCopingBeam);
    const std::vector<std::uint8_t> bytes = Saved(wall);
    EXPECT_EQ(bytes[0], 22);
    CQiangGouJian back;
    Load(bytes, back);
    EXPECT_TRUE(back.IsEqual(&wall));
    EXPECT_TRUE(wall.IsEqual(&back));
    EXPECT_EQ(Saved(back), bytes);
    EXPECT_EQ(back.segments[0].openings[0].from, static_cast<double>(500.5f)) << "openings keep floats";
}

TEST(WallRecord, TwoEqualRowsAreStoredAsOne) {
    WallHost host;
    struct Case {
        int rowCount;
        bool equal;
        int stored;
    };
    for (const Case c : {Case{2, true, 1}, Case{2, false, 2}, Case{3, true, 3}}) {
        CQiangGouJian wall;
        wall.SetColor(sys::Color(0xC2FFFFFF));
        wall.rowCount = c.rowCount;
        if (!c.equal) wall.rows[1].vertical = sys::RebarAltSpacingSpec::FromText(L"C10@200");
        const std::vector<std::uint8_t> bytes = Saved(wall);
        // version, empty number, name "Q1" (count and two bytes), six bytes, five var-ints of 0:
        // the stored row count next.
        EXPECT_EQ(bytes[1 + 1 + 3 + 6 + 5], c.stored) << c.rowCount;
        CQiangGouJian back;
        Load(bytes, back);
        EXPECT_EQ(back.rowCount, c.rowCount);
        EXPECT_TRUE(QiangLayerSpec::Equals(back.rows[1], wall.rows[1]));
        EXPECT_TRUE(back.IsEqual(&wall));
    }
}

TEST(WallRecord, BulgesAreStoredForEveryVertexOnlyWhenOneIsAnArc) {
    WallHost host;
    CQiangGouJian straight;
    straight.path = {WallPathVertex(sys::PolyVertex(0, 0), 0, 0), WallPathVertex(sys::PolyVertex(1000, 0), 0, 0)};
    CQiangGouJian arc = straight;
    arc.path[0].bulge = 0.5f;
    CQiangGouJian nearlyStraight = straight;
    nearlyStraight.path[0].bulge = 0.0005f;
    const std::size_t plain = Saved(straight).size();
    EXPECT_EQ(Saved(arc).size(), plain + 2 * sizeof(double));
    EXPECT_EQ(Saved(nearlyStraight).size(), plain);
    CQiangGouJian back;
    Load(Saved(nearlyStraight), back);
    EXPECT_EQ(back.path[0].bulge, 0.0f) << "read back straight";
}

// A record of version v up to its path; the caller goes on from the vertex count.
void Head(Record& r, int v) {
    r.Byte(v);
    if (v >= 5 && v <= 20) r.Text(L"old").Text(L"older");
    if (v >= 4) r.Text(L"3");
    r.Text(L"Q9").Byte(0);
    if (v >= 3) r.Byte(0);
    if (v >= 14) r.Byte(1);
    if (v >= 16) r.Byte(1);
    if (v >= 17) r.Byte(30);
    if (v >= 18) r.Byte(1);
    r.Var(-100).Var(200).Var(300);
    if (v >= 15) r.Var(0).Var(0);
    r.Var(1).Var(1).Spec(L"C14@150").Spec(L"C12@200");
    r.Byte(3).Byte(6).I16(600).I16(600).Byte(1);
    if (v >= 11) r.Byte(0);
}

TEST(WallRecord, AVersionNineRecordReadsATopOffsetPerVertex) {
    WallHost host;
    Record r;
    Head(r, 9);
    r.Var(2);
    for (int i = 0; i < 2; ++i) r.Point(1000.0 * i, 0).Double(0).I32(777);
    r.Var(0);                  // segments
    r.Var(1).U64(5);           // ties
    r.Var(0);                  // horizontal bars
    for (int i = 0; i < 4; ++i) r.Var(0); // vertical, strengthening, coping bars, stirrups
    CQiangGouJian wall;
    Load(r.Bytes(), wall);
    ASSERT_EQ(wall.path.size(), 2u);
    EXPECT_EQ(wall.number, L"3");
    EXPECT_EQ(wall.memberName, L"Q9");
    EXPECT_EQ(wall.path[1].point.x, 1000.0);
    EXPECT_EQ(wall.path[0].topOffset, 200) << "up to version 11 the vertex offsets become the wall's";
    EXPECT_EQ(wall.path[0].bottomOffset, -100);
    EXPECT_EQ(wall.rowCount, 2);
    EXPECT_EQ(wall.rows[1].vertical.Spacing(), 150);
    EXPECT_EQ(wall.dowelMode, 255) << "not in version 9";
    EXPECT_EQ(wall.tieBars, (std::vector<std::uint64_t>{5}));
}

TEST(WallRecord, TieIdsBeforeAndAfterTheTieListAndTextPositions) {
    WallHost host;
    struct Case {
        int version;
        std::vector<std::uint64_t> ties;
        std::vector<std::int32_t> positions;
    };
    const Case cases[] = {{6, {7}, {50, 50}}, {8, {7, 8}, {20, 80}}};
    for (const Case& c : cases) {
        Record r;
        Head(r, c.version);
        r.Var(2);
        for (int i = 0; i < 2; ++i) r.Point(1000.0 * i, 0).Double(0);
        r.Var(0);
        if (c.version >= 8) r.Var(2).U64(7).U64(8);
        else r.U64(7);
        r.Var(1).U64(99).Var(2).Point(1, 2).Point(3, 4);
        if (c.version >= 7) r.I16(20).I16(80);
        for (int i = 0; i < 4; ++i) r.Var(0);
        CQiangGouJian wall;
        Load(r.Bytes(), wall);
        EXPECT_EQ(wall.tieBars, c.ties) << c.version;
        ASSERT_EQ(wall.horizontalBars.size(), 1u);
        EXPECT_EQ(wall.horizontalBars[0].textPositions, c.positions) << c.version;
        EXPECT_EQ(wall.horizontalBars[0].displayOffsets[1], sys::Point2d(3, 4));
    }
}

TEST(WallRecord, AColourlessRecordTakesTheSettingsColourOfItsState) {
    WallHost host;
    ModuleWallSettings() = MakeDefaultWallSettings();
    CQiangGouJian computed;
    computed.verticalBars = {9};
    computed.SetColor(sys::Color(0));
    CQiangGouJian plain;
    plain.SetColor(sys::Color(0xFF000000));
    CQiangGouJian coloured;
    coloured.SetColor(sys::Color(0x00010203));
    struct Case {
        const CQiangGouJian* wall;
        std::uint32_t colour;
    };
    const Case cases[] = {{&computed, 0xC2A64F30}, {&plain, 0xC2FFFFFF}, {&coloured, 0x00010203}};
    for (const Case& c : cases) {
        CQiangGouJian back;
        Load(Saved(*c.wall), back);
        EXPECT_EQ(back.GetColor().Value(), c.colour);
    }
}

TEST(WallRecord, NewerOrCutRecordsThrow) {
    WallHost host;
    std::vector<std::uint8_t> bytes = Saved(SampleWall());
    std::vector<std::uint8_t> newer = bytes;
    newer[0] = 23;
    CQiangGouJian wall;
    EXPECT_THROW(Load(newer, wall), const char*);
    for (std::size_t cut : {std::size_t{1}, bytes.size() / 2, bytes.size() - 1}) {
        CQiangGouJian partial;
        EXPECT_THROW(Load(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(cut)), partial),
                     const char*)
            << cut;
    }
}

TEST(WallRecord, CopiesAndComparisons) {
    WallHost host;
    const CQiangGouJian wall = SampleWall();
    std::unique_ptr<sys::HandledObject> copy(wall.Clone(nullptr));
    EXPECT_TRUE(copy->IsEqual(&wall));
    CQiangGouJian target;
    EXPECT_EQ(wall.Clone(&target), &target);
    EXPECT_TRUE(target.IsEqual(&wall));
    sys::Entity other;
    EXPECT_THROW(wall.Clone(&other), const char*);

    CQiangGouJian a, b;
    a.rowCount = b.rowCount = 4;
    b.rows[4].vertical = sys::RebarAltSpacingSpec::FromText(L"C25@100");
    EXPECT_TRUE(a.IsEqual(&b)) << "rows beyond the row count are not compared";
    b.rows[3].vertical = sys::RebarAltSpacingSpec::FromText(L"C25@100");
    EXPECT_FALSE(a.IsEqual(&b));
    EXPECT_FALSE(a.IsEqual(nullptr));

    const std::function<void(CQiangGouJian&)> changes[] = {
        [](CQiangGouJian& w) { w.coping = QiangCopingSpec(L"2C18+2C16"); },
        [](CQiangGouJian& w) { w.foundationThickness = 499; },
        [](CQiangGouJian& w) { w.tieSpec.pattern = 0; },
        [](CQiangGouJian& w) { w.horizontalBars[0].barId += 1; },
        [](CQiangGouJian& w) { w.segments[0].openings.clear(); },
        [](CQiangGouJian& w) { w.path[2].topOffset = 0; },
        [](CQiangGouJian& w) { w.topFollowsRoof = 1; },
    };
    for (const auto& change : changes) {
        CQiangGouJian changed = SampleWall();
        change(changed);
        EXPECT_FALSE(changed.IsEqual(&wall));
    }
    // Of the horizontal bars only the ids are compared: where their labels are drawn is not.
    CQiangGouJian moved = SampleWall();
    ASSERT_FALSE(moved.horizontalBars.empty());
    moved.horizontalBars[0].textPositions[1] = 31;
    moved.horizontalBars[0].displayOffsets.clear();
    EXPECT_TRUE(moved.IsEqual(&wall));
}

TEST(WallRecord, LabelAndLock) {
    CQiangGouJian wall;
    std::wstring label;
    wall.GetLabel(&label);
    EXPECT_EQ(label, L" Q1");
    EXPECT_TRUE(wall.SetLocked(true));
    EXPECT_FALSE(wall.SetLocked(true)) << "unchanged";
    EXPECT_TRUE(wall.IsLocked());
    EXPECT_STREQ(wall.DisplayName(), L"墙");
}

} // namespace
} // namespace durvane
