// The cage-type pile cap: its record in every version, its queries, its hoops from the
// calculation, its property rows and its placement jig.
#include "plugins/korvath/foundation/rotation_row.h"
#include "plugins/korvath/pilecaps/zrd_pile_cage.h"

#include <gtest/gtest.h>

#include "plugins/korvath/beam/element_array_streams.h"
#include "plugins/korvath/pilecaps/pile_cap_common.h"
#include "plugins/korvath/pilecaps/tests/pile_test_support.h"
#include "plugins/korvath/pilecaps/zrd_pile_cage_jig.h"
#include "plugins/korvath/pilecaps/zrd_pile_rect_rebar.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/geometry/bound3d.h"

namespace korvath {
namespace {

using testing::Bytes;
using testing::ReadInto;
using testing::Written;

std::wstring ZrdPileCageApply(sys::Entity& e, const wchar_t* row, const wchar_t* text, bool* applied = nullptr) {
    sys::Variant v = sys::Variant::FromString(text);
    const bool ok = e.SetProperty(row, &v);
    if (applied != nullptr) *applied = ok;
    return v.GetString() != nullptr ? v.GetString() : L"";
}

Bytes Record(int version, bool colour) {
    PileCageSettings p;
    p.name = L"CTl-7";
    sys::FileStream s;
    s.WriteByte(version);
    if (version > 4) s.WriteByte(2);
    if (version > 1) s.WriteByte(0x01 | (35 << 1));
    if (version < 3) s.WriteUInt32(0x778899);
    if (version > 3) s.WriteUInt16(300);
    WriteIdArray(s, {41});
    p.Write(s);
    if (colour) s.WriteUInt32(0x0000FF);
    return Bytes(s.Data(), s.Data() + s.Size());
}

TEST(ZrdPileCage, RecordsInEveryVersion) {
    testing::HostFixture host;
    ZrdPileCage cage;
    cage.pileHeadHeight = 120;
    cage.rebarIds = {1, 2, 3};
    cage.SetColor(sys::Color(0x112233));
    ZrdPileCage read;
    ReadInto(Written(cage), &read);
    EXPECT_TRUE(read.IsEqual(&cage));
    EXPECT_EQ(read.GetColor().Rgb(), 0x112233u);

    for (int version : {1, 2, 3}) {
        ZrdPileCage old;
        ReadInto(Record(version, false), &old);
        EXPECT_EQ(old.params.name, L"CTl-7") << version;
        EXPECT_EQ(old.pileHeadHeight, 0) << version;
        EXPECT_EQ(old.rebarIds, std::vector<std::uint64_t>{41}) << version;
        EXPECT_EQ(old.lockAndGrade, version > 1 ? (0x01 | (35 << 1)) : 0) << version;
    }
    // A version-5 record gives back its colour, and the record after it still reads.
    sys::FileStream s;
    const Bytes five = Record(5, true);
    s.Write(five.data(), static_cast<int>(five.size()));
    s.WriteUInt32(0xDEADBEEF);
    s.Seek(0);
    ZrdPileCage v5;
    v5.Read(&s);
    EXPECT_EQ(v5.pileHeadHeight, 300);
    EXPECT_EQ(v5.GetColor().Rgb(), 0x0000FFu);
    EXPECT_EQ(s.ReadUInt32(), 0xDEADBEEFu) << "the stream stays aligned";
}

TEST(ZrdPileCage, QueriesAndCorners) {
    testing::HostFixture host;
    ZrdPileCage cage;
    std::int32_t levels[2] = {};
    ASSERT_TRUE(cage.GetProperty(1, levels));
    EXPECT_EQ(levels[0], 3000);
    EXPECT_EQ(levels[1], 1600);
    sys::Bound3d box;
    cage.GetProperty(3, &box);
    EXPECT_DOUBLE_EQ(box.min.z, 1600.0);
    EXPECT_DOUBLE_EQ(box.max.z, 3000.0);
    cage.params.rotation = 1.5707963267948966;
    cage.params.length = 1000;
    cage.params.width = 500;
    const std::vector<sys::Point2d> c = cage.Corners();
    EXPECT_NEAR(c[1].x, 0.0, 1e-9);
    EXPECT_NEAR(c[1].y, 1000.0, 1e-9);
    EXPECT_NEAR(c[2].x, -500.0, 1e-9);
    EXPECT_NEAR(c[3].y, 0.0, 1e-9);
}

TEST(ZrdPileCageCompute, TheDefaultCage) {
    testing::HostFixture host;
    testing::KeepingTransaction t(host);
    ZrdPileCage cage;
    cage.params.barsH = cage.params.barsX;
    cage.ComputeRebar(&t, nullptr, nullptr, 0);
    const auto sets = t.Of<ZrdPileRectRebar>();
    ASSERT_EQ(sets.size(), 3u);
    const PileStirrupGroup& x = sets[0]->groups.at(0);
    EXPECT_EQ(sets[0]->Direction(), 0);
    EXPECT_DOUBLE_EQ(x.base.x, 65.0);
    EXPECT_DOUBLE_EQ(x.base.y, 40.0);
    EXPECT_DOUBLE_EQ(x.base.z, 1640.0);
    EXPECT_EQ(x.sideA, 1320);
    EXPECT_EQ(x.sideB, 1320);
    EXPECT_EQ(x.length, 1270);
    EXPECT_EQ(x.count, 10);
    EXPECT_TRUE(sets[0]->HookFlag());
    const PileStirrupGroup& y = sets[1]->groups.at(0);
    EXPECT_DOUBLE_EQ(y.base.x, 1352.0);
    EXPECT_DOUBLE_EQ(y.base.y, 65.0);
    EXPECT_DOUBLE_EQ(y.base.z, 1648.0);
    EXPECT_EQ(y.sideA, 1304);
    EXPECT_EQ(y.length, 1254);
    EXPECT_EQ(y.count, 9);
    const PileStirrupGroup& h = sets[2]->groups.at(0);
    EXPECT_DOUBLE_EQ(h.base.x, 40.0);
    EXPECT_DOUBLE_EQ(h.base.y, 48.0);
    EXPECT_DOUBLE_EQ(h.base.z, 2869.0);
    EXPECT_EQ(h.sideA, 1304);
    EXPECT_EQ(h.sideB, 1304);
    EXPECT_EQ(h.length, 1138);
    EXPECT_EQ(h.count, 9);

    testing::KeepingTransaction t2(host);
    cage.pileHeadHeight = 100;
    cage.ComputeRebar(&t2, nullptr, nullptr, 0);
    EXPECT_DOUBLE_EQ(t2.Of<ZrdPileRectRebar>().at(0)->groups.at(0).base.z, 1700.0);
    EXPECT_EQ(t2.Of<ZrdPileRectRebar>().at(0)->groups.at(0).sideA, 1260);
    EXPECT_DOUBLE_EQ(t2.Of<ZrdPileRectRebar>().at(1)->groups.at(0).base.z, 1708.0);
}

// Default cage 1400 x 1400 x 1400 on a 3000 storey, covers cb = ct = 40, C8@150 in every
// set, start distances tX = tY = 25, tH = S/2 = 75. Outside horizontal bars take dH = 8 off
// the standing hoops on both faces:
//   X hoops: base (40 + 8 + 25, 40 + 8) = (73, 48); sideB = 1400 - 80 - 16 = 1304;
//            D = 1400 - 50 - 80 - 16 = 1254 -> 8 @150 rest 54 < 67.5 -> 9 hoops
//   Y hoops: sideB = 1400 - 80 - 16 = 1304 (D keeps 2 dX: 1400 - 50 - 80 - 16 = 1254)
//   horizontal hoops: no inward move: base (40, 40, 3000 - 40 - 8 - 8 - 75 = 2869),
//            sides 1400 - 80 = 1320 each, D = 1400 - 80 - 2 (8 + 8 + 75) = 1138 -> 9 hoops
// With only X and horizontal bars, dY = 0: horizontal sideA = 1320 - 0 = 1320 (inside),
//   D = 1400 - 80 - 2 (8 + 0 + 75) = 1154 -> 7 @150 rest 104 > 67.5 -> 9 hoops, z = 2877.
TEST(ZrdPileCageCompute, OutsideHorizontalBarsAndAMissingYSet) {
    testing::HostFixture host;
    testing::KeepingTransaction t(host);
    ZrdPileCage cage;
    cage.params.barsH = cage.params.barsX;
    cage.params.flags |= PileCageSettings::kOutside;
    cage.ComputeRebar(&t, nullptr, nullptr, 0);
    const auto sets = t.Of<ZrdPileRectRebar>();
    ASSERT_EQ(sets.size(), 3u);
    const PileStirrupGroup& x = sets[0]->groups.at(0);
    EXPECT_DOUBLE_EQ(x.base.x, 73.0);
    EXPECT_DOUBLE_EQ(x.base.y, 48.0);
    EXPECT_EQ(x.sideB, 1304);
    EXPECT_EQ(x.length, 1254);
    EXPECT_EQ(x.count, 9);
    const PileStirrupGroup& y = sets[1]->groups.at(0);
    EXPECT_EQ(y.sideB, 1304);
    EXPECT_EQ(y.length, 1254);
    const PileStirrupGroup& h = sets[2]->groups.at(0);
    EXPECT_DOUBLE_EQ(h.base.x, 40.0);
    EXPECT_DOUBLE_EQ(h.base.y, 40.0);
    EXPECT_DOUBLE_EQ(h.base.z, 2869.0);
    EXPECT_EQ(h.sideA, 1320);
    EXPECT_EQ(h.sideB, 1320);
    EXPECT_EQ(h.length, 1138);
    EXPECT_EQ(h.count, 9);

    testing::KeepingTransaction t2(host);
    ZrdPileCage noY;
    noY.params.barsH = noY.params.barsX;
    noY.params.barsY.Clear();
    noY.ComputeRebar(&t2, nullptr, nullptr, 0);
    const auto two = t2.Of<ZrdPileRectRebar>();
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1]->Direction(), 2);
    const PileStirrupGroup& h2 = two[1]->groups.at(0);
    EXPECT_EQ(h2.sideA, 1320);
    EXPECT_EQ(h2.sideB, 1304);
    EXPECT_EQ(h2.length, 1154);
    EXPECT_EQ(h2.count, 9);
    EXPECT_DOUBLE_EQ(h2.base.z, 2877.0);
}

