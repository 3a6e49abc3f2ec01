// The cap's parameter set: its defaults as the user sees them, the count-or-spacing rule, the
// equality and the stream record with its older and newer versions.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/caps/zhu_mao_data.h"
#include "tolvek/sys/stream/file_stream.h"

namespace pellimor {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The buffer starts zeroed, so a Format that writes nothing gives an empty string, as expected
// below for a count of 0.
template <class T> std::wstring Letters(const T& spec) {
    wchar_t text[32] = {};
    spec.Format(text, true);
    return text;
}

Bytes ZhuMaoDataSaved(const ZhuMao_Data& data) {
    sys::FileStream s;
    data.Write(&s);
    return Bytes(s.Data(), s.Data() + s.Size());
}

void ZhuMaoDataLoad(const Bytes& bytes, ZhuMao_Data& data) {
    sys::FileStream s;
    s.sys::MemoryStream::Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    s.Seek(0);
    data.Read(&s);
}

// The notations are compared as formatted text because one number can stand for a count or a
// spacing, and the text shows which one it was taken for.
TEST(CapParameters, TheDefaultsShowAsTheUserTypesThem) {
    const ZhuMao_Data data;
    EXPECT_EQ(Letters(data.xBars), L"C14@150");
    EXPECT_EQ(Letters(data.yBars), L"C14@150");
    EXPECT_EQ(Letters(data.panelHoops), L"1C14");
    EXPECT_EQ(Letters(data.radialBars), L"10C12") << "C12@10 is held as the count 10";
    EXPECT_EQ(data.radialBars.value, 10);
    EXPECT_EQ(Letters(data.slopeHoops), L"C8@200");
    EXPECT_EQ(data.panelHeight, 300);
    EXPECT_EQ(data.panelWidth, 400);
    EXPECT_EQ(data.slopeHeight, 500);
    EXPECT_EQ(data.slopeWidth, 500);
    EXPECT_EQ(data.slabThickness, 100);
    EXPECT_EQ(data.radialAnchorage, L"15d");
    EXPECT_EQ(data.kind, SingleSlope);
}

// The number alone decides, not how it was typed: 60C12 is entered as a count but shown as C12@60,
// and C8@49 is entered as a spacing but shown as 49C8. A dash is read like @. A value of 0, typed
// or left by a text that doesn't parse, is shown as nothing.
TEST(CapParameters, AValueAbove49IsASpacingAnyOtherACount) {
    const struct {
        const wchar_t* typed;
        std::uint16_t value;
        const wchar_t* shown;
    } cases[] = {
        {L"C8@49", 49, L"49C8"},   {L"C8@50", 50, L"C8@50"}, {L"C12@60", 60, L"C12@60"},
        {L"60C12", 60, L"C12@60"}, {L"10C12", 10, L"10C12"}, {L"C8-200", 200, L"C8@200"},
        {L"0C12", 0, L""},         {L"what", 0, L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.typed)));
        const RebarCountOrSpacingSpec spec = RebarCountOrSpacingSpec::FromText(c.typed);
        EXPECT_EQ(spec.value, c.value);
        EXPECT_EQ(Letters(spec), c.shown);
    }
    RebarCountOrSpacingSpec kept = RebarCountOrSpacingSpec::FromText(L"C8@200");
    // Parse answers null for an empty text and for an unreadable one alike, so a caller can't tell
    // them apart by the result. The fields differ: empty keeps everything, while unreadable clears
    // diameter and value and keeps the grade.
    EXPECT_EQ(kept.Parse(L""), nullptr);
    EXPECT_EQ(Letters(kept), L"C8@200") << "an empty text changes nothing";
    EXPECT_EQ(kept.Parse(L"x"), nullptr);
    EXPECT_EQ(kept.gradeDiameter.grade, 3) << "a text that does not parse keeps the grade";
    EXPECT_EQ(kept.gradeDiameter.diameter, 0);
    EXPECT_EQ(kept.value, 0);
}

TEST(CapParameters, EveryFieldCountsForEquality) {
    const ZhuMao_Data base;
    ZhuMao_Data other;
    EXPECT_TRUE(base.Equals(other));
    other.radialAnchorage = L"20d";
    EXPECT_FALSE(base.Equals(other));
    // Resetting to base before each change leaves one differing field at a time, so a field left
    // out of Equals can't hide behind another.
    other = base;
    other.slabThickness = 120;
    EXPECT_FALSE(base.Equals(other));
    other = base;
    other.slopeHoops.value = 150;
    EXPECT_FALSE(base.Equals(other));
    // The slope hoops still differ at this point, so equality afterwards comes from the copy.
    other.AssignValues(base);
    EXPECT_TRUE(base.Equals(other));
}

TEST(CapParameters, TheRecordRoundTripsOlderOnesKeepTheSlabAndNewerOnesFail) {
    ZhuMao_Data data;
    data.kind = SlopeAndPanel;
    // A negative height checks that the sign survives the record.
    data.panelHeight = -250;
    data.slopeWidth = 700;
    data.slabThickness = 180;
    data.radialAnchorage = L"1.2*Lae";
    data.panelHoops = sys::RebarCountSpec::FromText(L"3C16");
    data.yBars = sys::RebarSpacingSpec::FromText(L"C12@200");
    const Bytes bytes = ZhuMaoDataSaved(data);
    // Stops the test before the slice of bytes 1 to 6 below could run past the end.
    ASSERT_GE(bytes.size(), 7u);
    EXPECT_EQ(bytes[0], 3);
    // The notations' raw bytes follow the version, x first: C14@150 is the diameter 14 (0x0E)
    // and the word 3 << 12 | 150 = 0x3096, low byte first; C12@200 is 0x0C and 0x30C8.
    EXPECT_EQ(Bytes(bytes.begin() + 1, bytes.begin() + 7), (Bytes{0x0E, 0x96, 0x30, 0x0C, 0xC8, 0x30}));
    ZhuMao_Data read;
    ZhuMaoDataLoad(bytes, read);
    EXPECT_TRUE(read.Equals(data));

    // Version 2 ends before the slab thickness.
    Bytes v2 = ZhuMaoDataSaved(data);
    // The old record is made from a new one by lowering the version and dropping the tail, which
    // works only while the slab thickness is the last field. A thickness that fits in one byte
    // would need one pop_back instead of two.
    v2[0] = 2;
    v2.pop_back(); // var-int 180 takes two bytes
    v2.pop_back();
    ZhuMao_Data older;
    ZhuMaoDataLoad(v2, older);
    // The 180 was cut off, so the set keeps its default of 100, while the fields before it are
    // read as written.
    EXPECT_EQ(older.slabThickness, 100);
    EXPECT_EQ(older.radialAnchorage, L"1.2*Lae");
    EXPECT_EQ(older.kind, SlopeAndPanel);

    Bytes v4 = bytes;
    v4[0] = 4;
    ZhuMao_Data newer;
    EXPECT_THROW(ZhuMaoDataLoad(v4, newer), const char*);
    // Five bytes are the version, the three bytes of the x notation and the diameter of the y
    // notation, so the record ends before the second spacing word.
    const Bytes cut(bytes.begin(), bytes.begin() + 5);
    EXPECT_ANY_THROW(ZhuMaoDataLoad(cut, newer));
}

} // namespace
} // namespace pellimor
