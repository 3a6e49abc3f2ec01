// The rectangular, stepped and sloped pile cap: its record in every version, its queries,
// its bars from the calculation, its property rows and its placement jig.
#include "plugins/korvath/foundation/rotation_row.h"
#include "plugins/korvath/pilecaps/zrd_pile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "plugins/korvath/beam/element_array_streams.h"
#include "plugins/korvath/foundation/footing_params.h"
#include "plugins/korvath/pilecaps/pile_cap_common.h"
#include "plugins/korvath/pilecaps/sloped_top_bars.h"
#include "plugins/korvath/pilecaps/tests/pile_test_support.h"
#include "plugins/korvath/pilecaps/zrd_pile_jig.h"
#include "plugins/korvath/pilecaps/zrd_pile_rebar.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/formwork/mold_collector.h"
#include "tolvek/ui/text/text_string.h"

namespace korvath {
namespace {

using testing::Bytes;
using testing::ReadInto;
using testing::Written;

AltBarSpec Bars(const wchar_t* text) {
    AltBarSpec bars;
    AltBarSpec::Parse(text, &bars);
    return bars;
}

std::wstring ZrdPileApply(sys::Entity& e, const wchar_t* row, const wchar_t* text, bool* applied = nullptr) {
    sys::Variant v = sys::Variant::FromString(text);
    const bool ok = e.SetProperty(row, &v);
    if (applied != nullptr) *applied = ok;
    return v.GetString() != nullptr ? v.GetString() : L"";
}

TEST(ZrdPile, RecordRoundTripAndOlderVersions) {
    testing::HostFixture host;
    ZrdPile cap(PileCapParams::ForKind(FootingBlock::kSloped));
    cap.cover = 50;
    cap.rebarIds = {5, 6};
    cap.lockAndGrade = 0x01 | (30 << 1);
    cap.SetColor(sys::Color(0x123456));
    cap.solidDirty = false;
    ZrdPile read;
    ReadInto(Written(cap), &read);
    EXPECT_TRUE(read.IsEqual(&cap));

    // A rectangular record carries one box of five doubles, a stepped one two.
    PileCapParams stepped = PileCapParams::ForKind(FootingBlock::kStepped);
    PileCapParams rectangular = PileCapParams::ForKind(FootingBlock::kRectangular);
    stepped.name = rectangular.name;
    EXPECT_EQ(Written(ZrdPile(stepped)).size(), Written(ZrdPile(rectangular)).size() + 40);

}

// A version-2 and a version-4 record, with the bars in the older form of grade, diameter and
// spacing.
Bytes OlderFormRecord(int version) {
    sys::FileStream s;
    s.WriteByte(version);
    if (version > 3) s.WriteByte(3);
    s.WriteByte(0x01 | (35 << 1));
    if (version < 3) s.WriteUInt32(0xABCDEF);
    WriteIdArray(s, {77});
    s.WriteByte(FootingBlock::kRaftBottomBarsBroken);
    s.WriteWString(L"CT-4");
    s.WriteWString(L"10d");
    s.WriteWString(L"15d");
    s.WriteInt32(-200);
    s.WriteDouble(0.0);
    for (int i = 0; i < 4; ++i) {
        RebarSpecN old;
        old.Set(3, i < 2 ? 0 : 12, i < 2 ? 0 : 180);
        old.Write(s);
    }
    for (double v : {0.0, 0.0, 1400.0, 1400.0, 300.0})
        s.WriteDouble(v);
    return Bytes(s.Data(), s.Data() + s.Size());
}

TEST(ZrdPile, VersionTwoAndFourRecords) {
    testing::HostFixture host;
    for (int version : {2, 4}) {
        ZrdPile cap;
        ReadInto(OlderFormRecord(version), &cap);
        EXPECT_EQ(cap.params.name, L"CT-4") << version;
        EXPECT_EQ(cap.params.bottomHook, L"15d");
        EXPECT_EQ(cap.params.topOffset, -200);
        EXPECT_EQ(cap.params.bottomBarsX.spacing, 180);
        EXPECT_EQ(cap.params.bottomBarsX.diameter1, 12);
        EXPECT_EQ(cap.lockAndGrade, 0x01 | (35 << 1));
        EXPECT_EQ(cap.rebarIds, std::vector<std::uint64_t>{77});
        EXPECT_EQ(cap.cover, 0) << "no cover before version 5";
    }
    // A newer version is read as the current one; a record cut short changes nothing.
    ZrdPile cap(PileCapParams::ForKind(FootingBlock::kStepped));
    Bytes newer = Written(cap);
    newer[0] = 9;
    ZrdPile read;
    ReadInto(newer, &read);
    EXPECT_TRUE(read.params.Equals(cap.params));
    Bytes cut = Written(cap);
    cut.resize(cut.size() - 7);
    ZrdPile kept;
    kept.cover = 33;
    EXPECT_ANY_THROW(ReadInto(cut, &kept));
    EXPECT_EQ(kept.cover, 33);
    EXPECT_EQ(kept.params.name, L"CT-1");
}

// What a record of some version holds besides its parameters.
struct RecordHead {
    int layer;
    std::uint8_t lockAndGrade;
    std::uint8_t cover;
    std::uint32_t colour;
};

// A cap record laid out by hand as each version stores it: version byte; the layer byte from
// version 4; the lock and grade byte from version 2; before version 3 a colour word that is
// dropped; the bar ids; the parameters (flags, name, top hook, bottom hook, top offset, angle,
// four bar layers, the block, the step block unless rectangular); the cover byte from version
// 5; the colour word from version 7. Bars take 5 bytes (first and second diameter, grade,
// spacing) from version 6 and 4 bytes (grade, diameter, spacing) before; only the newer form
// holds a second diameter, so the Y bottom bars are C12/14@180 there and C12@180 before.
Bytes HandMadeRecord(int version, int kind, const RecordHead& head, int barForm) {
    sys::FileStream s;
    s.WriteByte(version);
    if (version > 3) s.WriteByte(head.layer);
    if (version > 1) s.WriteByte(head.lockAndGrade);
    if (version < 3) s.WriteUInt32(0xABCDEF);
    WriteIdArray(s, {77, 78});
    s.WriteByte(kind | FootingBlock::kRaftBottomBarsBroken);
    s.WriteWString(L"CT-7");
    s.WriteWString(L"10d");
    s.WriteWString(L"15d");
    s.WriteInt32(-200);
    s.WriteDouble(0.5);
    const struct {
        std::uint8_t grade;
        std::uint8_t diameter1;
        std::uint8_t diameter2;
        std::uint16_t spacing;
    } bars[] = {
        {1, 6 | RebarSpec::kHalfMillimetre, 0, 150}, // A6.5@150
        {3, 8, 0, 150},                              // C8@150
        {3, 10, 0, 200},                             // C10@200
        {3, 12, static_cast<std::uint8_t>(barForm >= 6 ? 14 : 0), 180},
    };
    for (const auto& bar : bars) {
        if (version >= 6) {
            s.WriteByte(bar.diameter1);
            s.WriteByte(bar.diameter2);
            s.WriteByte(bar.grade);
        } else {
            s.WriteByte(bar.grade);
            s.WriteByte(bar.diameter1);
        }
        s.WriteUInt16(bar.spacing);
    }
    for (double v : {100.0, 200.0, 2000.0, 1800.0, 600.0})
        s.WriteDouble(v);
    if (kind != FootingBlock::kRectangular) {
        for (double v : {500.0, 400.0, 1000.0, 1000.0, 300.0})
            s.WriteDouble(v);
    }
    if (version > 4) s.WriteByte(head.cover);
    if (version > 6) s.WriteUInt32(head.colour);
    return Bytes(s.Data(), s.Data() + s.Size());
}

TEST(ZrdPile, RecordsOfEveryVersionReadWholeAndSaveAsTheCurrentForm) {
    testing::HostFixture host;
    const std::uint32_t constructed = ZrdPile().GetColor().Rgb();
    const RecordHead stored{5, 0x01 | (35 << 1), 60, 0x123456};
    for (int kind : {FootingBlock::kRectangular, FootingBlock::kSloped}) {
        for (int version = 1; version <= 8; ++version) {
            SCOPED_TRACE(::testing::Message() << "version " << version << " kind " << kind);
            const Bytes record = HandMadeRecord(version, kind, stored, version);
            sys::FileStream s;
            s.Write(record.data(), static_cast<int>(record.size()));
            s.Seek(0);
            ZrdPile cap;
            cap.Read(&s);
            EXPECT_EQ(s.Tell(), record.size()) << "the record is read to its end and no further";
            EXPECT_EQ(cap.params.name, L"CT-7");
            EXPECT_EQ(cap.params.bottomHook, L"15d");
            EXPECT_EQ(cap.params.SectionKind(), kind);
            EXPECT_EQ(cap.params.topBarsX.Format(), L"A6.5@150") << "the half millimetre survives every form";
            EXPECT_EQ(cap.rebarIds, (std::vector<std::uint64_t>{77, 78}));
            EXPECT_EQ(cap.lockAndGrade, version > 1 ? stored.lockAndGrade : 0);
            EXPECT_EQ(cap.cover, version > 4 ? stored.cover : 0);
            EXPECT_EQ(cap.GetColor().Rgb(), version > 6 ? stored.colour : constructed)
                << "older records keep the colour the cap was made with";

            // Saved again, it is the current form of what was read: layer 1 before version 4.
            const RecordHead kept{version > 3 ? stored.layer : 1, cap.lockAndGrade, cap.cover, cap.GetColor().Rgb()};
            EXPECT_EQ(Written(cap), HandMadeRecord(ZrdPile::kVersion, kind, kept, version));
        }
    }
}

TEST(ZrdPile, StepOverTheMiddleThirdAndQueries) {
    testing::HostFixture host;
    host.floor.storeyHeight = 3000;
    PileCapParams params = PileCapParams::ForKind(FootingBlock::kStepped);
    params.tiers[0].height = 300;
    params.tiers[1] = FootingTier{0, 0, 0, 0, 200};
    params.topOffset = -500;
    ZrdPile cap(params);
    std::vector<std::vector<sys::Point2d>> outlines;
    cap.Outline(&outlines);
    ASSERT_EQ(outlines.size(), 2u);
    EXPECT_DOUBLE_EQ(outlines[1][0].x, 467.0);
    EXPECT_DOUBLE_EQ(outlines[1][1].x - outlines[1][0].x, 466.0);
    std::int32_t levels[2] = {};
    ASSERT_TRUE(cap.GetProperty(1, levels));
    EXPECT_EQ(levels[0], 2500);
    EXPECT_EQ(levels[1], 2000);
    std::uint8_t broken = 9;
    ASSERT_TRUE(cap.GetProperty(1008, &broken));
    EXPECT_EQ(broken, 1);
    std::vector<std::vector<sys::PolyVertex>> lists(1);
    ASSERT_TRUE(cap.GetProperty(4, &lists));
    EXPECT_EQ(lists.size(), 3u) << "footprint and step appended";
    EXPECT_FALSE(cap.GetProperty(5, &broken));
}

TEST(ZrdPileCompute, RectangularBottomRows) {
    testing::HostFixture host;
    testing::KeepingTransaction t(host);
    ZrdPile cap;
    cap.SetHandle(500);
    cap.ComputeRebar(&t, nullptr, nullptr, 0);
    const auto bars = t.Of<ZrdPileRebar>();
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(cap.rebarIds.size(), 2u);
    const PileBarGroup& x = bars[0]->groups.at(0);
    EXPECT_EQ(bars[0]->kind, ZrdPileRebar::kBottomSpaced);
    EXPECT_EQ(bars[0]->OwnerId(), 500u);
    EXPECT_DOUBLE_EQ(x.segments.at(0).x, 1320.0) << "L = 1400 - 2 * 40";
    EXPECT_EQ(x.length, 1350) << "D = 1400 - 2 * 25";
    EXPECT_EQ(x.count, 8) << "remainder 150 > 90 adds a bar";
    EXPECT_DOUBLE_EQ(x.start.x, 40.0);
    EXPECT_DOUBLE_EQ(x.start.y, 25.0);
    EXPECT_DOUBLE_EQ(x.start.z, 3000.0 - 300.0 + 40.0);
    EXPECT_DOUBLE_EQ(x.BarVertices(6)[1].y, 25.0 + 1200.0);
    EXPECT_DOUBLE_EQ(x.BarVertices(7)[1].y, 25.0 + 1350.0);
    EXPECT_DOUBLE_EQ(x.startLeg.z, 80.0) << "10d upwards";
    const PileBarGroup& y = bars[1]->groups.at(0);
    EXPECT_DOUBLE_EQ(y.segments.at(0).y, 1320.0);
    EXPECT_DOUBLE_EQ(y.start.x, 25.0);

    // D = 1290: the remainder 90 is not above 0.45 * 200, so 7 bars, the last gap 290.
    testing::KeepingTransaction t2(host);
    PileCapParams narrow;
    narrow.tiers[0].width = 1340;
    narrow.bottomBarsY.Clear();
    ZrdPile small(narrow);
    small.ComputeRebar(&t2, nullptr, nullptr, 0);
    const PileBarGroup& g = t2.Of<ZrdPileRebar>().at(0)->groups.at(0);
    EXPECT_EQ(g.length, 1290);
    EXPECT_EQ(g.count, 7);
    EXPECT_DOUBLE_EQ(g.BarVertices(6)[1].y - g.BarVertices(5)[1].y, 290.0);

    // The top hook bends the top bars down, the bottom hook the bottom bars up, each with
    // its own expression of d.
    testing::KeepingTransaction t3(host);
    PileCapParams hooked;
    hooked.topBarsX = Bars(L"C10@200");
    hooked.bottomHook = L"15d";
    hooked.topHook = L"10d";
    ZrdPile both(hooked);
    both.ComputeRebar(&t3, nullptr, nullptr, 0);
    const auto rows = t3.Of<ZrdPileRebar>();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->kind, ZrdPileRebar::kTopSpaced);
    EXPECT_DOUBLE_EQ(rows[0]->groups.at(0).endLeg.z, -100.0);
    EXPECT_DOUBLE_EQ(rows[0]->groups.at(0).start.z, 3000.0 - 40.0);
    EXPECT_DOUBLE_EQ(rows[1]->groups.at(0).endLeg.z, 120.0);