TEST(ZrdPileCageCompute, CountsAndCagesTooSmallForTheirCovers) {
    testing::HostFixture host;
    testing::KeepingTransaction t(host);
    ZrdPileCage cage;
    // D = length - 2 * 25 - 80 = 1290 at spacing 200: 6 rest 90, not above 90: 7 hoops.
    cage.params.length = 1420;
    cage.params.barsX.Set(3, 8, 200);
    cage.params.barsY.Clear();
    cage.ComputeRebar(&t, nullptr, nullptr, 0);
    ASSERT_EQ(t.Of<ZrdPileRectRebar>().size(), 1u);
    EXPECT_EQ(t.Of<ZrdPileRectRebar>()[0]->groups.at(0).length, 1290);
    EXPECT_EQ(t.Of<ZrdPileRectRebar>()[0]->groups.at(0).count, 7);

    testing::KeepingTransaction t2(host);
    ZrdPileCage tiny;
    tiny.params.length = 100;
    tiny.params.width = 100;
    tiny.params.height = 60;
    tiny.params.barsX.Set(3, 8, 50);
    tiny.params.barsY.Set(3, 8, 50);
    tiny.params.barsH.Set(3, 8, 50);
    tiny.ComputeRebar(&t2, nullptr, nullptr, 0);
    EXPECT_TRUE(t2.kept.empty()) << "no set rather than a wrapped count";
    EXPECT_TRUE(tiny.rebarIds.empty());

    ZrdPileCage locked;
    locked.SetLocked(true);
    locked.rebarIds = {5};
    locked.ComputeRebar(&t2, nullptr, nullptr, 0);
    EXPECT_EQ(locked.rebarIds, std::vector<std::uint64_t>{5});
}

