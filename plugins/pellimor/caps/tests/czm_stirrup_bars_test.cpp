// The cap's stirrups and radial bars: their records round-trip, a newer version gives "err"
// and leaves the bar alone, the older hoop record keeps its hooks 2 and 2, and the rebar list
// counts, names and edits them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/caps/cap_outline_records.h"
#include "plugins/pellimor/caps/czm_qj_gu_jin.h"
#include "plugins/pellimor/caps/czm_tb_gu_jin.h"
#include "plugins/pellimor/caps/czm_xie_jin.h"
#include "tolvek/sys/stream/file_stream.h"

namespace pellimor {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Goes through the bar's own Write, so element 0 of the result is the version byte that
// ExpectRoundTrip checks and raises.
template <typename Bar> Bytes CzmStirrupBarsSaved(const Bar& bar) {
    sys::FileStream s;
    bar.Write(&s);
    return Bytes(s.Data(), s.Data() + s.Size());
}

// The stream is rewound after filling, otherwise Read would start at its end. Exceptions from Read
// reach the caller, with bar left as the failed read left it.
template <typename Bar> void CzmStirrupBarsLoad(const Bytes& bytes, Bar& bar) {
    sys::FileStream s;
    s.sys::MemoryStream::Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    s.Seek(0);
    bar.Read(&s);
}

// A closed ring, its last vertex repeating the first. The bulge of 0.5 on the second vertex lets
// the tests see that bulges are stored and not just points.
const std::vector<sys::PolyVertex> kRing = {{{0, 0}, 0}, {{600, 0}, 0.5f}, {{600, 400}, 0}, {{0, 400}, 0}, {{0, 0}, 0}};

// The hooks of 2 differ from both constructors' values (3 without an id, 0 with one), so a record
// that dropped them would fail the round trip. One outline is closed and one open.
CZM_TBGuJin PanelHoops() {
    CZM_TBGuJin bar(0x401);
    bar.name = L"水平筋";
    bar.gradeDiameter = sys::GradeDiameter::FromText(L"C14");
    bar.startHook = 2;
    bar.endHook = 2;
    bar.layers = {2750, 2850, 2950};
    bar.outlines = {kRing, {{{0, 0}, 0}, {{600, 0}, 0}, {{600, 400}, 0}}};
    return bar;
}

// The start hook of 0 differs from the 2 a default-made hoop has, which shows in the round trip
// that the hook is read from the record.
CZM_QJGuJin SlopeHoop() {
    CZM_QJGuJin bar(0x401);
    bar.name = L"环";
    bar.gradeDiameter = sys::GradeDiameter::FromText(L"C8");
    bar.elevation = 2536;
    bar.startHook = 0;
    bar.outline = kRing;
    return bar;
}

// Each bar is a pair of 3D points, the upper end first. The first bar's lower end has x = 70 and
// the second's x = 100, which tells them apart in the PlanEnds check.
CZM_XieJin Radials() {
    CZM_XieJin bar(0x401);
    bar.name = L"放射筋";
    bar.gradeDiameter = sys::GradeDiameter::FromText(L"C12");
    bar.topHook = L"Lae";
    bar.bottomHook = L"max(15d,200)+min(abs(d),30)*20"; // 30 characters, kept whole
    bar.bars = {{{-429, -429, 3050}, {70, 70, 2000}}, {{-300, -429, 3050}, {100, 70, 2000}}};
    return bar;
}

// Bar needs a default constructor, a copy, Write, Read and IsEqual. Reading goes into a
// default-made bar, so a field missing from the record shows up as a difference wherever the
// sample departs from the defaults.
template <typename Bar> void ExpectRoundTrip(const Bar& bar, int version) {
    Bar read;
    CzmStirrupBarsLoad(CzmStirrupBarsSaved(bar), read);
    EXPECT_TRUE(read.IsEqual(&bar));
    // Equal bytes also catch small shifts that a tolerant IsEqual would let pass.
    EXPECT_EQ(CzmStirrupBarsSaved(read), CzmStirrupBarsSaved(bar));
    EXPECT_EQ(CzmStirrupBarsSaved(bar)[0], version);
    Bytes newer = CzmStirrupBarsSaved(bar);
    newer[0] = static_cast<std::uint8_t>(version + 1);
    // Both failing loads run on this one copy; the second may do so because the first has just
    // been shown to leave it unchanged.
    Bar kept = bar;
    EXPECT_THROW(CzmStirrupBarsLoad(newer, kept), const char*);
    EXPECT_TRUE(kept.IsEqual(&bar)) << "a refused record changes nothing";
    Bytes cut = CzmStirrupBarsSaved(bar);
    // The version is still accepted, so the read fails part way through; the bar must not have
    // been assigned any field by then.
    cut.resize(cut.size() - 3);
    EXPECT_ANY_THROW(CzmStirrupBarsLoad(cut, kept));
    EXPECT_TRUE(kept.IsEqual(&bar));
}

TEST(CapStirrupBars, RecordsRoundTripAndANewerVersionGivesErr) {
    ExpectRoundTrip(PanelHoops(), 2);
    ExpectRoundTrip(SlopeHoop(), 3);
    ExpectRoundTrip(Radials(), 2);
    CZM_XieJin read;
    CzmStirrupBarsLoad(CzmStirrupBarsSaved(Radials()), read);
    EXPECT_EQ(read.bottomHook.size(), 30u);
    EXPECT_EQ(read.bottomHook, Radials().bottomHook);
}

// Written by hand in the version-2 order: version, id, name, elevation, grade, diameter, outline.
// SlopeHoop has start hook 0, but it isn't written, so the 2 read back is the value the new object
// already held.
TEST(CapStirrupBars, AVersion2HoopReadsWithoutHooksAndKeeps2And2) {
    const CZM_QJGuJin hoop = SlopeHoop();
    sys::FileStream s;
    s.WriteByte(2);
    s.WriteUInt64(0x401);
    s.WriteWStringN(hoop.name.c_str(), static_cast<int>(hoop.name.size()));
    s.WriteVarInt(hoop.elevation);
    s.Write(&hoop.gradeDiameter.grade, 1);
    s.Write(&hoop.gradeDiameter.diameter, 1);
    WriteCapOutline(s, hoop.outline);
    CZM_QJGuJin old;
    CzmStirrupBarsLoad(Bytes(s.Data(), s.Data() + s.Size()), old);
    EXPECT_EQ(old.startHook, 2);
    EXPECT_EQ(old.endHook, 2);
    EXPECT_EQ(old.elevation, 2536);
    EXPECT_EQ(old.outline.size(), 5u);
    EXPECT_FLOAT_EQ(old.outline[1].bulge, 0.5f);
}

TEST(CapStirrupBars, TheListCountsNamesAndEditsThem) {
    CZM_TBGuJin panel = PanelHoops();
    std::uint16_t multiplier = 7;
    // Each outline is repeated in each layer, 3 × 2 = 6, so without layers the count is 0 although
    // the outlines remain.
    EXPECT_EQ(panel.GetCount(&multiplier, 0), 6) << "3 layers times 2 outlines";
    EXPECT_EQ(multiplier, 1);
    panel.layers.clear();
    EXPECT_EQ(panel.GetCount(&multiplier, 0), 0);
    EXPECT_EQ(SlopeHoop().GetCount(&multiplier, 0), 1);
    EXPECT_EQ(Radials().GetCount(&multiplier, 0), 2);
    EXPECT_EQ(CZM_TBGuJin().startHook, 3) << "the factory's stirrups hook 3, the generation's 0";
    EXPECT_EQ(CZM_TBGuJin(1).startHook, 0);

    CZM_XieJin radial = Radials();
    std::wstring text;
    radial.CategoryText(&text);
    EXPECT_EQ(text, L"柱帽");
    radial.AppendDescription(&text);
    EXPECT_EQ(text, L"柱帽放射筋");
    EXPECT_TRUE(radial.ApplyListEdit(0x400, L"C16"));
    EXPECT_EQ(radial.gradeDiameter.DiameterInt(), 16);
    EXPECT_FALSE(radial.ApplyListEdit(0x400, L"?"));
    EXPECT_EQ(radial.gradeDiameter.DiameterInt(), 16);
    // The name is edited under 0x501 here, while the row bars take it under 0x500.
    EXPECT_TRUE(radial.ApplyListEdit(0x501, L" 上放射筋 "));
    EXPECT_EQ(radial.name, L"上放射筋");
    std::vector<sys::PolyVertex> ends;
    // The two points are the first bar's ends in plan: 70 is its lower end's x.
    radial.PlanEnds(ends);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[1].point.x, 70);
}