    // A locked cap keeps its bars.
    ZrdPile locked;
    locked.SetLocked(true);
    locked.rebarIds = {99};
    locked.ComputeRebar(&t2, nullptr, nullptr, 0);
    EXPECT_EQ(locked.rebarIds, std::vector<std::uint64_t>{99});
}

TEST(ZrdPileCompute, TwoDiametersAlternate) {
    testing::HostFixture host;
    testing::KeepingTransaction t(host);
    PileCapParams params;
    params.bottomBarsX = Bars(L"C8/10@200");
    params.bottomBarsY.Clear();
    ZrdPile cap(params);
    cap.ComputeRebar(&t, nullptr, nullptr, 0);
    const auto bars = t.Of<ZrdPileRebar>();
    ASSERT_EQ(bars.size(), 2u);
    const PileBarGroup& a = bars[0]->groups.at(0);
    const PileBarGroup& b = bars[1]->groups.at(0);
    EXPECT_EQ(a.spec.spec.DiameterMm(), 8);
    EXPECT_EQ(a.count, 4);
    EXPECT_EQ(a.spec.number, 400);
    EXPECT_EQ(a.length, 1200) << "the first diameter's last bar at 6 * 200";
    EXPECT_EQ(b.spec.spec.DiameterMm(), 10);
    EXPECT_EQ(b.count, 4);
    EXPECT_DOUBLE_EQ(b.start.y - a.start.y, 200.0);
    EXPECT_EQ(b.length, 1150) << "the second holds the row's last bar at the end of D";
}

TEST(ZrdPileCompute, SteppedCapsGetBottomBarsOnlyAndSlopedCapsTheirTopBars) {
    testing::HostFixture host;
    testing::KeepingTransaction t(host);
    PileCapParams stepped = PileCapParams::ForKind(FootingBlock::kStepped);
    stepped.tiers[1] = FootingTier{400, 400, 600, 600, 300};
    ZrdPile cap(stepped);
    cap.ComputeRebar(&t, nullptr, nullptr, 0);
    for (const ZrdPileRebar* bar : t.Of<ZrdPileRebar>())
        EXPECT_EQ(bar->kind, ZrdPileRebar::kBottomSpaced);
    EXPECT_EQ(t.Of<ZrdPileRebar>().size(), 2u);

    EXPECT_EQ(SlopedStartDistance(300), 75);
    EXPECT_EQ(SlopedStartDistance(100), 50);
    const std::vector<int> offsets = SlopedBarOffsets(600, 100);
    ASSERT_FALSE(offsets.empty());
    EXPECT_EQ(offsets.front(), 50);
    EXPECT_EQ(offsets.back(), 550);

    testing::KeepingTransaction t2(host);
    PileCapParams sloped = PileCapParams::ForKind(FootingBlock::kSloped);
    sloped.tiers[1] = FootingTier{400, 400, 600, 600, 300};
    sloped.topBarsX = Bars(L"C8@300");
    sloped.topBarsY.Clear();
    ZrdPile slope(sloped);
    slope.ComputeRebar(&t2, nullptr, nullptr, 0);
    const auto bars = t2.Of<ZrdPileRebar>();
    ASSERT_GE(bars.size(), 3u);
    const PileBarGroup& top = bars[0]->groups.at(0);
    EXPECT_EQ(bars[0]->kind, ZrdPileRebar::kTopSpaced);
    EXPECT_NEAR(top.start.y, 400.0 + 75.0, 1e-6) << "75 in from the top face's edge at spacing 300";
    EXPECT_EQ(top.segments.size(), 3u) << "down the slope, over the top, down the other slope";
}

TEST(ZrdPileEdits, RotationCoverAndGrade) {
    testing::HostFixture host;
    ZrdPile cap;
    EXPECT_EQ(ZrdPileApply(cap, L"旋转角度", L"40"), L"40");
    EXPECT_EQ(RotationRowDegrees(cap.params.rotation), 40);
    // The whole degrees at the front of the text, brought into 0..360 by whole turns.
    const struct {
        const wchar_t* typed;
        const wchar_t* shown;
    } angles[] = {{L"330", L"330"}, {L"400", L"40"},  {L"-30", L"330"}, {L"360", L"360"},
                  {L"-0.5", L"0"},  {L"89.9", L"89"}, {L"45度", L"45"}, {L"abc", L"0"}};
    for (const auto& c : angles) {
        EXPECT_EQ(ZrdPileApply(cap, L"旋转角度", c.typed), c.shown) << c.typed;
        EXPECT_EQ(std::to_wstring(RotationRowDegrees(cap.params.rotation)), c.shown) << c.typed;
    }
    // The block cap's cover: below 10 it is 0 (the project's), above 250 it is 250, without a
    // word.
    EXPECT_EQ(ZrdPileApply(cap, L"底保护层", L"120"), L"120");
    host.app.prompts.clear();
    EXPECT_EQ(ZrdPileApply(cap, L"底保护层", L"300"), L"250");
    EXPECT_EQ(cap.cover, 250);
    EXPECT_EQ(ZrdPileApply(cap, L"底保护层", L"5"), L"按设置[40]");
    EXPECT_EQ(cap.cover, 0);
    EXPECT_TRUE(host.app.prompts.empty());
    EXPECT_EQ(ZrdPileApply(cap, L"底保护层", L"0"), L"按设置[40]");
    EXPECT_EQ(cap.cover, 0);
    cap.SetLocked(true);
    bool applied = true;
    ZrdPileApply(cap, L"编号", L"X", &applied);
    EXPECT_FALSE(applied) << "a locked cap refuses its rows";
    cap.SetLocked(false);
    EXPECT_EQ(ZrdPileApply(cap, L"砼强度", L"C35"), L"C35");
    EXPECT_EQ(cap.lockAndGrade, 35 << 1);
    ZrdPileApply(cap, L"砼强度", L"默认[C30]");
    EXPECT_EQ(cap.lockAndGrade, 0);
    // The sides are the text's runs of digits, each raised to at least 200; fewer than three
    // numbers are not applied and keep the sizes. Nothing is said.
    const struct {
        const wchar_t* typed;
        bool applied;
        const wchar_t* sizes;
    } sizes[] = {{L"2000x1500x200", true, L"2000x1500x200"},
                 {L"2000x1500x100", true, L"2000x1500x200"},
                 {L"1200x100x150", true, L"1200x200x200"},
                 {L"1800x900", false, L"1200x200x200"},
                 {L"abc", false, L"1200x200x200"},
                 {L"999999x1500x300", true, L"999999x1500x300"}};
    host.app.prompts.clear();
    for (const auto& c : sizes) {
        bool applied = false;
        const std::wstring shown = ZrdPileApply(cap, L"尺寸", c.typed, &applied);
        EXPECT_EQ(applied, c.applied) << c.typed;
        if (c.applied) EXPECT_EQ(shown, c.sizes) << c.typed;
        EXPECT_EQ(cap.params.SizeText(), c.sizes) << c.typed;
    }
    EXPECT_TRUE(host.app.prompts.empty());
    ZrdPileApply(cap, L"尺寸", L"2000x1500x200");
    EXPECT_EQ(cap.params.tiers[0].length, 2000);
    EXPECT_EQ(ZrdPileApply(cap, L"X向底筋", L"C10@150"), L"C10@150");
    EXPECT_EQ(ZrdPileApply(cap, L"X向底筋", L"C10"), L"");
    EXPECT_TRUE(cap.params.bottomBarsX.IsEmpty());
}

struct CategoryRows final : sys::EntityPropertyList {
    std::vector<std::pair<std::wstring, std::wstring>> rows; // (category, name)
    void Add(const wchar_t* category, const wchar_t* name, const sys::Variant*, const wchar_t*,
             const wchar_t*) override {
        rows.emplace_back(category != nullptr ? category : L"", name != nullptr ? name : L"");
    }
};

TEST(ZrdPileEdits, RowsSitUnderThePartOrTheBarsGroup) {
    testing::HostFixture host;
    ZrdPile cap;
    CategoryRows list;
    cap.GetProperties(&list);
    struct Case {
        const wchar_t* name;
        const wchar_t* category;
    };
    const Case cases[] = {
        {L"类型", L"构件"},    {L"编号", L"构件"},     {L"承台类型", L"构件"}, {L"尺寸", L"构件"},
        {L"砼强度", L"构件"},  {L"旋转角度", L"构件"}, {L"底保护层", L"构件"}, {L"X向底筋", L"配筋"},
        {L"Y向底筋", L"配筋"}, {L"底筋弯钩", L"配筋"},
    };
    for (const Case& c : cases) {
        const auto row = std::find_if(list.rows.begin(), list.rows.end(),
                                      [&](const auto& r) { return r.second == c.name; });
        ASSERT_NE(row, list.rows.end()) << ::testing::PrintToString(std::wstring(c.name));
        EXPECT_EQ(row->first, c.category) << ::testing::PrintToString(std::wstring(c.name));
    }
}

TEST(ZrdPileJig, CornersInsertionPointAndOverlap) {
    testing::HostFixture host;
    ZrdPile preview;
    ZrdPile::ZrdPileJig jig(ZrdPile::ZrdPileJig::kTwoCorners, &preview);
    jig.AddPoint({0, 0});
    jig.AddPoint({1000, 100.4});
    EXPECT_TRUE(jig.Finish()) << "100.4 + 0.5 is above 100";
    EXPECT_DOUBLE_EQ(preview.params.tiers[0].width, 100.4) << "placed with the size picked";
    // Between two axis points 3000 apart: 3000 square, as its label says and as it is measured.
    jig.AddPoint({0, 0});
    jig.AddPoint({3000, 3000});
    EXPECT_TRUE(jig.Finish());
    EXPECT_DOUBLE_EQ(preview.params.tiers[0].length, 3000.0);
    EXPECT_DOUBLE_EQ(preview.params.tiers[0].width, 3000.0);
    jig.AddPoint({0, 0});
    jig.AddPoint({1000, 99.4});
    EXPECT_FALSE(jig.Finish());

    ZrdPile::ZrdPileJig at(ZrdPile::ZrdPileJig::kInsertionPoint, &preview);
    preview.params.tiers[0].length = 1400;
    preview.params.tiers[0].width = 1000;
    for (int i = 0; i < 4; ++i)
        at.NextBasePoint();
    at.AddPoint({5000, 5000});
    EXPECT_TRUE(at.Finish());
    EXPECT_DOUBLE_EQ(preview.params.tiers[0].x, 4300.0);
    EXPECT_DOUBLE_EQ(preview.params.tiers[0].y, 4500.0) << "the centre on the pick";

    // An equal cap exactly on an existing one is refused; 10 mm off it is accepted.
    ZrdPile existing;
    existing.SetHandle(700);
    host.database.objects[700] = &existing;
    host.floor.entities.push_back(700);
    ZrdPile next;
    ZrdPile::ZrdPileJig place(ZrdPile::ZrdPileJig::kInsertionPoint, &next);
    place.AddPoint({0, 0});
    EXPECT_FALSE(place.Finish());
    place.AddPoint({10, 0});
    EXPECT_TRUE(place.Finish());
    host.database.objects.erase(700);
}

// Caps placed by two corners tens of metres apart, measured as "计算模板" measures them. By
// hand (GB 50854: a pile cap's formwork is its side faces, it stands on the ground with no
// bottom form and its top open; its concrete is its volume), for a cap 300 high:
//   32 000 x 32 000: sides 0.3*(32.0+32.0+32.0+32.0) = 38.4 m2, concrete 32*32*0.3 = 307.2 m3;
//   70 000 x 70 000: sides 0.3*(70.0*4) = 84.0 m2, concrete 70*70*0.3 = 1470 m3;
//   32 000 x 3 000: sides 0.3*(3.0+3.0+32.0+32.0) = 21.0 m2, concrete 32*3*0.3 = 28.8 m3;
//   and 29 000 and 30 000 square as 32 000: 34.8 and 36.0 m2, 252.3 and 270 m3.
TEST(ZrdPileJig, CapsByCornersTensOfMetresApartAreMeasuredAsAnyOther) {
    struct Case {
        sys::Point2d far;
        const wchar_t* area;
        const wchar_t* volume;
    };
    const Case cases[] = {
        {{29000, 29000}, L"0.3*(29.0+29.0+29.0+29.0)", L"252.3"},
        {{30000, 30000}, L"0.3*(30.0+30.0+30.0+30.0)", L"270"},
        {{32000, 32000}, L"0.3*(32.0+32.0+32.0+32.0)", L"307.2"},
        {{70000, 70000}, L"0.3*(70.0+70.0+70.0+70.0)", L"1470"},
        {{32000, 3000}, L"0.3*(3.0+3.0+32.0+32.0)", L"28.8"},
    };
    for (const Case& c : cases) {
        testing::HostFixture host;
        PileCapParams record = PileCapParams::ForKind(0);
        record.tiers[0].height = 300;
        ZrdPile cap(record);
        ZrdPile::ZrdPileJig jig(ZrdPile::ZrdPileJig::kTwoCorners, &cap);
        jig.AddPoint({0, 0});
        jig.AddPoint(c.far);
        ASSERT_TRUE(jig.Finish()) << c.area;
        sys::MoldCollector collector(0);
        collector.AddEntity(&cap);
        std::vector<sys::MoldResultRow> rows;
        collector.Compute(nullptr, rows);
        ASSERT_EQ(rows.size(), 1u) << c.area;
        ui::String area, volume;
        sys::MoldResultRow::AreaFormula(rows[0], area);
        sys::MoldResultRow::VolumeFormula(rows[0], volume);
        EXPECT_EQ(area, c.area);
        EXPECT_EQ(volume, c.volume) << c.area;
    }
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

TEST(ZrdPile, StepTextsInPlaceAndCopies) {
    testing::HostFixture host;
    ZrdPile cap(PileCapParams::ForKind(FootingBlock::kStepped));
    cap.SetTextField(2, L"300", 0);
    EXPECT_DOUBLE_EQ(cap.params.tiers[1].x, 300.0) << "an unplaced axis takes the margin at both ends";
    EXPECT_DOUBLE_EQ(cap.params.tiers[1].length, 800.0);
    const FootingTier before = cap.params.tiers[1];
    cap.SetTextField(1, L"CTj-9", 0);
    EXPECT_EQ(cap.params.name, L"CTj-9");
    EXPECT_TRUE(cap.params.tiers[1] == before) << "renaming leaves the step";
    cap.SetTextField(2, L"1400", 0);
    EXPECT_TRUE(cap.params.tiers[1] == before) << "a value at least the side changes nothing";
    cap.SetLocked(true);
    cap.SetTextField(3, L"200", 0);
    EXPECT_TRUE(cap.params.tiers[1] == before) << "a locked cap keeps its step";

    // The number after the equals signs, 0 when no digit follows, nothing said: on the X margin
    // of 300 (a 1400 side, a step of 800) "abc" is a margin of 0, "=abc" and "==x" take the step
    // off as "=0" does, the second "=" along Y too.
    cap.SetLocked(false);
    const struct {
        const wchar_t* typed;
        double x, length, y;
    } steps[] = {{L"abc", 0.0, 800.0, 0.0}, {L"=abc", 0.0, 0.0, 0.0}, {L"300ab", 300.0, 800.0, 0.0},
                 {L"==x", 0.0, 0.0, 0.0},   {L"=200", 200.0, 1000.0, 0.0}, {L"==200", 200.0, 1000.0, 200.0}};
    for (const auto& c : steps) {
        host.app.prompts.clear();
        ZrdPile typed(PileCapParams::ForKind(FootingBlock::kStepped));
        typed.SetTextField(2, L"300", 0);
        typed.SetTextField(2, c.typed, 0);
        EXPECT_DOUBLE_EQ(typed.params.tiers[1].x, c.x) << c.typed;
        EXPECT_DOUBLE_EQ(typed.params.tiers[1].length, c.length) << c.typed;
        EXPECT_DOUBLE_EQ(typed.params.tiers[1].y, c.y) << c.typed;
        EXPECT_TRUE(host.app.prompts.empty()) << c.typed;
    }
    cap.SetLocked(true);

    ZrdPileRebar other;
    EXPECT_ANY_THROW(cap.Clone(&other));
    const std::unique_ptr<sys::HandledObject> copy(cap.Clone(nullptr));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(static_cast<ZrdPile*>(copy.get())->params.Equals(cap.params));
    EXPECT_TRUE(static_cast<ZrdPile*>(copy.get())->solid.IsEmpty());
}

// A stepped cap takes its step from the columns (and over the middle third without them)
// only while the step has no offset along one direction and no size along the other; a step
// placed with a margin along one direction is the user's and is kept.
TEST(ZrdPile, TheStepIsTakenFromTheColumnsOnlyWhileItHasNoOffsetAndNoSizeAcross) {
    const struct {
        FootingTier step; // x offset, y offset, x length, y length, height
        bool fromColumns;
    } cases[] = {
        {{0, 0, 0, 0, 300}, true},     {{300, 0, 800, 0, 300}, false}, {{0, 300, 0, 800, 300}, false},
        {{0, 0, 1400, 0, 300}, true},  {{0, 0, 0, 800, 300}, true},    {{300, 300, 800, 800, 300}, false},
        {{0, 0, 800, 800, 300}, false},
    };
    for (const auto& c : cases) {
        PileCapParams p = PileCapParams::ForKind(FootingBlock::kStepped);
        p.tiers[1] = c.step;
        const ZrdPile cap(p);
        EXPECT_EQ(cap.params.IsSecondTierUnplaced(), c.fromColumns)
            << c.step.x << " " << c.step.y << " " << c.step.length << " " << c.step.width;
    }
    // An isolated footing keeps its own rule: one direction unplaced is enough.
    FootingParams footing;
    footing.flags = FootingBlock::kStepped;
    footing.tiers[1] = FootingTier{300, 0, 800, 0, 300};
    footing.UpdateUnplacedFlag();
    EXPECT_TRUE(footing.IsSecondTierUnplaced());

    // Margins of 300 typed on the X step of a 1400 x 1400 cap with no columns: the step is
    // 300 + 800 + 300 along X and stays so through the calculation; along Y it lies over the
    // middle third (1400 / 3 = 466, 1400 - 3 x 466 = 2, so 467 + 466 + 467).
    testing::HostFixture host;
    testing::KeepingTransaction t(host);
    ZrdPile typed(PileCapParams::ForKind(FootingBlock::kStepped));
    typed.SetTextField(2, L"300", 0);
    typed.ComputeRebar(&t, nullptr, nullptr, 0);
    EXPECT_DOUBLE_EQ(typed.params.tiers[1].x, 300.0);
    EXPECT_DOUBLE_EQ(typed.params.tiers[1].length, 800.0);
    const SecondTierPlacement placed = typed.params.SecondTierLayout();
    EXPECT_EQ(placed.offsetAlongWidth, 467);
    EXPECT_EQ(placed.width, 466);
}

} // namespace
} // namespace korvath