// 桩头高度 and 旋转角度 typed into their rows, read from the number at the front, its fraction
// dropped, nothing said: a pile head is held to 0..2000 and is 0 when not below the cage's
// height; an angle is brought into 0..360 by whole turns. The cage starts at 300 and 30 degrees.
TEST(ZrdPileCageEdits, PileHeadAndRotationAreHeldToTheirRanges) {
    testing::HostFixture host;
    ZrdPileCage cage;
    struct Case {
        double height;
        const wchar_t* row;
        const wchar_t* typed;
        int head, degrees;
    };
    const Case cases[] = {
        {3000, L"桩头高度", L"2500", 2000, 30},
        // 2000 is not below a cage 1400 high: no head.
        {1400, L"桩头高度", L"2500", 0, 30},
        {1400, L"桩头高度", L"1400", 0, 30},
        {1400, L"桩头高度", L"1399", 1399, 30},
        {1400, L"桩头高度", L"-5", 0, 30},
        {1400, L"桩头高度", L"abc", 0, 30},
        {3000, L"桩头高度", L"2000mm", 2000, 30},
        {3000, L"桩头高度", L"0", 0, 30},
        {3000, L"桩头高度", L"150.9", 150, 30},
        {3000, L"桩头高度", L"1e30", 2000, 30},
        {3000, L"旋转角度", L"400", 300, 40},
        {3000, L"旋转角度", L"-30", 300, 330},
        {3000, L"旋转角度", L"720", 300, 360},
        {3000, L"旋转角度", L"-360", 300, 0},
        {3000, L"旋转角度", L"四十", 300, 0},
        {3000, L"旋转角度", L"270", 300, 270},
        {3000, L"旋转角度", L"44.9", 300, 44},
        {3000, L"旋转角度", L"45度", 300, 45},
    };
    for (const Case& c : cases) {
        cage.params.height = c.height;
        cage.pileHeadHeight = 300;
        cage.params.rotation = RotationRowRadians(30);
        host.app.prompts.clear();
        bool applied = false;
        ZrdPileCageApply(cage, c.row, c.typed, &applied);
        EXPECT_TRUE(applied) << c.typed;
        EXPECT_EQ(cage.pileHeadHeight, c.head) << c.row << " " << c.typed;
        EXPECT_EQ(RotationRowDegrees(cage.params.rotation), c.degrees) << c.row << " " << c.typed;
        EXPECT_TRUE(host.app.prompts.empty()) << c.typed;
    }
}

