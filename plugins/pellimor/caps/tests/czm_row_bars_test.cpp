// The cap's row bars: U-bars and cage stirrups round-trip their records, a newer record gives
// "err" and leaves the bar alone, the older U-bar record has no end leg, and the rebar list
// counts, names and edits them.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/caps/czm_long_gu_jin.h"
#include "plugins/pellimor/caps/czm_sp_jin.h"
#include "tolvek/sys/stream/file_stream.h"

namespace pellimor {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The bytes come from the bar's own Write, in the order of its record, so element 0 is the version
// byte that the tests below read and overwrite. The vector is a copy and outlives the stream.
template <typename Bar> Bytes Saved(const Bar& bar) {
    sys::FileStream s;
    bar.Write(&s);
    return Bytes(s.Data(), s.Data() + s.Size());
}

// The qualified call puts the bytes in raw, without any framing by FileStream. Seek(0) is needed
// so that Read starts at the version byte and not behind the last byte written. What Read throws
// passes through, and bar is a reference, so a caller can look at the state a failed read leaves
// behind.
template <typename Bar> void Load(const Bytes& bytes, Bar& bar) {
    sys::FileStream s;
    s.sys::MemoryStream::Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    s.Seek(0);
    bar.Read(&s);
}

// Start and end differ in leg and return, so swapped fields would show. The two rows have spreads
// of opposite sign, 1000 and -450, which the count test relies on.
CZM_SpJin UBar() {
    CZM_SpJin bar(0x401);
    bar.elevation = 2750;
    bar.startLeg = 300;
    bar.startReturn = 210;
    bar.endLeg = 280;
    bar.endReturn = 0;
    bar.barSpec = sys::RebarSpacingSpec::FromText(L"C14@150");
    bar.name = L"X向";
    bar.rows = {{{0, 0}, {1600, 0}, 1000}, {{0, 50}, {900, 50}, -450}};
    return bar;
}

// One row running along +y at x = 100, so the outline test can tell the side the stirrup lies on
// by x alone.
CZM_LongGuJin Stirrups() {
    CZM_LongGuJin bar(0x401);
    bar.elevation = 2750;
    bar.height = 350;
    bar.barSpec = sys::RebarSpacingSpec::FromText(L"C12@150");
    bar.name = L"Y向";
    bar.rows = {{{100, 0}, {100, 1600}, 1000}};
    return bar;
}

// Read must take a record whole or not at all: an unknown version and a record that ends early
// both throw, and the bar then still equals what it was before.
TEST(CapRowBars, RecordsRoundTripAndANewerVersionGivesErrLeavingTheBarAlone) {
    const CZM_SpJin u = UBar();
    CZM_SpJin readU;
    Load(Saved(u), readU);
    EXPECT_TRUE(readU.IsEqual(&u));
    // Comparing the bytes as well is stricter than IsEqual, which lets points differ a little.
    EXPECT_EQ(Saved(readU), Saved(u));
    EXPECT_EQ(Saved(u)[0], 3);

    const CZM_LongGuJin g = Stirrups();
    CZM_LongGuJin readG;
    Load(Saved(g), readG);
    EXPECT_TRUE(readG.IsEqual(&g));
    EXPECT_EQ(Saved(g)[0], 2);

    // Only the version byte changes, from 3 to 4, so the refusal can't come from the rest of the
    // record. The thrown type is const char*, not a std::exception.
    Bytes newer = Saved(u);
    newer[0] = 4;
    CZM_SpJin kept = UBar();
    EXPECT_THROW(Load(newer, kept), const char*);
    EXPECT_TRUE(kept.IsEqual(&u)) << "a record that does not read changes nothing";
    newer = Saved(g);
    newer[0] = 3;
    EXPECT_THROW(Load(newer, readG), const char*);

    // The version byte is still valid here, so Read gets past it and runs out of data later. The
    // bar stays equal only if no field is assigned before the whole record has been read.
    Bytes cut = Saved(u);
    cut.resize(cut.size() - 5);
    kept = UBar();
    EXPECT_ANY_THROW(Load(cut, kept));
    EXPECT_TRUE(kept.IsEqual(&u));
}

// The version-2 record is written by hand, since Write gives version 3. The order of the calls is
// the format: version, id, name, start leg, start return, elevation, diameter, spacing word, rows.
TEST(CapRowBars, AVersion2UBarHasNoEndLegOrReturn) {
    const CZM_SpJin u = UBar();
    sys::FileStream s;
    s.WriteByte(2);
    s.WriteUInt64(0x401);
    s.WriteWStringN(u.name.c_str(), static_cast<int>(u.name.size()));
    s.WriteVarInt(u.startLeg);
    s.WriteVarInt(u.startReturn);
    s.WriteVarInt(u.elevation);
    s.WriteByte(u.barSpec.diameterByte);
    s.WriteUInt16(u.barSpec.word);
    WriteRows(s, u.rows);
    CZM_SpJin old;
    // 77 is neither the 280 of UBar nor 0, so both a misread field and a reset to zero would show.
    old.endLeg = 77;
    Load(Bytes(s.Data(), s.Data() + s.Size()), old);
    EXPECT_EQ(old.endLeg, 77) << "a version-2 record keeps the end leg held";
    EXPECT_EQ(old.endReturn, 0);
    EXPECT_EQ(old.startReturn, 210);
    EXPECT_EQ(old.elevation, 2750);
    EXPECT_EQ(old.name, L"X向");
    EXPECT_TRUE(SameRows(old.rows, u.rows));
}

// The zero goes through a record because a file can hold it whatever the input checks do. A walk
// that steps by the spacing would never reach the spread with a step of 0.
TEST(CapRowBars, ASpacingOf0ReadFromARecordGivesNoBarsInsteadOfAnEndlessWalk) {
    CZM_SpJin zero = UBar();
    zero.barSpec.SetSpacing(0);
    CZM_SpJin u;
    Load(Saved(zero), u);
    ASSERT_EQ(u.barSpec.Spacing(), 0);
    std::uint16_t multiplier = 9;
    EXPECT_EQ(u.GetCount(&multiplier, 0), 0);
    std::vector<std::vector<double>> offsets;
    u.BarOffsets(offsets);
    for (const auto& row : offsets) EXPECT_TRUE(row.empty());
    CZM_LongGuJin stirrupsZero = Stirrups();
    stirrupsZero.barSpec.SetSpacing(0);
    CZM_LongGuJin g;
    Load(Saved(stirrupsZero), g);
    EXPECT_EQ(g.GetCount(&multiplier, 0), 0);
}

TEST(CapRowBars, TheListCountsEveryRowsBarsAndEditsTheBarAndTheName) {
    CZM_SpJin u = UBar();
    std::uint16_t multiplier = 9;
    // Spread 1000 at 150 gives bars at 0 to 900, which is 7, and the rest of 100 adds one at 1000,
    // so 8. Spread -450 gives 0, -150, -300 and -450, so 4.
    EXPECT_EQ(u.GetCount(&multiplier, 0), 8 + 4) << "spread 1000 at 150 with the rounding bar, -450";
    EXPECT_EQ(multiplier, 1);
    // The leading # shows that AppendDescription adds to the text, while CategoryText replaces it.
    std::wstring text = L"#";
    u.AppendDescription(&text);
    EXPECT_EQ(text, L"#X向");
    u.CategoryText(&text);
    EXPECT_EQ(text, L"柱帽");

    // 0x400 edits the bar notation and 0x500 the name. C20 has no spacing, so grade and diameter
    // change and 150 stays. A text that is no bar answers false and leaves the diameter at 20.
    EXPECT_TRUE(u.ApplyListEdit(0x400, L"C20"));
    EXPECT_EQ(u.barSpec.Spacing(), 150) << "the spacing stays";
    sys::GradeDiameter gd;
    u.GetGradeDiameter(&gd);
    EXPECT_EQ(gd.DiameterInt(), 20);
    EXPECT_FALSE(u.ApplyListEdit(0x400, L"no bar"));
    EXPECT_EQ(u.GetGradeDiameter(&gd)->DiameterInt(), 20);
    // Outer spaces are trimmed, the inner one stays.
    EXPECT_TRUE(u.ApplyListEdit(0x500, L"  底筋 X  "));
    EXPECT_EQ(u.name, L"底筋 X");
    EXPECT_FALSE(u.ApplyListEdit(0x100, L"500"));

    CZM_LongGuJin g = Stirrups();
    EXPECT_EQ(g.GetCount(&multiplier, 0), 8);
    g.barSpec.SetSpacing(0);
    EXPECT_EQ(g.GetCount(&multiplier, 0), 0) << "no spacing, no bars, no endless walk";
    u = UBar();
    u.barSpec.SetSpacing(0);
    CZM_SpJin read;
    Load(Saved(u), read);
    EXPECT_EQ(read.barSpec.Spacing(), 0);
    EXPECT_EQ(read.GetCount(&multiplier, 0), 0) << "nor when read from a file";
}

// The path runs from the start return over the start leg, the base and the end leg to the end
// return. With elevation 2750 the start leg's top is at 2750 + 300 = 3050 and the end leg's at
// 2750 + 280 = 3030; the start return reaches 210 outwards, to x = -210.
TEST(CapRowBars, PathsAndOutlinesFollowTheirRows) {
    const CZM_SpJin u = UBar();
    std::vector<sys::Point3d> path;
    u.BarPath3d({0, 0}, {1600, 0}, path);
    ASSERT_EQ(path.size(), 6u);
    EXPECT_EQ(path[0].x, -210);
    EXPECT_EQ(path[0].z, 3050);
    EXPECT_EQ(path[2].z, 2750);
    EXPECT_EQ(path[5].x, 1600) << "a zero return repeats the leg's top";
    EXPECT_EQ(path[5].z, 3030);
    // The normal points to the left of the row's direction: a row along +x gives +y.
    EXPECT_EQ(u.RowNormal(0).y, 1);

    const CZM_LongGuJin g = Stirrups();
    std::vector<sys::PolyVertex> outline;
    g.StirrupOutline({100, 0}, {100, 1600}, outline);
    ASSERT_EQ(outline.size(), 5u);
    // The stirrup is laid flat to the left of its row. For a row along +y that is -x, so its
    // height of 350 takes x from 100 to -250.
    EXPECT_NEAR(outline[2].point.x, 100 - 350, 1e-9);
    EXPECT_NEAR(outline[2].point.y, 1600, 1e-9);
}

// The tolerance is on the squared distance between points: 3 mm off gives 9 and still counts as
// equal, 4 mm gives 16 and does not.
TEST(CapRowBars, ClonesAreEqualAndRowsCompareWithinTenSquareMillimetres) {
    const CZM_SpJin u = UBar();
    std::unique_ptr<sys::HandledObject> copy(u.Clone(nullptr));
    EXPECT_TRUE(copy->IsEqual(&u));
    CZM_SpJin near = u;
    near.rows[0].end.x += 3; // 9 mm²
    EXPECT_TRUE(near.IsEqual(&u));
    near.rows[0].end.x += 1; // 16 mm²
    EXPECT_FALSE(near.IsEqual(&u));
    // Starting again from u leaves the owner id as the sole difference.
    near = u;
    near.SetOwnerId(0x402);
    EXPECT_FALSE(near.IsEqual(&u));
    const CZM_LongGuJin g = Stirrups();
    // Another class of bar is unequal, not an error, whereas cloning into an object of another
    // class throws.
    EXPECT_FALSE(g.IsEqual(&u));
    EXPECT_THROW(g.Clone(&near), const char*);
}

} // namespace
} // namespace pellimor
