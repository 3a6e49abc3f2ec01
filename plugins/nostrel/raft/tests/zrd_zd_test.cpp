// The column pier: its slope texts, sizes and outlines, its record (the current version and
// what older and newer ones read), copying, comparison and group labels.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/raft/raft_model_store.h"
#include "plugins/nostrel/raft/zrd_catch.h"
#include "plugins/nostrel/raft/zrd_zd.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/stream/file_stream.h"

namespace nostrel {
namespace {

std::vector<std::uint8_t> ZrdZdSaved(const ZrdZD& pier) {
    sys::FileStream s;
    pier.Write(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

void ZrdZdLoad(const std::vector<std::uint8_t>& bytes, ZrdZD& pier) {
    sys::FileStream s;
    if (!bytes.empty()) s.sys::MemoryStream::Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    s.Seek(0);
    pier.Read(&s);
}

// A slope text typed over the pier in the view: the number at its start cut to whole
// millimetres (no number 0), or "J" and an angle, the run the depth over tan(angle) truncated:
// 300 / tan 30° = 519.6, 300 / tan 60° = 173.2; 88° is no slope and an angle below 30° counts as
// 30°. A run the 16-bit width cannot hold (below 0, above 65535) would wrap to another slope:
// it is refused, said on the prompt line, and the side keeps its slope.
TEST(PierSlopeText, ASlopeTextIsItsNumberOrTheRunOfItsAngleOverTheDepth) {
    struct Case {
        const wchar_t* text;
        int run; // -1: refused, the side keeps its 300
    };
    const Case cases[] = {{L"J45", 300},  {L"J20", 519}, {L"j30", 519},  {L"J88", 0},
                          {L"J60", 173},  {L"250", 250}, {L"0", 0},      {L"J89", 5},
                          {L"J45x", 300}, {L"abc", 0},   {L"12ab", 12},  {L"250.9", 250},
                          {L"Jx", 519},   {L"-300", -1}, {L"70000", -1}, {L"J120", -1}};
    for (const Case& c : cases) {
        ZrdZD pier;
        ASSERT_EQ(pier.depth, 300);
        pier.slopeWidth = {300, 300, 300, 300};
        pier.SetTextField(2, c.text, 0);
        EXPECT_EQ(pier.slopeWidth[1], c.run >= 0 ? c.run : 300) << testing::PrintToString(c.text);
    }
    // A steep angle over a deep pier runs wider than 16 bits hold: 60000 / tan 30° = 103923.
    ZrdZD deep;
    deep.depth = 60000;
    deep.slopeWidth = {300, 300, 300, 300};
    deep.SetTextField(1, L"J30", 0);
    EXPECT_EQ(deep.slopeWidth[0], 300);
}

TEST(PierSlopeText, AnEqualsSignSetsAllFourSlopesAndOtherwiseOneSide) {
    ZrdZD pier;
    pier.SetTextField(2, L"120", 0);
    EXPECT_EQ(pier.slopeWidth, (std::array<std::uint16_t, 4>{300, 120, 300, 300}));
    pier.SetTextField(3, L"=150", 0);
    EXPECT_EQ(pier.slopeWidth, (std::array<std::uint16_t, 4>{150, 150, 150, 150}));
    pier.SetTextField(1, L"=J45", 0);
    EXPECT_EQ(pier.slopeWidth, (std::array<std::uint16_t, 4>{300, 300, 300, 300}));
    // A minus typed over one slope is refused: the side keeps its slope.
    pier.SetTextField(2, L"-120", 0);
    EXPECT_EQ(pier.slopeWidth, (std::array<std::uint16_t, 4>{300, 300, 300, 300}));
    pier.SetTextField(2, L"=abc", 0);
    EXPECT_EQ(pier.slopeWidth, (std::array<std::uint16_t, 4>{0, 0, 0, 0}));
    pier.SetLocked(true);
    pier.SetTextField(1, L"=100", 0);
    pier.SetTextField(5, L"1000", 0);
    EXPECT_EQ(pier.slopeWidth[0], 0);
    EXPECT_EQ(pier.length, 3000);
}

// Length and width typed over the pier: the magnitude of the number at the start of the text,
// cut, held to 50..60000 (20 gives 50, -4000 4000, 70000 60000, no number 50).
TEST(PierSizeText, LengthAndWidthAreTheirMagnitudeHeldTo50To60000) {
    struct Case {
        const wchar_t* text;
        int size;
    };
    for (Case c : {Case{L"20", 50}, Case{L"-4000", 4000}, Case{L"70000", 60000}, Case{L"x", 50},
                   Case{L"600ab", 600}, Case{L"50", 50}, Case{L"60000", 60000}, Case{L"1234.5", 1234}}) {
        ZrdZD pier;
        pier.length = pier.width = 3000;
        pier.SetTextField(5, c.text, 0);
        pier.SetTextField(6, c.text, 0);
        EXPECT_EQ(pier.length, c.size) << testing::PrintToString(c.text);
        EXPECT_EQ(pier.width, c.size) << testing::PrintToString(c.text);
    }
}

TEST(PierOutline, TheTopOutlineIsTheBottomWidenedBySideAndWithoutSlopesOnePolyline) {
    ZrdZD pier;
    pier.insertPoint = {1000, 2000};
    pier.length = 2000;
    pier.width = 1000;
    pier.slopeWidth = {100, 200, 300, 400};
    ZrdZD::Corners top;
    ZrdZD::Corners bottom;
    pier.ComputeOutline(&top, &bottom);
    EXPECT_EQ(bottom[2], sys::Point2d(3000, 3000));
    EXPECT_EQ(top[0], sys::Point2d(600, 1900));
    EXPECT_EQ(top[1], sys::Point2d(3200, 1900));
    EXPECT_EQ(top[2], sys::Point2d(3200, 3300));
    EXPECT_EQ(top[3], sys::Point2d(600, 3300));
    std::vector<std::vector<sys::PolyVertex>> lines;
    ASSERT_TRUE(pier.GetProperty(4, &lines));
    EXPECT_EQ(lines.size(), 2u);
    pier.SetAllSlopeWidths(0);
    lines.clear();
    pier.GetProperty(4, &lines);
    EXPECT_EQ(lines.size(), 1u);
    sys::Bound2d box;
    pier.GetProperty(2, &box);
    EXPECT_DOUBLE_EQ(box.max.x, 3000);
}

ZrdZD FullPier() {
    ZrdZD pier;
    pier.SetColor(sys::Color(0xC2123456u));
    pier.number = L"ZD2";
    pier.flags = ZrdZD::kHorizontalInside | ZrdBase::kLocked;
    pier.concreteGrade = 35;
    pier.insertPoint = {1500.5, -200};
    pier.length = 2400;
    pier.width = 1800;
    pier.depth = 500;
    pier.slopeWidth = {100, 200, 300, 400};
    pier.anchorage = L"La";
    pier.hook = L"10d";
    pier.horizontalHook = L"150";
    pier.radialTopHook = L"20*d";
    pier.radialBottomHook = L"250";
    pier.radialAnchorage = L"1.2Lae";
    pier.bottomCover = 50;
    RebarLayerSpec radial;
    radial.code = 8;
    radial.spec = sys::RebarAltSpacingSpec::FromText(L"C16@150");
    pier.rebarLayers.push_back(radial);
    return pier;
}

TEST(PierRecord, TheCurrentVersionReadsBackAndSavesTheSameBytes) {
    const ZrdZD pier = FullPier();
    const std::vector<std::uint8_t> bytes = ZrdZdSaved(pier);
    EXPECT_EQ(bytes.at(0), 5);
    ZrdZD back;
    ZrdZdLoad(bytes, back);
    EXPECT_EQ(back.number, L"ZD2");
    EXPECT_EQ(back.concreteGrade, 35);
    EXPECT_EQ(back.radialAnchorage, L"1.2Lae");
    EXPECT_EQ(back.slopeWidth, pier.slopeWidth);
    ASSERT_EQ(back.rebarLayers.size(), 2u);
    EXPECT_EQ(back.rebarLayers[1].code, 8);
    EXPECT_EQ(back.GetColor().Value(), 0x123456u);
    EXPECT_EQ(ZrdZdSaved(back), bytes);
}

TEST(PierRecord, ReadingKeepsTheAttachedFacesAndEmptiesThem) {
    ZrdZD saved = FullPier();
    saved.flags |= ZrdBase::kModelOutdated;
    const std::vector<std::uint8_t> bytes = ZrdZdSaved(saved);
    ZrdZD pier;
    RaftModelFaces faces(1);
    pier.model = &faces;
    ZrdZdLoad(bytes, pier);
    EXPECT_EQ(pier.model, &faces);
    EXPECT_TRUE(faces.empty());
}

TEST(PierRecord, AMirroredRotatedPierReadsBackMirrored) {
    ZrdZD pier;
    pier.SetRotation(0.5);
    pier.yAxis = -pier.yAxis;
    ASSERT_TRUE(pier.Mirrored());
    ZrdZD back;
    ZrdZdLoad(ZrdZdSaved(pier), back);
    EXPECT_TRUE(back.Mirrored());
    EXPECT_NEAR(back.xAxis.x, std::cos(0.5), 1e-6);
    EXPECT_NEAR(back.yAxis.y, -std::cos(0.5), 1e-6);
    back.SetRotation(1.0);
    EXPECT_TRUE(back.Mirrored());
}

// A version-0 record: no grade, no radial anchorage, no cover, no colour, old layer codes.
std::vector<std::uint8_t> VersionZeroRecord() {
    sys::FileStream s;
    s.WriteByte(0);
    s.WriteByte(0);
    s.WriteWString(L"ZD0");
    s.WriteDouble(10);
    s.WriteDouble(20);
    s.WriteUInt16(1000);
    s.WriteUInt16(1200);
    s.WriteUInt16(400);
    s.WriteByte(0);
    s.WriteFloat(0);
    for (int i = 0; i < 4; ++i)
        s.WriteUInt16(100);
    for (const wchar_t* t : {L"0", L"200", L"30*d", L"Lae", L"300"})
        s.WriteWString(t);
    s.WriteVarUInt(1);
    s.WriteByte(20); // an old radial code
    s.WriteByte(16);
    s.WriteByte(0);
    s.WriteUInt16(0x3000 | 150);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

TEST(PierRecord, AVersionZeroRecordKeepsTheDefaultsOfWhatItLacks) {
    ZrdZD pier;
    const std::uint32_t colour = pier.GetColor().Value();
    ZrdZdLoad(VersionZeroRecord(), pier);
    EXPECT_EQ(pier.number, L"ZD0");
    EXPECT_EQ(pier.width, 1200);
    EXPECT_EQ(pier.concreteGrade, 0);
    EXPECT_EQ(pier.radialAnchorage, L"Lae");
    EXPECT_EQ(pier.bottomCover, 0);
    EXPECT_EQ(pier.GetColor().Value(), colour);
    ASSERT_EQ(pier.rebarLayers.size(), 1u);
    EXPECT_EQ(pier.rebarLayers[0].code, 8);
}

TEST(PierRecord, ANewerOrTruncatedRecordIsRefusedAndLeavesThePierAsItWas) {
    std::vector<std::uint8_t> newer = ZrdZdSaved(FullPier());
    newer[0] = 6;
    std::vector<std::uint8_t> truncated = VersionZeroRecord();
    truncated.resize(truncated.size() - 2);
    for (const auto& bytes : {newer, truncated}) {
        ZrdZD pier;
        const std::vector<std::uint8_t> before = ZrdZdSaved(pier);
        EXPECT_ANY_THROW(ZrdZdLoad(bytes, pier));
        EXPECT_EQ(ZrdZdSaved(pier), before);
    }
}

TEST(PierCopy, CloneCopiesAndRefusesAnotherClassAndEveryFieldCompares) {
    const ZrdZD pier = FullPier();
    ZrdZD copy;
    pier.Clone(&copy);
    EXPECT_TRUE(pier.IsEqual(&copy));
    ZrdCatch pit;
    try {
        pier.Clone(&pit);
        ADD_FAILURE() << "no throw";
    } catch (const char* text) {
        EXPECT_STREQ(text, "ZrdZD err !");
    }
    void (*edits[])(ZrdZD&) = {
        [](ZrdZD& p) { p.slopeWidth[3] = 1; },      [](ZrdZD& p) { p.radialAnchorage = L"La"; },
        [](ZrdZD& p) { p.concreteGrade = 30; },     [](ZrdZD& p) { p.yAxis = -p.yAxis; },
        [](ZrdZD& p) { p.rebarLayers.pop_back(); }, [](ZrdZD& p) { p.bottomCover = 0; },
        [](ZrdZD& p) { p.horizontalHook = L"1"; },  [](ZrdZD& p) { p.flags = 0; },
    };
    for (std::size_t i = 0; i < std::size(edits); ++i) {
        ZrdZD other = FullPier();
        edits[i](other);
        EXPECT_FALSE(pier.IsEqual(&other)) << i;
    }
}

TEST(PierLabel, OneLockedPierAndAGroupOfThree) {
    ZrdZD pier;
    pier.number = L"ZD1";
    pier.SetLocked(true);
    wchar_t text[200];
    const int one = 1;
    pier.FormatGroupLabel(text, &one);
    EXPECT_EQ(std::wstring(text), L"ZD1 3000*3000*300 [锁]");
    pier.SetLocked(false);
    const int three = 3;
    pier.FormatGroupLabel(text, &three);
    EXPECT_EQ(std::wstring(text), L"ZD1(3个) 3000*3000*300 ");
    EXPECT_TRUE(pier.CutsRaftBottomBars());
    pier.flags |= ZrdZD::kRaftBarsContinuous;
    EXPECT_FALSE(pier.CutsRaftBottomBars());
}

// Piers picked in any order are numbered in plan order; without a model, their plan boxes are
// those of their outlines (widened by the slopes). Three piers one above the other lie further
// apart in y than in x: a column, numbered from the bottom up.
TEST(PierNumbering, PiersInAColumnAreNumberedFromTheBottomUpAndOneAloneTakesThePattern) {
    std::vector<std::unique_ptr<ZrdZD>> piers;
    for (double y : {8000.0, 0.0, 4000.0}) {
        auto pier = std::make_unique<ZrdZD>();
        pier->insertPoint = sys::Point2d(0, y);
        piers.push_back(std::move(pier));
    }
    const std::vector<sys::ZrRebarOwner*> selection = {piers[0].get(), piers[1].get(), piers[2].get()};
    piers[0]->SetNumber(selection, L"ZD1+");
    EXPECT_EQ(piers[1]->number, L"ZD1");
    EXPECT_EQ(piers[2]->number, L"ZD2");
    EXPECT_EQ(piers[0]->number, L"ZD3");
    ZrdZD alone;
    alone.SetNumber({}, L"柱墩-1+");
    EXPECT_EQ(alone.number, L"柱墩-1");
}

} // namespace
} // namespace nostrel

namespace nostrel {
namespace {

sys::RebarAltSpacingSpec Spec(const wchar_t* text) {
    return sys::RebarAltSpacingSpec::FromText(text);
}

bool SameSpec(const sys::RebarAltSpacingSpec& a, const sys::RebarAltSpacingSpec& b) {
    return a.diameterByte == b.diameterByte && a.secondDiameterByte == b.secondDiameterByte &&
           a.word == b.word;
}

TEST(PierBars, ANewPierAnswersEveryFamilyWithItsXYLayer) {
    const ZrdZD pier;
    for (int code : {14, 15, 16, 17, 18, 19})
        EXPECT_TRUE(SameSpec(pier.LayerSpec(code), Spec(L"C18@200"))) << code;
}

TEST(PierBars, WithoutRadialLayerTheThickerOfXAndY) {
    ZrdZD pier;
    pier.rebarLayers.clear();
    pier.SetBarsFromText(L"C16@150", 16);
    pier.SetBarsFromText(L"C20@200", 17);
    // The direction set last comes first, the other after it.
    ASSERT_EQ(pier.rebarLayers.size(), 2u);
    EXPECT_EQ(pier.rebarLayers[0].code, 2);
    EXPECT_EQ(pier.rebarLayers[1].code, 1);
    EXPECT_TRUE(SameSpec(pier.LayerSpec(14), Spec(L"C20@200")));
    EXPECT_TRUE(SameSpec(pier.LayerSpec(16), Spec(L"C16@150")));
    // The same bars both ways become one XY layer; an S layer before is dropped.
    RebarLayerSpec side;
    side.code = 4;
    side.spec = Spec(L"C12@200");
    pier.rebarLayers.push_back(side);
    pier.SetBarsFromText(L"C20@200", 16);
    ASSERT_EQ(pier.rebarLayers.size(), 1u);
    EXPECT_EQ(pier.rebarLayers[0].code, 3);
}

TEST(PierBars, TheRadialSpacingMustFitInsideEverySlope) {
    ZrdZD pier;
    RebarLayerSpec radial;
    radial.code = 8;
    radial.spec = Spec(L"C16@200");
    pier.rebarLayers.push_back(radial);
    pier.slopeWidth = {300, 300, 300, 190};
    EXPECT_FALSE(pier.RadialSpacingFitsSlopes());
    pier.slopeWidth[3] = 191;
    EXPECT_TRUE(pier.RadialSpacingFitsSlopes());
}

} // namespace
} // namespace nostrel