// 顶标高(m) and 底标高(m) of a cage 1400 high on a floor whose top is at 3000: a text with no
// elevation where the rows read one, or one beyond what the offset holds, is refused on the
// prompt line and the cage keeps its top of -0.5, never left with its top unset (at the end of
// the int) as the older reading of such a text did.
TEST(ZrdPileCageEdits, AnElevationItCannotTakeIsRefusedAloud) {
    testing::HostFixture host;
    ZrdPileCage cage;
    cage.params.height = 1400;
    const std::wstring kNoElevation =
        L"” 不是标高，请输入 随层、米数（如 -0.5）或毫米数（如 3000），可在括号中写实际标高";
    struct Case {
        const wchar_t* row;
        const wchar_t* typed;
        bool taken;
        int top;
        std::wstring prompt; // empty: nothing said
    };
    const Case cases[] = {
        {L"顶标高(m)", L"abc", false, -500, L"顶标高(m) “abc" + kNoElevation},
        // The offset as shown with a bracket holding no number: nothing changes, taken.
        {L"顶标高(m)", L"-0.5(x)", true, -500, L""},
        // The bottom's offset as shown (-1.9) with its level in brackets edited to no number.
        {L"底标高(m)", L"-1.9(abc)", true, -500, L""},
        {L"底标高(m)", L"abc", false, -500, L"底标高(m) “abc" + kNoElevation},
        // Held at the int's end, past what the rows show: INT_MIN + 1400 to INT_MAX - 3000.
        {L"顶标高(m)", L"99999999999", false, -500,
         L"顶标高(m) 99999999999 不在 -2147482.248～2147480.647 之间，请重新输入"},
        {L"顶标高(m)", L"3.5ab", true, 3500, L""},
        {L"顶标高(m)", L"-0.05123", true, -51, L""},
        {L"顶标高(m)", L"-1", true, -1000, L""},
        {L"顶标高(m)", L"-800", true, -800, L""},
        // The bottom 1.5 m below the floor's top: the top 1400 above it, at -0.1.
        {L"底标高(m)", L"-1.5", true, -100, L""},
        {L"顶标高(m)", L"随层", true, 0, L""},
    };
    for (const Case& c : cases) {
        cage.params.topOffset = -500;
        host.app.prompts.clear();
        bool applied = !c.taken;
        ZrdPileCageApply(cage, c.row, c.typed, &applied);
        EXPECT_EQ(applied, c.taken) << c.typed;
        EXPECT_EQ(cage.params.topOffset, c.top) << c.typed;
        EXPECT_EQ(host.app.prompts, c.prompt.empty() ? std::vector<std::wstring>{} : std::vector<std::wstring>{c.prompt})
            << c.typed;
    }
}

