// The flight assembly with its beams and platform slab, their records and versions, and the
// cross-section figures.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/mirvale/staircalc/lt_zz.h"
#include "tolvek/sys/stream/file_stream.h"

namespace mirvale {
namespace {

// Copies the whole stream out, so two records can be compared byte for byte or one byte patched
// before Load reads it.
template <class Record> std::vector<std::uint8_t> Saved(const Record& record) {
    sys::FileStream s;
    record.Write(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

template <class Record> void Load(const std::vector<std::uint8_t>& bytes, Record& record) {
    sys::FileStream s;
    s.Write(bytes.data(), static_cast<int>(bytes.size()));
    // Writing leaves the position at the end; without going back to the start Read would find no
    // bytes.
    s.Seek(0);
    record.Read(&s);
}

std::vector<std::uint8_t> Bytes(const sys::FileStream& s) {
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

TEST(Assembly, DefaultsAndRunLength) {
    LT_ZZ a;
    EXPECT_EQ(a.flight, nullptr);
    const wchar_t* names[] = {L"TL1", L"TL2", L"TL3", L"TL4"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(a.beams[i].name, names[i]);
        EXPECT_EQ(a.beams[i].width, 200);
        EXPECT_EQ(a.beams[i].beamHeight, 400);
        EXPECT_EQ(a.beams[i].notation, L"C8@200\n2C18;2C16");
    }
    EXPECT_EQ(a.platform.name, L"TB1");
    EXPECT_EQ(a.platform.width, 0);
    EXPECT_EQ(a.platform.slabThickness, 100);
    EXPECT_FALSE(a.StraightAnchor());
    a.flight = std::make_unique<MirvaleData_AT>();
    a.platform.width = 1200;
    // The default flight runs 3080, so 3080 + 1200 of platform + 200 for one beam = 4480; the
    // landing depth is the same sum without the flight, 1200 + 200 = 1400.
    EXPECT_EQ(a.RunLength(), 4480);
    EXPECT_EQ(a.LandingDepth(), 1400);
    EXPECT_TRUE(a.StraightAnchor());
}

TEST(Assembly, CopiesOwnTheirFlights) {
    LT_ZZ a;
    a.flight = std::make_unique<MirvaleData_AT>();
    LT_ZZ b(a);
    b.flight->height = 10;
    EXPECT_EQ(a.flight->height, 1600);
    LT_ZZ c;
    c = a;
    // An assignment that released its own flight before copying the source would leave c without
    // one here.
    c = c;
    ASSERT_NE(c.flight, nullptr);
    c.flight->height = 20;
    EXPECT_EQ(a.flight->height, 1600);
    LT_ZZ none;
    c = none;
    EXPECT_EQ(c.flight, nullptr);
}

TEST(Assembly, RoundTripsAndRefusesAnUnknownType) {
    LT_ZZ a;
    a.flight = std::make_unique<MirvaleData_AT>();
    a.flight->name = L"TD2";
    a.beams[3].notation = L"C10@100(4)\n3C20;3C20";
    a.platform.width = 1500;
    LT_ZZ back;
    Load(Saved(a), back);
    ASSERT_NE(back.flight, nullptr);
    EXPECT_TRUE(back.flight->IsEqual(*a.flight));
    EXPECT_EQ(back.beams[3].notation, a.beams[3].notation);
    EXPECT_EQ(back.platform.width, 1500);
    EXPECT_EQ(Saved(back), Saved(a));

    std::vector<std::uint8_t> bytes = Saved(a);
    // Bytes 1 and 2, behind the version byte, carry the flight's type; 6 is one the reader
    // refuses. back still holds the flight loaded above, so the null check shows that a failed
    // read drops it.
    bytes[1] = 6;
    bytes[2] = 0;
    EXPECT_THROW(Load(bytes, back), const char*);
    EXPECT_EQ(back.flight, nullptr) << "no flight is left";
    bytes = Saved(a);
    bytes[0] = 3;
    EXPECT_THROW(Load(bytes, back), const char*);
}

// A missing flight does not survive the round trip as missing: the record comes back with a flight
// of type 1.
TEST(Assembly, AnAssemblyWithoutAFlightStillWritesARecordThatReads) {
    LT_ZZ a;
    LT_ZZ back;
    Load(Saved(a), back);
    ASSERT_NE(back.flight, nullptr);
    EXPECT_EQ(back.flight->TypeCode(), 1);
}

TEST(BeamRecord, AVersionThreeLegCountJoinsTheStirrups) {
    struct Case {
        int legs;
        const wchar_t* stored;
        const wchar_t* read;
    };
    // Four legs become "(4)" at the end of the stirrup line, two add nothing. A notation without a
    // line break, or with an empty stirrup line, is taken over as stored even with four legs.
    const Case cases[] = {
        {2, L"C8@200\n2C18;2C16", L"C8@200\n2C18;2C16"},
        {4, L"C8@200\n2C18;2C16", L"C8@200(4)\n2C18;2C16"},
        {4, L"C8@200", L"C8@200"},
        {4, L"\n2C18;2C16", L"\n2C18;2C16"},
    };
    for (const Case& c : cases) {
        sys::FileStream s;
        s.WriteByte(3);
        s.WriteUInt16(250);
        s.WriteUInt16(450);
        s.WriteByte(c.legs);
        s.WriteWString(c.stored);
        s.WriteWString(L"TL2");
        TiLiangData beam;
        Load(Bytes(s), beam);
        EXPECT_EQ(beam.notation, c.read) << c.legs;
        EXPECT_EQ(beam.width, 250);
        EXPECT_EQ(beam.name, L"TL2");
    }
    TiLiangData beam;
    EXPECT_THROW(Load(std::vector<std::uint8_t>{5, 0, 0}, beam), const char*);
}

TEST(PlatformRecord, VersionTwoSpecsBecomeTheNotation) {
    sys::FileStream s;
    s.WriteByte(2);
    s.WriteVarInt(1200);
    s.WriteVarInt(120);
    const sys::RebarSpacingSpec top = sys::RebarSpacingSpec::FromText(L"C10@150");
    const sys::RebarSpacingSpec bottom = sys::RebarSpacingSpec::FromText(L"C8@200");
    // Each spec is stored as a diameter byte and a 16-bit word, top before bottom; reading turns
    // them into the lines "T:" and "B:".
    s.WriteByte(top.diameterByte);
    s.WriteUInt16(top.word);
    s.WriteByte(bottom.diameterByte);
    s.WriteUInt16(bottom.word);
    s.WriteWString(L"TB2");
    PingTaiBanData slab;
    Load(Bytes(s), slab);
    EXPECT_EQ(slab.notation, L"T:C10@150\nB:C8@200");
    EXPECT_EQ(slab.name, L"TB2");
    EXPECT_EQ(slab.width, 1200);

    // Version 1 holds no bars, so the slab ends up with the notation a new one has.
    sys::FileStream v1;
    v1.WriteByte(1);
    v1.WriteVarInt(900);
    v1.WriteVarInt(110);
    v1.WriteWString(L"TB3");
    PingTaiBanData old;
    Load(Bytes(v1), old);
    EXPECT_EQ(old.notation, L"T:C8@200\nB:C8@200");
    EXPECT_EQ(old.slabThickness, 110);
    EXPECT_THROW(Load(std::vector<std::uint8_t>{4}, old), const char*);
}

TEST(SectionRecord, EmptyAppendsAndRoundsToSinglePrecision) {
    DuanMianData empty;
    EXPECT_EQ(Saved(empty), (std::vector<std::uint8_t>{2, 0, 0}));
    DuanMianData section;
    GuJin_Base f;
    f.startHook = -2;
    f.endHook = 4;
    f.path = {{0.1, 1.0 / 3.0}};
    f.path[0].bulge = 0.5f;
    section.figures.push_back(f);
    DuanMianData back;
    // One figure is there beforehand, so a size of 2 after Load tells appending from replacing.
    back.figures.push_back(GuJin_Base{});
    Load(Saved(section), back);
    ASSERT_EQ(back.figures.size(), 2u) << "appended";
    EXPECT_EQ(back.figures[1].startHook, -2);
    EXPECT_EQ(back.figures[1].endHook, 4);
    // The coordinate passes through a float, and 0.1f widened to double differs from 0.1, hence
    // the cast. The bulge of 0.5 is not carried over and reads as 0.
    EXPECT_EQ(back.figures[1].path[0].point.x, static_cast<double>(0.1f));
    EXPECT_EQ(back.figures[1].path[0].bulge, 0.0f);
    EXPECT_THROW(Load(std::vector<std::uint8_t>{3, 0, 0}, back), const char*);
    // Version 2 and a figure count of 1 in two bytes are accepted; the 3 that starts the figure
    // itself is refused.
    EXPECT_THROW(Load(std::vector<std::uint8_t>{2, 1, 0, 3}, back), const char*);
}

TEST(SectionRecord, DefaultFiguresByType) {
    std::vector<GuJin_Base> plain, boxed;
    DefaultFigures(1, 120, 1300, plain);
    DefaultFigures(21, 120, 1300, boxed);
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(plain[0].path.size(), 2u);
    // 1275 is 25 short of the 1300 passed in and 87 is 33 under the 120; the type 21 figure's 105
    // is 15 under it.
    EXPECT_EQ(plain[1].path[1].point.x, 1275);
    EXPECT_EQ(plain[1].path[1].point.y, 87);
    ASSERT_EQ(boxed.size(), 2u);
    EXPECT_EQ(boxed[0].path.size(), 4u);
    EXPECT_EQ(boxed[0].path[0].point.y, 105);
}

} // namespace
} // namespace mirvale
