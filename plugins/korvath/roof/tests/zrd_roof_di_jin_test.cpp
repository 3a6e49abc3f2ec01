#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/roof/zrd_roof_di_jin.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/formwork/mold_collector.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/stream/file_stream.h"
#include "tolvek/ui/text/text_string.h"

namespace korvath {
namespace {

SlopedFace FlatFace(std::vector<sys::Point2d> plan, double z = 3000) {
    SlopedFace face{{0, 0, 1}, {}};
    for (const sys::Point2d& p : plan)
        face.polygon.emplace_back(p.x, p.y, z);
    return face;
}

std::vector<sys::Point2d> ZrdRoofDiJinRectangle(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

ZrdRoofDiJin Panel(double x0 = 0, double y0 = 0, double x1 = 3000, double y1 = 2000) {
    return ZrdRoofDiJin(RoofSlabBarSet{}, ZrdRoofDiJinRectangle(x0, y0, x1, y1), {FlatFace(ZrdRoofDiJinRectangle(x0, y0, x1, y1))});
}

std::pair<bool, std::wstring> Set(ZrdRoofDiJin& member, const wchar_t* name, const wchar_t* text) {
    sys::Variant v = sys::Variant::FromString(text);
    const bool applied = member.SetProperty(name, &v);
    return {applied, v.GetString() != nullptr ? v.GetString() : L""};
}

// A face along a direction at the given degrees, its lowest edge first.
SlopedFace TurnedFace(double degrees) {
    const double c = std::cos(degrees * 3.14159265358979 / 180);
    const double s = std::sin(degrees * 3.14159265358979 / 180);
    return {{0, 0, 1},
            {{0, 0, 3000},
             {6000 * c, 6000 * s, 3000},
             {6000 * c - 3000 * s, 6000 * s + 3000 * c, 3300},
             {-3000 * s, 3000 * c, 3300}}};
}

TEST(ZrdRoofDiJin, BarAngleOfTheLargestFace) {
    struct Case {
        double degrees;
        int angle;
    };
    for (const Case& c : {Case{45.3, 45}, Case{1, 0}, Case{91.5, 90}, Case{88.5, 90}, Case{177.5, 180},
                          Case{150.4, 151} /* negated first, then truncated */}) {
        EXPECT_EQ(RoofPanelBarAngle({TurnedFace(c.degrees)}), c.angle) << c.degrees;
    }
    // The larger face decides.
    EXPECT_EQ(RoofPanelBarAngle({FlatFace(ZrdRoofDiJinRectangle(0, 0, 10, 10)), TurnedFace(45.3)}), 45);
    EXPECT_EQ(RoofPanelBarAngle({}), 0);
}

TEST(ZrdRoofDiJin, PropertyEditsAlsoWhileLocked) {
    testing::HostFixture host;
    ZrdRoofDiJin member = Panel();
    member.SetBlockHandle(10);
    member.SetLocked(true);
    struct Case {
        const wchar_t* name;
        const wchar_t* text;
        const wchar_t* shown;
    };
    for (const Case& c : {Case{L"X向角度", L"45.8", L"45"}, Case{L"X向角度", L"180", L"180"},
                          Case{L"板厚", L"300", L"300"},
                          Case{L"X向", L"C10@150", L"C10@150"}, Case{L"Y向", L"nonsense", L""},
                          Case{L"编号", L"DJ3", L"DJ3"}, Case{L"砼强度", L"C35", L"C35"}}) {
        const auto [applied, shown] = Set(member, c.name, c.text);
        EXPECT_TRUE(applied) << c.name << " " << c.text;
        EXPECT_EQ(shown, c.shown) << c.name << " " << c.text;
    }
    EXPECT_EQ(member.barSettings.thickness, 300);
    EXPECT_TRUE(member.barSettings.yBars.IsEmpty());
    EXPECT_EQ(member.ConcreteGrade(), 35);
    EXPECT_TRUE(member.IsLocked());
    EXPECT_EQ(Set(member, L"砼强度", L"默认[C30]").second, L"默认[C30]");
    EXPECT_EQ(member.ConcreteGrade(), 30) << "the floor's family-1 grade";
    EXPECT_TRUE(member.IsLocked());
    EXPECT_FALSE(Set(member, L"锁定状态", L"锁定").first);
    EXPECT_TRUE(member.IsSolidDirty());
}

// Its rows take the whole part of the number at the front of the text (a word is 0), without a
// word: the angle brought into 0..360 by whole turns, the thickness through the settings'
// setter (below 50 it is 50, above 800 500), the grade the whole number after the first
// character. Refused on the prompt line is only what the member's bytes cannot keep: an angle
// of 256 to 360 (a byte) and a grade past 7 bits; the member keeps 30, 300 and C35.
TEST(ZrdRoofDiJin, NumbersAreTheirLeadingNumbersAndOnlyWhatTheBytesCannotKeepIsRefused) {
    const struct {
        const wchar_t* row;
        const wchar_t* text;
        bool applied;
        int angle, thickness, grade;
        const wchar_t* said; // null: nothing
    } cases[] = {
        {L"X向角度", L"400", true, 40, 300, 35, nullptr},
        {L"X向角度", L"-30", false, 30, 300, 35, L"X向角度 330 不在 0～255 之间，请重新输入"},
        {L"X向角度", L"-150", true, 210, 300, 35, nullptr},
        {L"X向角度", L"390", true, 30, 300, 35, nullptr},
        {L"X向角度", L"720", false, 30, 300, 35, L"X向角度 360 不在 0～255 之间，请重新输入"},
        {L"X向角度", L"-360", true, 0, 300, 35, nullptr},
        {L"X向角度", L"abc", true, 0, 300, 35, nullptr},
        {L"X向角度", L"255.9", true, 255, 300, 35, nullptr},
        {L"X向角度", L"256", false, 30, 300, 35, L"X向角度 256 不在 0～255 之间，请重新输入"},
        {L"板厚", L"20", true, 30, 50, 35, nullptr},
        {L"板厚", L"900", true, 30, 500, 35, nullptr},
        {L"板厚", L"", true, 30, 50, 35, nullptr},
        {L"板厚", L"250.9", true, 30, 250, 35, nullptr},
        {L"砼强度", L"C40.5", true, 30, 300, 40, nullptr},
        {L"砼强度", L"Cx", true, 30, 300, 30, nullptr}, // 0: the floor's grade
        {L"砼强度", L"C127", true, 30, 300, 127, nullptr},
        {L"砼强度", L"C300", false, 30, 300, 35, L"砼强度 300 不在 0～127 之间，请重新输入"},
        {L"砼强度", L"C-5", false, 30, 300, 35, L"砼强度 -5 不在 0～127 之间，请重新输入"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.row) + L" " + c.text));
        testing::HostFixture host;
        host.floor.concreteGrades[1] = 30;
        ZrdRoofDiJin member = Panel();
        member.SetBlockHandle(10);
        ASSERT_TRUE(Set(member, L"X向角度", L"30").first);
        ASSERT_TRUE(Set(member, L"板厚", L"300").first);
        ASSERT_TRUE(Set(member, L"砼强度", L"C35").first);
        EXPECT_EQ(Set(member, c.row, c.text).first, c.applied);
        EXPECT_EQ(member.barAngle, c.angle);
        EXPECT_EQ(member.barSettings.thickness, c.thickness);
        EXPECT_EQ(member.ConcreteGrade(), c.grade);
        EXPECT_EQ(host.app.prompts, c.said != nullptr ? std::vector<std::wstring>{c.said} : std::vector<std::wstring>{});
    }
}

TEST(ZrdRoofDiJin, RecordRoundTripAndOlderVersions) {
    ZrdRoofDiJin member = Panel();
    member.SetLayer(3);
    member.rebarIds = {7, 9};
    member.gradeAndLock = 61;
    member.barAngle = 210;
    sys::FileStream s;
    member.Write(&s);
    s.Seek(0);
    ZrdRoofDiJin back;
    back.Read(&s);
    EXPECT_EQ(back.Layer(), 3);
    EXPECT_EQ(back.rebarIds, member.rebarIds);
    EXPECT_EQ(back.gradeAndLock, 61);
    EXPECT_EQ(back.barAngle, 210);
    EXPECT_TRUE(back.barSettings.Equals(member.barSettings));
    ASSERT_EQ(back.outline.size(), 4u);
    EXPECT_EQ(back.outline[2].x, 3000);
    ASSERT_EQ(back.faces.size(), 1u);
    EXPECT_EQ(back.faces[0].polygon[2].y, 2000);

    const auto old = [](int version) {
        auto stream = std::make_unique<sys::FileStream>();
        stream->WriteByte(version);
        if (version >= 4) stream->WriteByte(5);
        stream->WriteByte(30);
        stream->WriteByte(1);
        if (version < 3) stream->WriteUInt32(0x123456);
        stream->WriteVarUInt(0);
        RoofSlabBarSet{}.Write(*stream); // level 4 form
        stream->WriteVarUInt(3);
        for (const sys::Point2d& p : {sys::Point2d(0, 0), sys::Point2d(10, 0), sys::Point2d(0, 10)})
            stream->WritePoint2d(p);
        stream->WriteVarUInt(0);
        if (version == 5 || version == 6) {
            stream->WriteByte(3);
            stream->WriteByte(8);
            stream->WriteUInt16(200);
            stream->WriteUInt16(0);
            stream->WriteWString(L"x");
            stream->WriteByte(0);
            stream->WriteByte(3);
            stream->WriteByte(8);
            stream->WriteUInt16(200);
            stream->WriteWString(L"y");
            stream->WriteByte(0);
            stream->WriteUInt16(0);
            stream->WriteUInt16(0);
        }
        if (version > 4) stream->WriteByte(6);
        stream->Seek(0);
        return stream;
    };
    // Versions below 8 read the older bar form; build the records at level 4 only where the
    // reader takes it (8), the others with the obsolete block shape checked by their end.
    for (int version : {8, 9}) {
        auto stream = old(version);
        ZrdRoofDiJin read;
        read.Read(stream.get());
        EXPECT_EQ(read.Layer(), 6) << "the final layer byte wins";
        EXPECT_EQ(read.barAngle, 30);
        EXPECT_EQ(read.outline.size(), 3u);
    }
}

TEST(ZrdRoofDiJin, CutRecordLeavesTheMemberUnchanged) {
    ZrdRoofDiJin member = Panel();
    sys::FileStream s;
    member.Write(&s);
    const std::uint64_t length = s.Tell();
    for (std::uint64_t cut : {std::uint64_t{1}, std::uint64_t{5}, length / 2, length - 1}) {
        sys::FileStream shorter;
        s.Seek(0);
        for (std::uint64_t i = 0; i < cut; ++i)
            shorter.WriteByte(s.ReadByte());
        shorter.Seek(0);
        ZrdRoofDiJin target = Panel(0, 0, 500, 500);
        try {
            target.Read(&shorter);
        } catch (...) {
        }
        EXPECT_EQ(target.outline[2].x, 500) << cut;
    }
}

TEST(ZrdRoofDiJin, KeyOneGivesTheAbsoluteElevationsOfItsFaces) {
    testing::HostFixture host;
    host.floor.bottomElevation = 3000;
    // Floor-frame faces: a flat one at 3300 and one rising from it to 3600.7.
    SlopedFace rising{{0, -0.1, 0.995}, {{0, 2000, 3300}, {3000, 2000, 3300}, {3000, 5000, 3600.7}, {0, 5000, 3600.7}}};
    ZrdRoofDiJin member(RoofSlabBarSet{}, ZrdRoofDiJinRectangle(0, 0, 3000, 5000),
                        {FlatFace(ZrdRoofDiJinRectangle(0, 0, 3000, 2000), 3300), rising});
    member.SetBlockHandle(10);
    std::int32_t levels[2] = {};
    ASSERT_TRUE(member.GetProperty(1, levels));
    EXPECT_EQ(levels[0], 6600);
    EXPECT_EQ(levels[1], 6300);

    // Without faces there is no pair to give, and none is written.
    ZrdRoofDiJin bare(RoofSlabBarSet{}, ZrdRoofDiJinRectangle(0, 0, 3000, 2000), {});
    bare.SetBlockHandle(10);
    std::int32_t untouched[2] = {7, 7};
    EXPECT_FALSE(bare.GetProperty(1, untouched));
    EXPECT_EQ(untouched[0], 7);
    EXPECT_EQ(untouched[1], 7);
}

TEST(ZrdRoofDiJin, KeysTransformLockAndLabel) {
    testing::HostFixture host;
    ZrdRoofDiJin member = Panel();
    member.SetBlockHandle(10);
    sys::Bound2d box;
    ASSERT_TRUE(member.GetProperty(2, &box));
    EXPECT_EQ(box.max.x, 3000);
    std::vector<std::vector<sys::PolyVertex>> polylines;
    ASSERT_TRUE(member.GetProperty(4, &polylines));
    ASSERT_EQ(polylines.size(), 1u);
    EXPECT_EQ(polylines[0].size(), 4u);
    RoofSlabBarSet bars;
    ASSERT_TRUE(member.GetProperty(7, &bars));
    EXPECT_EQ(bars.number, L"Ban1+");
    EXPECT_FALSE(member.GetProperty(3, &bars));
    std::wstring label;
    member.GetLabel(&label);
    EXPECT_EQ(label, L"底筋Ban1+");
    EXPECT_EQ(member.Layer(), 1);

    const sys::Matrix44 shift = sys::Matrix44::Translation(100, 0, 0);
    member.TransformBy(shift);
    EXPECT_EQ(member.outline[0].x, 100);
    EXPECT_TRUE(member.faces.empty()) << "made again by the next computation";
    EXPECT_TRUE(member.IsSolidDirty());

    member.SetLocked(true);
    member.lockHatch.Append(member.outline.data(), 2);
    member.SetLocked(false);
    EXPECT_EQ(member.lockHatch.count, 0) << "unlocking drops the hatch";
    member.SetLocked(true);
    member.ComputeRebar(nullptr, nullptr, nullptr, 0);
    EXPECT_TRUE(member.faces.empty()) << "a locked member does not compute";
}

TEST(ZrdRoofDiJin, NumberingInRowsAndColumns) {
    ZrdRoofDiJin a = Panel(0, 0, 1000, 1000), b = Panel(2000, 0, 3000, 1000), c = Panel(4000, 0, 5000, 1000);
    a.SetNumber({&c, &a, &b}, L"B1+");
    EXPECT_EQ(a.barSettings.number, L"B1");
    EXPECT_EQ(b.barSettings.number, L"B2");
    EXPECT_EQ(c.barSettings.number, L"B3");
    ZrdRoofDiJin low = Panel(0, 0, 1000, 1000), high = Panel(0, 3000, 1000, 4000);
    low.SetNumber({&high, &low}, L"B1+");
    EXPECT_EQ(low.barSettings.number, L"B1");
    EXPECT_EQ(high.barSettings.number, L"B2");
}

TEST(ZrdRoofDiJin, SlabBodyOfAFlatPanel) {
    ZrdRoofDiJin member = Panel();
    member.RebuildSolid();
    // Top, four sides, bottom.
    EXPECT_EQ(member.solid.faces.size(), 6u);
    std::vector<SlopedFace> upper, lower;
    int thickness = 0;
    member.OffsetFaces(&upper, &lower, 20, &thickness);
    EXPECT_EQ(thickness, 100);
    ASSERT_EQ(upper.size(), 1u);
    EXPECT_DOUBLE_EQ(upper[0].polygon[0].z, 2980);
    EXPECT_DOUBLE_EQ(lower[0].polygon[0].z, 2920);
}

// The slab under a roof of 3000 x 3000 in plan rising from 6000 at y 0 to 7000 at y 3000, a
// slope of 1 in 3, laid with its corners begun at each of them in turn, measured as
// "计算模板" measures it. By hand (GB 50854, the slab's concrete its volume and its formwork
// the faces against the mould; 板厚 100 square to the slope):
//   thickness measured plumb: 0.1 * sqrt(1 + (1/3)^2) = 0.10541 m, written 0.105;
//   concrete: the plan 3.0 * 3.0 = 9.0 m2 times 0.10541 m = 0.94868 m3, written 0.949;
//   soffit: 3.0 m along the eaves by sqrt(3.0^2 + 1.0^2) = 3.162 m up the slope;
//   the eaves and ridge edges: 3.0 by 0.105 each, so 3.0*(0.105+0.105+3.162) = 10.116 m2;
//   the two gable edges: parallelograms 3.0 m across in plan, 0.10541 high: 0.316 m2 each;
//   in all 10.116 + 0.316 + 0.316 = 10.748 m2.
TEST(ZrdRoofDiJin, SlopedSlabIsMeasuredUnderItsOwnPlaneWhereverItsCornersBegin) {
    const double root10 = std::sqrt(10.0);
    const std::vector<sys::Point3d> corners = {{0, 0, 6000}, {3000, 0, 6000}, {3000, 3000, 7000}, {0, 3000, 7000}};
    for (std::size_t first = 0; first < corners.size(); ++first) {
        SlopedFace face{{0, -1 / root10, 3 / root10}, {}};
        std::vector<sys::Point2d> plan;
        for (std::size_t k = 0; k < corners.size(); ++k) {
            const sys::Point3d& p = corners[(first + k) % corners.size()];
            face.polygon.push_back(p);
            plan.emplace_back(p.x, p.y);
        }
        ZrdRoofDiJin member(RoofSlabBarSet{}, plan, {face});
        sys::MoldCollector collector(0);
        collector.AddEntity(&member);
        std::vector<sys::MoldResultRow> rows;
        collector.Compute(nullptr, rows);
        ASSERT_EQ(rows.size(), 1u) << first;
        ASSERT_EQ(rows[0].volumes.size(), 1u) << first;
        EXPECT_NEAR(rows[0].volumes[0], 9.0 * 0.1 * std::sqrt(1.0 + 1.0 / 9.0), 1e-6) << first;
        ui::String area, volume;
        sys::MoldResultRow::AreaFormula(rows[0], area);
        sys::MoldResultRow::VolumeFormula(rows[0], volume);
        EXPECT_EQ(area, L"3.0*(0.105+0.105+3.162)+0.316+0.316") << first;
        EXPECT_EQ(volume, L"0.949") << first;
    }
}

} // namespace
} // namespace korvath