TEST(ZrdPileCageEdits, SizeBarsPlaceAndGrade) {
    testing::HostFixture host;
    ZrdPileCage cage;
    // Every run of digits is a number, the first three the sides, no least; fewer than three
    // are not applied and keep the sizes. Nothing is said.
    const struct {
        const wchar_t* typed;
        bool taken;
        const wchar_t* sizes;
    } sizes[] = {
        {L"1500/1200/1000", true, L"1500x1200x1000"},
        {L"1/2", false, L"1500x1200x1000"},
        {L"abc", false, L"1500x1200x1000"},
        {L"-1600x1300x1100", true, L"1600x1300x1100"},
        {L"100x50x30", true, L"100x50x30"},
        {L"3000000000x1x1", true, L"2147483647x1x1"},
    };
    bool applied = false;
    for (const auto& c : sizes) {
        host.app.prompts.clear();
        const std::wstring shown = ZrdPileCageApply(cage, L"尺寸", c.typed, &applied);
        EXPECT_EQ(applied, c.taken) << c.typed;
        if (c.taken) EXPECT_EQ(shown, c.sizes) << c.typed;
        EXPECT_EQ(cage.params.SizeText(), c.sizes) << c.typed;
        EXPECT_TRUE(host.app.prompts.empty()) << c.typed;
    }
    EXPECT_EQ(ZrdPileCageApply(cage, L"X向", L"C10"), L"");
    EXPECT_TRUE(cage.params.barsX.spec.IsEmpty());
    EXPECT_EQ(ZrdPileCageApply(cage, L"位置", L"在外"), L"在外");
    EXPECT_FALSE(cage.params.IsInside());
    EXPECT_EQ(ZrdPileCageApply(cage, L"砼强度", L"35"), L"C5") << "the number after the first character";
    // A grade that seven bits cannot hold is refused aloud (400 in the byte would read back as
    // C72); no number after the letter is grade 0, the floor's, without a word.
    host.app.prompts.clear();
    ZrdPileCageApply(cage, L"砼强度", L"C200", &applied);
    EXPECT_FALSE(applied);
    EXPECT_EQ(cage.lockAndGrade, 5 << 1);
    EXPECT_EQ(ZrdPileCageApply(cage, L"砼强度", L"Cx", &applied), L"默认[C30]");
    EXPECT_TRUE(applied);
    EXPECT_EQ(cage.lockAndGrade, 0);
    EXPECT_EQ(host.app.prompts, (std::vector<std::wstring>{L"砼强度 200 不在 0～127 之间，请重新输入"}));
}

TEST(ZrdPileCageJig, CornersInsertionPointAndOverlap) {
    testing::HostFixture host;
    ZrdPileCage preview;
    ZrdPileCage::ZrdPileCageJig jig(ZrdPileCage::ZrdPileCageJig::kTwoCorners, &preview);
    jig.AddPoint({0, 0});
    jig.AddPoint({1000, 100.4});
    EXPECT_TRUE(jig.Finish());
    jig.AddPoint({0, 0});
    jig.AddPoint({1000, 100});
    EXPECT_FALSE(jig.Finish()) << "100 is not above 100";

    ZrdPileCage::ZrdPileCageJig at(ZrdPileCage::ZrdPileCageJig::kInsertionPoint, &preview);
    preview.params.length = 1400;
    preview.params.width = 1000;
    at.basePoint = 4;
    at.AddPoint({5000, 5000});
    ASSERT_TRUE(at.Finish());
    EXPECT_DOUBLE_EQ(preview.params.x, 4300.0);
    EXPECT_DOUBLE_EQ(preview.params.y, 4500.0);

    ZrdPileCage existing;
    existing.SetHandle(900);
    host.database.objects[900] = &existing;
    host.floor.entities.push_back(900);
    ZrdPileCage next;
    ZrdPileCage::ZrdPileCageJig place(ZrdPileCage::ZrdPileCageJig::kInsertionPoint, &next);
    place.AddPoint({0, 0});
    EXPECT_FALSE(place.Finish()) << "exactly on an equal cage";
    place.AddPoint({10, 0});
    EXPECT_TRUE(place.Finish());
    host.database.objects.erase(900);
}

} // namespace
} // namespace korvath