// Points may differ by a squared distance of about ten, so a shift of 3 passes (9) and one of 4
// fails (16). Bulges have their own, much finer limit: 0.002 is already too much.
TEST(CapStirrupBars, EqualityToleratesTenSquareMillimetresExceptInTheSlopeHoop) {
    const CZM_TBGuJin panel = PanelHoops();
    CZM_TBGuJin near = panel;
    near.outlines[0][2].point.x += 3;
    EXPECT_TRUE(near.IsEqual(&panel));
    near.outlines[0][2].point.x += 1;
    EXPECT_FALSE(near.IsEqual(&panel));
    near = panel;
    near.outlines[0][1].bulge += 0.002f;
    EXPECT_FALSE(near.IsEqual(&panel));

    const CZM_QJGuJin hoop = SlopeHoop();
    CZM_QJGuJin moved = hoop;
    // The squared distance is only 0.25, which the other two classes would accept.
    moved.outline[2].point.x += 0.5;
    EXPECT_FALSE(moved.IsEqual(&hoop)) << "compared exactly";

    const CZM_XieJin radial = Radials();
    CZM_XieJin shifted = radial;
    // Height counts in the distance too: z moves by 3, then by 4 in all.
    shifted.bars[1][1].z += 3;
    EXPECT_TRUE(shifted.IsEqual(&radial));
    shifted.bars[1][1].z += 1;
    EXPECT_FALSE(shifted.IsEqual(&radial));
    std::unique_ptr<sys::HandledObject> copy(radial.Clone(nullptr));
    EXPECT_TRUE(copy->IsEqual(&radial));
    // The target is a hoop, not a radial bar, so Clone throws instead of copying into it.
    EXPECT_THROW(radial.Clone(&moved), const char*);
    EXPECT_FALSE(hoop.IsEqual(&radial));
}

} // namespace
} // namespace pellimor