#include "plugins/korvath/commands/draw/tests/draw_host.h"
#include "plugins/korvath/common/display_toggles.h"
#include "plugins/korvath/roof/roof_member_cache.h"
#include "plugins/korvath/roof/zrd_roof_rebar.h"
#include "tolvek/sys/draw/tests/recording_sink.h"

namespace korvath {
namespace {

TEST(ZrdRoofDiJin, ComputesItsFacesAndBarsAndDrawsTheirLayout) {
    drawtest::DrawHost host;
    // A panel without faces: the split under the floor's (no) roofs gives one flat face.
    ZrdRoofDiJin member(RoofSlabBarSet{}, ZrdRoofDiJinRectangle(0, 0, 3000, 2000), {});
    host.database.Place(&member, host.database.floor);
    ClearRoofMemberCache();
    member.ComputeRebar(&host.database, nullptr, nullptr, 5);
    ASSERT_EQ(member.faces.size(), 1u);
    EXPECT_EQ(member.faces[0].normal.z, 1);
    ASSERT_EQ(member.rebarIds.size(), 2u) << "one entity a direction";
    const auto bars = host.database.Stored<ZrdRoofRebar>();
    ASSERT_EQ(bars.size(), 2u);
    std::uint16_t multiplier = 0;
    EXPECT_EQ(bars[0]->GetCount(&multiplier, 0), 10);
    EXPECT_EQ(bars[1]->GetCount(&multiplier, 0), 20);
    EXPECT_EQ(bars[0]->OwnerId(), member.Handle());
    const auto texts = [&](std::uint32_t flags) {
        ::drawtest::RecordingSink sink;
        std::uint32_t record[2] = {1, flags};
        member.DrawInPenColor(&sink, record);
        return sink.CallsOf("DrawText").size();
    };
    EXPECT_EQ(texts(0xF), 0u);
    EXPECT_EQ(texts(0x1000), 0u);
    const std::size_t drawn = texts(0x3000);
    EXPECT_GT(drawn, 0u);
    // The toggle "屋面板底筋/排布图" shows the same layout in plan.
    ModuleDisplayToggles().roofBottomLayout = 1;
    ::drawtest::RecordingSink plan;
    member.WorldDraw(&plan, 0);
    ModuleDisplayToggles().roofBottomLayout = 0;
    EXPECT_EQ(plan.CallsOf("DrawText").size(), drawn);
    ClearRoofMemberCache();
}

} // namespace
} // namespace korvath
