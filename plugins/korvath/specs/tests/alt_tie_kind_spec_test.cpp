/*
 * Checks three small bar values by passing notation text in and comparing the formatted text, the
 * fields or the stored bytes. Refused input matters as much as accepted input: FromText leaves a
 * cleared AltBarSpec behind, while TieBarSpec::Parse leaves its target as it was. The stream check
 * runs over the in-memory reader and writer of byte_streams.h.
 */
#include "plugins/korvath/specs/alt_bar_spec.h"
#include "plugins/korvath/specs/kind_spec.h"
#include "plugins/korvath/specs/tests/byte_streams.h"
#include "plugins/korvath/specs/tie_bar_spec.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

// A second diameter counts only when it is present and differs from the first: "C8/8@200" and
// "C8/@200" both come back as "C8@200" with HasSecond false.
TEST(AltBarSpecText, ParseAndFormat)
{
    const struct {
        const wchar_t* text;
        const wchar_t* formatted; // null = refused
        bool second;
    } cases[] = {
        {L"C8@200", L"C8@200", false},          {L"C8/10@200", L"C8/10@200", true},
        {L"C8\u300110@200", L"C8/10@200", true}, {L"C8/@200", L"C8@200", false},
        {L"C8/8@200", L"C8@200", false},        {L"C8-150", L"C8@150", false},
        {L"C8@0", nullptr, false},              {L"C8", nullptr, false},
        {L"8@200", nullptr, false},
    };
    for (const auto& c : cases) {
        AltBarSpec spec;
        spec.FromText(c.text);
        if (c.formatted == nullptr) {
            EXPECT_EQ(spec, AltBarSpec{}) << "a refused text leaves the cleared value";
            continue;
        }
        EXPECT_EQ(spec.Format(), c.formatted);
        EXPECT_EQ(spec.HasSecond(), c.second) << spec.Format();
    }
}

TEST(AltBarSpecText, EmptySecondSpecAndFromSpecN)
{
    AltBarSpec spec;
    spec.FromText(L"C8@0");
    EXPECT_TRUE(spec.IsEmpty());
    // A spacing without a diameter still counts as empty.
    spec = AltBarSpec{0, 0, 200, 3};
    EXPECT_TRUE(spec.IsEmpty());
    // With no second diameter SecondSpec falls back to the first bar, so callers get C8 here and
    // not an empty spec.
    spec.FromText(L"C8@200");
    EXPECT_EQ(spec.SecondSpec(), (RebarSpec{3, 8}));
    spec.FromText(L"C8/10@200");
    EXPECT_EQ(spec.SecondSpec(), (RebarSpec{3, 10}));
    // The half-millimetre bit set in the diameter does not show in the formatted text.
    spec.FromSpecN(RebarSpecN{RebarSpec{3, 6 | RebarSpec::kHalfMillimetre}, 200});
    EXPECT_EQ(spec.Format(), L"C6@200");
    // Assign parses without clearing first: a refused text keeps the old value.
    spec.Assign(L"nonsense");
    EXPECT_EQ(spec.Format(), L"C6@200");
}

TEST(AltBarSpecText, PairAndStream)
{
    AltBarSpec first;
    AltBarSpec second;
    EXPECT_TRUE(AltBarSpec::ParsePair(L"X: c8/10@200, Y: C12@150", &first, &second));
    EXPECT_EQ(first.Format(), L"C8/10@200");
    EXPECT_EQ(second.Format(), L"C12@150");

    testing::ByteWriter writer;
    first.Write(writer);
    // Both diameters come first, then the 3 that stands for the letter C, then the spacing as two
    // bytes, low byte first: 200, 0.
    EXPECT_EQ(writer.bytes, (std::vector<std::uint8_t>{8, 10, 3, 200, 0}));
    testing::ByteReader reader(writer.bytes);
    AltBarSpec back;
    back.Read(reader);
    EXPECT_EQ(back, first);
}

TEST(TieBarSpecText, GridsAndRefusals)
{
    TieBarSpec spec;
    ASSERT_TRUE(TieBarSpec::Parse(L"C6@600*600", &spec));
    EXPECT_EQ(spec.staggered, 0);
    EXPECT_EQ(spec.Format(), L"C6@600*600矩");
    ASSERT_TRUE(TieBarSpec::Parse(L"C6@600*600梅", &spec));
    EXPECT_EQ(spec.staggered, 1);
    ASSERT_TRUE(TieBarSpec::Parse(L"C6-400×500m", &spec));
    EXPECT_EQ(spec.Format(), L"C6@400*500梅");
    // Leading zeros do not use up the limit of four significant digits.
    ASSERT_TRUE(TieBarSpec::Parse(L"C6@00600x600", &spec));
    EXPECT_EQ(spec.spacingX, 600);
    const TieBarSpec before = spec;
    for (const wchar_t* bad : {L"C6@600", L"C6@0*600", L"C6@600*0", L"C6600*600", L"6@600*600",
                               // four significant digits at most: the fifth is no times sign
                               L"C6@12345*600"}) {
        EXPECT_FALSE(TieBarSpec::Parse(bad, &spec));
    }
    EXPECT_EQ(spec, before);
    // The diameter precedes the grade here, the reverse of RebarSpec{3, 8}.
    EXPECT_EQ((TieBarSpec{6, 3, 600, 600, 1}).Format(), L"C6@600*600梅");
}

TEST(KindSpecValue, KindTakesPartInEquality)
{
    const KindSpec plain = KindSpec::FromSpec(RebarSpec{3, 25});
    const KindSpec erection = KindSpec::FromSpec(RebarSpec{3, 25}, KindSpec::kErection);
    EXPECT_TRUE(plain.NotEqual(erection));
    KindSpec copy = erection.Copy();
    EXPECT_TRUE(copy.Equals(erection));
    copy.SetKind(KindSpec::kOrdinary);
    EXPECT_EQ(copy, plain);
    KindSpec row[2] = {plain, erection};
    // Byte 3 is the kind of row[1] as long as an element takes three bytes and begins with its
    // kind.
    EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(row)[3], KindSpec::kErection) << "stride of 3 bytes";
}

} // namespace
} // namespace korvath
