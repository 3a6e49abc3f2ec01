/*
 * Pins down how bar texts such as C25, C8@200 and 4C25 are read, written and stored. A diameter
 * lives in one byte, whole millimetres in the low seven bits and a half millimetre in the top bit,
 * and many cases turn on that bit. The parsers that return an int give the number of characters
 * read, or 0 for a refusal; those that return a bool fill their out argument on success. Later
 * tests build on the single spec: spacing and count forms, searches inside longer labels, and the
 * four-byte record.
 */
#include "plugins/korvath/specs/rebar_spec.h"
#include "plugins/korvath/specs/rebar_spec_n.h"
#include "plugins/korvath/specs/tests/byte_streams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvath {
namespace {

TEST(RebarSpecGrade, SetGradeTakesLettersAndHoldsNumbersToTheRange)
{
    EXPECT_EQ(RebarSpec::SetGrade(3), 3);
    EXPECT_EQ(RebarSpec::SetGrade(L'c'), 3);
    EXPECT_EQ(RebarSpec::SetGrade(L'I'), 9);
    EXPECT_EQ(RebarSpec::SetGrade(12), 9);
    EXPECT_EQ(RebarSpec::SetGrade(-1), 0);
    EXPECT_EQ(RebarSpec::GradeChar(0, false), L'A');
    EXPECT_EQ(RebarSpec::GradeChar(0, true), wchar_t(130));
    EXPECT_EQ(RebarSpec::GradeChar(3, true), wchar_t(132));
    EXPECT_EQ(RebarSpec::GradeChar(9, false), L'I');
}

TEST(RebarSpecDiameter, SetNeverSetsTheHalfBit)
{
    RebarSpec spec;
    spec.Set(3, 6);
    EXPECT_EQ(spec.diameter, 6);
    // 0x86 is 6 with the top bit on; Set drops the bit and keeps the 6.
    spec.Set(3, 0x86);
    EXPECT_EQ(spec.diameter, 6);
    // A negative value becomes 0. Masking alone would leave 124, the low seven bits of -4.
    spec.Set(3, -4);
    EXPECT_EQ(spec.diameter, 0);
    RebarSpec half;
    // SetRaw keeps the half bit: 6 | 0x80 is 0x86, which prints as 6.5 and compares unequal to a
    // plain 6.
    half.SetRaw(3, 6 | RebarSpec::kHalfMillimetre);
    EXPECT_EQ(half.Format(), L"C6.5");
    EXPECT_NE(half, (RebarSpec{3, 6}));
    EXPECT_EQ(RebarSpec::FormatDiameter(RebarSpec::kHalfMillimetre), L"0.5");
    EXPECT_EQ(RebarSpec{}.Format(), L"A0");
}

struct DiameterCase {
    const wchar_t* text;
    int strictRead; // 0 = refused
    int strictByte;
    bool looseTaken;
    int looseByte;
};

// Empty looks at the whole millimetres only; null at both bytes, the half bit included.
TEST(RebarSpecEmptyAndNull, TheHalfBitAndTheGradeDecideApart)
{
    struct Case {
        std::uint8_t grade, diameter;
        bool empty, null;
    };
    const Case cases[] = {
        {0, 0, true, true},
        {0, RebarSpec::kHalfMillimetre, true, false},
        {3, 0, true, false},
        {3, 8, false, false},
    };
    for (const Case& c : cases) {
        RebarSpec spec;
        spec.SetRaw(c.grade, c.diameter);
        EXPECT_EQ(spec.IsEmpty(), c.empty) << int(c.grade) << "/" << int(c.diameter);
        EXPECT_EQ(spec.IsNull(), c.null) << int(c.grade) << "/" << int(c.diameter);
    }
}

// Both readings stop after three digits, so 1250 gives 125 and 1234 gives 123. They part on a
// leading zero, which the loose one takes (08 is 8), and on 12.0, where the strict one stops
// before the point after two characters and the loose one sets the half bit.
TEST(RebarSpecDiameter, StrictAndLooseReadings)
{
    const DiameterCase cases[] = {
        {L"25", 2, 25, true, 25},
        {L"6.5", 3, 6 | 0x80, true, 6 | 0x80},
        {L"12.0", 2, 12, true, 12 | 0x80},
        {L"125", 3, 125, true, 125},
        {L"1250", 3, 125, true, 125},
        {L"1234", 3, 123, true, 123},
        {L"08", 0, 0, true, 8},
        {L"0.5", 0, 0, false, 0},
        {L"0@", 0, 0, false, 0},
        {L"", 0, 0, false, 0},
        // Beyond the 7 bits of the byte: refused rather than stored wrong.
        {L"999", 0, 0, false, 0},
    };
    for (const DiameterCase& c : cases) {
        // 0xEE is a filler that no row expects as a result, so finding it again shows that a
        // refused text left the byte alone.
        std::uint8_t strict = 0xEE;
        EXPECT_EQ(RebarSpec::ParseDiameter(c.text, &strict), c.strictRead) << std::wstring(c.text).size();
        EXPECT_EQ(strict, c.strictRead != 0 ? c.strictByte : 0xEE);
        std::uint8_t loose = 0xEE;
        EXPECT_EQ(RebarSpec::ParseDiameterLoose(c.text, &loose), c.looseTaken);
        EXPECT_EQ(loose, c.looseTaken ? c.looseByte : 0xEE);
    }
}

TEST(RebarSpecParse, LetterStrictAndFind)
{
    RebarSpec spec;
    EXPECT_EQ(RebarSpec::ParseLetter(L"c25x", &spec), 3);
    EXPECT_EQ(spec, (RebarSpec{3, 25}));
    // Parsing refuses a letter past I, whereas SetGrade would hold a too large number to 9.
    EXPECT_EQ(RebarSpec::ParseLetter(L"K25", &spec), 0);
    EXPECT_TRUE(RebarSpec::Find(L"直径 b08 mm", &spec));
    EXPECT_EQ(spec, (RebarSpec{2, 8}));
    // C0 has a zero diameter and D has no digits, so neither counts as a find.
    EXPECT_FALSE(RebarSpec::Find(L"C0 D", &spec));

    RebarSpecN n;
    // The result is the length read. A hyphen and an em dash separate as well as @, and the half
    // millimetre brings C12.5-150 to nine characters.
    EXPECT_EQ(RebarSpec::ParseStrict(L"C8@200", &n), 6);
    EXPECT_EQ(n.FormatSpacing(), L"C8@200");
    EXPECT_EQ(RebarSpec::ParseStrict(L"C12.5-150", &n), 9);
    EXPECT_EQ(n.number, 150);
    EXPECT_EQ(RebarSpec::ParseStrict(L"C8\u2014100", &n), 6);
    const RebarSpecN before = n;
    EXPECT_EQ(RebarSpec::ParseStrict(L"C8@5", &n), 0);
    EXPECT_EQ(RebarSpec::ParseStrict(L"C8@70000", &n), 0) << "a spacing beyond 16 bits is refused";
    EXPECT_EQ(n, before) << "a failed parse leaves the value";
}

TEST(RebarSpecNForms, SpacingAndCountTexts)
{
    RebarSpecN n{RebarSpec{3, 8}, 0};
    EXPECT_EQ(n.FormatSpacing(), L"C8");
    EXPECT_EQ(n.FormatCount(), L"0C8");
    n.number = 200;
    EXPECT_EQ(n.FormatSpacing(true), std::wstring(1, wchar_t(132)) + L"8@200");

    RebarSpecN out;
    const struct {
        const wchar_t* text;
        bool ok;
        int number;
    } spacings[] = {
        {L"C8@200", true, 200}, {L"C8@1000", true, 100}, {L"C8@05", true, 5},
        {L"C8@0", true, 0},     {L"C8200", false, 0},    {L"C8@", false, 0},
    };
    // The spacing takes three digits at most, so 1000 reads as 100. A written 0 is accepted, but a
    // separator with no digit after it is not.
    for (const auto& c : spacings) {
        // A fresh value for each row, so that a number left by the row before cannot pass for a
        // parsed one.
        out = RebarSpecN{};
        EXPECT_EQ(RebarSpecN::ParseSpacing(c.text, &out), c.ok) << c.number;
        if (c.ok) {
            EXPECT_EQ(out.number, c.number);
        }
    }
}

TEST(RebarSpecNForms, CountForms)
{
    // Starts from 77 so that a parse which added to the old number would show up as 81.
    RebarSpecN out{RebarSpec{1, 6}, 77};
    EXPECT_EQ(RebarSpecN::ParseCount(L"4C25", &out), 4);
    EXPECT_EQ(out.number, 4) << "the count alone, not added to what was there";
    EXPECT_EQ(RebarSpecN::ParseCount(L"12C16.5", &out), 7);
    EXPECT_EQ(out.FormatCount(), L"12C16.5");
    // Refused in turn for five count digits, a zero count, a space before the grade and a missing
    // diameter.
    for (const wchar_t* bad : {L"12345C25", L"0C25", L"4 C25", L"4C"}) {
        EXPECT_EQ(RebarSpecN::ParseCount(bad, &out), 0);
    }
    // Leading zeros are dropped, 00012 giving 12, and the lower-case grade comes back as a
    // capital.
    EXPECT_TRUE(RebarSpecN::ParseCountPrefix(L"00012c20", &out));
    EXPECT_EQ(out.FormatCount(), L"12C20");
    EXPECT_FALSE(RebarSpecN::ParseCountPrefix(L"0C20", &out));
    EXPECT_FALSE(RebarSpecN::ParseCountPrefix(L"99999999999999999999C20", &out)) << "no wrap";
    // The limit applies to the index where the count starts: here the 4 is at index 1, below 3,
    // while in the next text it is at index 3.
    EXPECT_TRUE(RebarSpecN::FindCount(L"共4C25", 3, &out));
    EXPECT_EQ(out.number, 4);
    EXPECT_FALSE(RebarSpecN::FindCount(L"钢筋共4C25", 3, &out)) << "the digit lies past the limit";
}

TEST(RebarSpecNFind, NormalisesGlyphsEscapesAndFullWidth)
{
    RebarSpecN out;
    EXPECT_TRUE(RebarSpecN::FindSpacing(std::wstring(L"X向") + wchar_t(132) + L"8@200", &out));
    EXPECT_EQ(out.FormatSpacing(), L"C8@200");
    // The escape %%132 stands for the same glyph as character 132, which leaves 8 as the diameter.
    EXPECT_TRUE(RebarSpecN::FindSpacing(L"板筋%%1328@150", &out));
    EXPECT_EQ(out.FormatSpacing(), L"C8@150");
    EXPECT_FALSE(RebarSpecN::FindSpacing(L"ｃ１０＠２００", &out)) << "a full-width @ is no separator";
    EXPECT_TRUE(RebarSpecN::FindSpacing(L"ｃ１０@２００", &out));
    EXPECT_EQ(out.FormatSpacing(), L"C10@200");

    RebarSpecN first;
    RebarSpecN second;
    EXPECT_TRUE(RebarSpecN::ParseSpacingPair(L"X向C8@200 Y向C10@150", &first, &second));
    EXPECT_EQ(first.FormatSpacing(), L"C8@200");
    EXPECT_EQ(second.FormatSpacing(), L"C10@150");
    RebarSpecN none;
    EXPECT_FALSE(RebarSpecN::ParseSpacingPair(L"无", &none, &second));
}

TEST(RebarSpecNStream, FourBytesGradeDiameterLowHigh)
{
    testing::ByteWriter writer;
    // 12 | 0x80 is 0x8C, and 0x1234 is stored low byte first. All four bytes differ, so a swapped
    // pair would be noticed.
    const RebarSpecN value{RebarSpec{3, 12 | RebarSpec::kHalfMillimetre}, 0x1234};
    value.Write(writer);
    EXPECT_EQ(writer.bytes, (std::vector<std::uint8_t>{3, 0x8C, 0x34, 0x12}));
    testing::ByteReader reader(writer.bytes);
    RebarSpecN back;
    back.Read(reader);
    EXPECT_EQ(back, value);

    // NumberSpec reads the same four bytes, so the two layouts have to stay equal.
    testing::ByteReader older(writer.bytes);
    NumberSpec old;
    old.Read(older);
    EXPECT_EQ(old.number, 0x1234);
    EXPECT_EQ(old.spec, value.spec);

    // One byte short of a record: Read has to throw instead of making up the missing high byte.
    testing::ByteReader shortRecord({3, 8, 1});
    EXPECT_ANY_THROW(back.Read(shortRecord));
}

} // namespace
} // namespace korvath
