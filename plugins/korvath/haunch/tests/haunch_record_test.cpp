// The haunch's stored record: a full round trip, the single bar group of version 0, older
// bar layouts, a later version refused, and the typed values as they are stored.
#include "plugins/korvath/haunch/haunch_record.h"

#include <gtest/gtest.h>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/haunch/haunch_values.h"
#include "tolvek/sys/stream/file_stream.h"

namespace korvath {
namespace {

// The bytes are copied out because the stream ends with this function.
std::vector<std::uint8_t> Saved(const HaunchRecord& record) {
    sys::FileStream s;
    record.Write(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

HaunchRecord Loaded(const std::vector<std::uint8_t>& bytes) {
    sys::FileStream s;
    s.Write(bytes.data(), static_cast<int>(bytes.size()));
    // Reading must start at the first byte, and writing has left the position at the end.
    s.Seek(0);
    HaunchRecord record;
    // Set before Read, which passes the owner on to the bars it creates; the stream does not
    // supply it. What Read throws goes through to the caller.
    record.ownerId = 77;
    record.Read(&s);
    return record;
}

// A record with nonzero values in most fields, including negative ones, so that a lost sign or a
// skipped field shows up in the round trip.
HaunchRecord Example() {
    HaunchRecord r;
    r.number = L"SPJ1";
    // Grade 35 shifted up one bit with the lock bit clear: 35 * 2 = 70.
    r.state = 70;
    // Must not be 0, because the handle is written only when there is one.
    r.gradeSupport = 4242;
    r.height = 500;
    r.topOffset = -50;
    r.anchorage = L"300";
    r.barFlags = 0x01 | (1 << 3);
    r.distributionBar.Set(sys::GradeDiameter{3, 8}, 200);
    sys::RebarSpacingSpec group;
    // The spacing field holds a number of bars here, 3, not a distance.
    group.Set(sys::GradeDiameter{3, 22}, 3);
    r.mainBars = {group, group};
    r.outline = {{0, 0}, {600, 0}, {0, 600}};
    r.pieces = {{{{0, 0}, 1}, {{600, 0}, 0}, {{0, 600}, 0}}};
    JYRebar bar;
    bar.spec = sys::GradeDiameter{3, 22};
    bar.paths = {{{0, 25}, {575, 25}}, {{25, 0}, {25, 575}}};
    // Top level, depth, then count, a different order from AddLayer's arguments. The distribution
    // layer below holds a spacing in the last place.
    bar.layers = {{2975, 444, 3}, {2975, 444, 3}};
    JYRebar distribution;
    distribution.isDistribution = 1;
    distribution.spec = sys::GradeDiameter{3, 8};
    distribution.layers = {{2975, 450, 200}};
    r.bars = {bar, distribution};
    JYRingRebar ring;
    ring.spec.Set(sys::GradeDiameter{3, 8}, 150);
    ring.height = 450;
    ring.leftWidth = 300;
    ring.rightWidth = 150;
    ring.leftWidthChange = -20;
    ring.top = 2975;
    ring.runs = {{{0, 0}, {0, 900}}};
    r.ringBars = {ring};
    r.labelPosition = {200, 200};
    r.colour = 0x123456;
    return r;
}

// Comparing the bytes of a second save covers all stored fields at once. It cannot notice a field
// that Write leaves out both times, so a selection is also checked by value.
TEST(HaunchRecord, EveryStoredFieldReadsBack) {
    const HaunchRecord r = Example();
    const std::vector<std::uint8_t> bytes = Saved(r);
    const HaunchRecord back = Loaded(bytes);
    EXPECT_EQ(Saved(back), bytes);
    EXPECT_EQ(back.number, L"SPJ1");
    EXPECT_EQ(back.state, 70);
    EXPECT_EQ(back.gradeSupport, 4242u);
    EXPECT_EQ(back.bars.size(), 2u);
    EXPECT_EQ(back.bars[0].ownerId, 77u) << "the bars take the haunch as their owner";
    EXPECT_EQ(back.bars[0].layers, r.bars[0].layers);
    ASSERT_EQ(back.ringBars.size(), 1u);
    EXPECT_EQ(back.ringBars[0].leftWidthChange, -20);
    EXPECT_EQ(back.colour, 0x123456u);

    HaunchRecord noSupport = Example();
    noSupport.gradeSupport = 0;
    // The two records differ only in the support handle, so the 8 bytes are its 64 bits.
    EXPECT_EQ(Saved(noSupport).size() + 8, bytes.size()) << "no support handle is written without one";
}

// A version-0 record with the given bar word, no pieces, bars or rings.
std::vector<std::uint8_t> VersionZero(std::uint16_t word) {
    sys::FileStream s;
    // The first byte is the version, which the refusal test overwrites.
    s.WriteByte(0);
    s.WriteByte(0);
    s.WriteWString(L"SPJ2");
    s.WriteByte(0);
    s.WriteUInt16(400);
    s.WriteInt32(0);
    s.WriteWString(L"Lae");
    s.WriteByte(0);
    s.WriteByte(8);
    s.WriteUInt16(static_cast<std::uint16_t>((3 << 12) | 200));
    // This layout keeps grade and diameter in a byte each, with the count or spacing in a word
    // after them.
    s.WriteByte(3);  // grade
    s.WriteByte(20); // diameter
    s.WriteUInt16(word);
    // Four corners of a 1000 by 400 rectangle. Its centre, (500, 200), is the label position
    // expected from this record.
    s.WriteVarUInt(4);
    for (const sys::Point2d p : {sys::Point2d(0, 0), sys::Point2d(1000, 0), sys::Point2d(1000, 400), sys::Point2d(0, 400)})
        s.WritePoint2d(p);
    s.WriteVarUInt(0);
    s.WriteVarUInt(0);
    s.WriteVarUInt(0);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

// The value sits above the low bit. 7 is odd, so it is a count: 7 >> 1 = 3 bars. 200 is even, so
// it is a spacing: 200 >> 1 = 100.
TEST(HaunchRecord, VersionZeroHoldsOneGroupWhoseLowBitTellsCountFromSpacing) {
    const HaunchRecord counted = Loaded(VersionZero(7));
    ASSERT_EQ(counted.mainBars.size(), 1u);
    EXPECT_EQ(counted.mainBars[0].Spacing(), 3) << "three bars";
    EXPECT_EQ(counted.barFlags & 0x04, 0);
    EXPECT_EQ(counted.mainBars[0].diameterByte, 20);
    const HaunchRecord spaced = Loaded(VersionZero(200));
    EXPECT_EQ(spaced.mainBars[0].Spacing(), 100);
    EXPECT_EQ(spaced.barFlags & 0x04, 0x04) << "spacing form";
    EXPECT_EQ(spaced.labelPosition.x, 500) << "no label position before version 3: the centre";
    EXPECT_EQ(spaced.labelPosition.y, 200);
}

// The second case is cut by 3 bytes at its end, so Read fails long after it has passed the number.
// That "keep" survives shows that Read changes the record only once everything has been read.
TEST(HaunchRecord, ALaterVersionOrAShortRecordIsRefusedAndChangesNothing) {
    std::vector<std::uint8_t> bytes = Saved(Example());
    bytes[0] = 5;
    EXPECT_THROW(Loaded(bytes), const char*);
    bytes = Saved(Example());
    bytes.resize(bytes.size() - 3);
    sys::FileStream s;
    s.Write(bytes.data(), static_cast<int>(bytes.size()));
    s.Seek(0);
    HaunchRecord kept;
    // A value that differs from the stored SPJ1, so a partial read would be visible.
    kept.number = L"keep";
    EXPECT_THROW(kept.Read(&s), const char*);
    EXPECT_EQ(kept.number, L"keep");
}

// Distribution bars are spread over the whole length of a path, bends included: legs of 500 and
// 591 count like a straight 1091.
TEST(HaunchBars, DistributionBarsAndRingsPerPath) {
    JYRebar distribution;
    distribution.isDistribution = 1;
    distribution.layers = {{3000, 450, 200}};
    const struct {
        double length;
        int count;
    } cases[] = {{1000, 6}, {1090, 6}, {1091, 7}, {600, 4}};
    for (const auto& c : cases) {
        // Two legs: 500 along x, the rest along y.
        distribution.paths = {{{0, 0}, {500, 0}, {500, c.length - 500}}};
        EXPECT_EQ(distribution.DistributionCount(0), c.count) << c.length;
    }
    // Each path is counted by itself, 6 + 7.
    distribution.paths = {{{0, 0}, {1000, 0}}, {{0, 0}, {1091, 0}}};
    EXPECT_EQ(distribution.BarCount(), 13);

    JYRebar main;
    // Two paths do not double the result: main bars are counted from the layers alone, 4 + 3.
    main.paths = {{{0, 0}, {1000, 0}}, {{0, 0}, {0, 800}}};
    main.layers = {{3000, 444, 4}, {3000, 444, 3}};
    EXPECT_EQ(main.BarCount(), 7) << "the counts of the layers";

    JYRingRebar rings;
    rings.spec.Set(sys::GradeDiameter{3, 8}, 150);
    // (148 + 1) / 150 is 0 in whole numbers, plus the first ring gives 1. In the longer run, 899
    // is one short of six spacings, and the added 1 makes up for it.
    rings.runs = {{{0, 0}, {0, 148}}};
    EXPECT_EQ(rings.RingCount(), 1);
    rings.runs = {{{0, 0}, {0, 899}}};
    EXPECT_EQ(rings.RingCount(), 7) << "(899 + 1) / 150 + 1";
}

TEST(HaunchValues, TypedValuesAsStored) {
    // Must live through the whole test, since it collects the prompts that a refused grade raises.
    testing::HostFixture host;
    // The leading number with its fraction dropped, held to 100..20000 without a word.
    const struct {
        const wchar_t* text;
        int height;
    } heights[] = {
        {L"100", 100},   {L"20000", 20000}, {L"350.7", 350}, {L"50", 100},   {L"25000", 20000},
        {L"abc", 100},   {L"-30", 100},     {L"600mm", 600}, {L"99999999999", 20000},
    };
    // The last case does not fit in 32 bits and must still end at the upper limit instead of
    // wrapping.
    for (const auto& h : heights) EXPECT_EQ(TypedHaunchHeight(h.text), h.height) << h.text;

    // The grade after the first character, as bits 1-6 with the lock kept; no number is 0, the
    // default; past 63 it would spill out of the bits, refused aloud.
    const struct {
        const wchar_t* text;
        std::uint8_t before;
        bool taken;
        std::uint8_t after;
        const wchar_t* said; // null: nothing said
    } grades[] = {
        {L"C35", 1, true, 71, nullptr},
        {L"C35", 0, true, 70, nullptr},
        {L"c40x", 0, true, 80, nullptr},
        {L"C63", 0, true, 126, nullptr},
        {L"Cx", 70, true, 0, nullptr},
        {L"35", 70, true, 10, nullptr}, // the first character is no part of the number
        {L"C64", 70, false, 70, L"砼强度 64 不在 0～63 之间，请重新输入"},
        {L"C-5", 70, false, 70, L"砼强度 -5 不在 0～63 之间，请重新输入"},
    };
    // The stored byte is twice the grade plus the lock bit: C35 gives 70, or 71 where the lock was
    // set. 63 gives 126, the highest value that leaves the top bit clear; 64 would give 128.
    for (const auto& g : grades) {
        // Cleared for each case, so that a prompt from an earlier one is not counted again.
        host.app.prompts.clear();
        std::uint8_t state = g.before;
        EXPECT_EQ(SetTypedGrade(g.text, &state), g.taken) << g.text;
        EXPECT_EQ(state, g.after) << g.text;
        EXPECT_LT(state, 0x80);
        const std::vector<std::wstring> said =
            g.said != nullptr ? std::vector<std::wstring>{g.said} : std::vector<std::wstring>{};
        EXPECT_EQ(host.app.prompts, said) << g.text;
    }

    // Starts false so that the first call has to set it; the second call, without the plus sign,
    // has to clear it again.
    bool hook = false;
    std::wstring expression;
    ParseAnchorage(L"+300", &hook, &expression);
    EXPECT_TRUE(hook);
    EXPECT_EQ(expression, L"300");
    ParseAnchorage(L"15d", &hook, &expression);
    EXPECT_FALSE(hook);
    EXPECT_EQ(expression, L"15d");
}

} // namespace
} // namespace korvath
