// Notation texts: the folding of typed and imported characters, the characters no part of a
// notation reads, the integers read from them, and the member's notation, section and top
// texts parsed from them.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/zelmont/beam/notation_text.h"
#include "plugins/zelmont/beam/zrd_mb_fouces.h"

namespace zelmont {
namespace {

// The texts typed in place, with the prompt line the host shows recorded.
class NotationTyped : public ::testing::Test {
protected:
    korvath::testing::HostFixture host;
};

std::wstring Normalised(std::wstring text) {
    text.push_back(L'\0');
    const int n = NormaliseNotationText(text.data());
    text.resize(static_cast<std::size_t>(n));
    return text;
}

TEST(NotationText, FoldsTypedAndImportedCharacters) {
    struct Case {
        std::wstring in, out;
    };
    const Case cases[] = {
        {L" KL1(2) ３００×６００ ", L"KL1(2) 300x600"},
        {L"%%13212", L"C12"}, // the CAD grade code for 2
        {L"ｋｌ２", L"KL2"},  // full-width small letters become capitals
        {L"ＫＬ３", L"KL3"},
        {L"   ", L""},
        {L"kl1 X * x", L"kl1 x x x"}, // ASCII lower case stays
        {L"%%1a", L"%%1a"},           // no digit after the code: copied
        {L"%%13", L"%%13"},
        {std::wstring{wchar_t{130}, wchar_t{142}, wchar_t{139}}, L"AJ"},
        {std::wstring{L'2', wchar_t{0xA1A2}, L'3', wchar_t{0x3001}, L'4'}, L"2/3/4"},
        {L"（２）。", L"(2)."},
        {L"A 　", L"A 　"}, // only ASCII blanks are trimmed
    };
    for (const Case& c : cases)
        EXPECT_EQ(Normalised(c.in), c.out) << "input of " << c.in.size() << " characters";
}

// The notation is read as it is: characters no part of it reads are passed over, and the name
// keeps only what it can read.
TEST(NotationText, CharactersNoPartReadsArePassedOver) {
    ZrdMBFouces beam;
    EXPECT_TRUE(beam.ParseNotation(L"K&L1 300x600"));
    EXPECT_EQ(beam.name, L"L1");
    EXPECT_EQ(beam.section.width, 300);
    ZrdMBFouces framed;
    EXPECT_TRUE(framed.ParseNotation(L"框架KL1 300x600 A8@100"));
    EXPECT_EQ(framed.name, L"KL1");
    EXPECT_EQ(framed.section.height, 600);
}

TEST(NotationText, ReadsUnsignedIntegersIntoThePresetAccumulator) {
    std::uint32_t v = 0;
    EXPECT_EQ(ReadUnsignedInteger(L"123a", &v), 3);
    EXPECT_EQ(v, 123u);
    v = 7;
    EXPECT_EQ(ReadUnsignedInteger(L"a1", &v), 0);
    EXPECT_EQ(v, 7u);
    v = 5;
    EXPECT_EQ(ReadUnsignedInteger(L"2", &v), 1);
    EXPECT_EQ(v, 52u);
    v = 0;
    EXPECT_EQ(ReadUnsignedInteger(L"4294967296", &v), 10); // wraps at 32 bits
    EXPECT_EQ(v, 0u);
}

TEST(MemberNotation, ParsesNameSizeAndTop) {
    struct Case {
        const wchar_t* text;
        bool answer;
        const wchar_t* name;
        int width, height, endHeight;
        std::int32_t top;
    };
    const Case cases[] = {
        {L"KL1 300x600", true, L"KL1", 300, 600, 0, kTopUnset},
        {L"300X600/500", true, L"", 300, 600, 500, kTopUnset},
        {L"30x600", true, L"", 30, 600, 0, kTopUnset},
        {L"3x600", false, L"", 0, 0, 0, kTopUnset},
        {L"300x600/5", true, L"", 300, 600, 0, kTopUnset}, // a one-digit end height is not read
        {L"KL2(3) 300x600/500 (-0.050)", true, L"KL2", 300, 600, 500, -50},
        {L"ｗｋｌ１０ ３５０×７００（+1.2）", true, L"WKL10", 350, 700, 0, 1200},
        {L"L-3_a 250*500", true, L"L-3_a", 250, 500, 0, kTopUnset},
        // A "+" joining bars is no top: the beam is not raised 2 m; the top in brackets is read.
        {L"KL1 300x600 2C25+2C12", true, L"KL1", 300, 600, 0, kTopUnset},
        {L"KL1 300x600 2C25+2C12 (-0.100)", true, L"KL1", 300, 600, 0, -100},
    };
    for (const Case& c : cases) {
        ZrdMBFouces beam;
        EXPECT_EQ(beam.ParseNotation(c.text), c.answer) << c.text;
        EXPECT_EQ(beam.name, c.name) << c.text;
        EXPECT_EQ(beam.section.width, c.width) << c.text;
        EXPECT_EQ(beam.section.height, c.height) << c.text;
        EXPECT_EQ(beam.section.endHeight, c.endHeight) << c.text;
        EXPECT_EQ(beam.section.topOffset, c.top) << c.text;
    }
}

TEST(MemberNotation, NotationWithoutSizeKeepsTheSize) {
    ZrdMBFouces beam;
    beam.ParseNotation(L"KL1 300x600");
    EXPECT_TRUE(beam.ParseNotation(L"KL5"));
    EXPECT_EQ(beam.name, L"KL5");
    EXPECT_EQ(beam.section.width, 300);
}

TEST(MemberNotation, SpanTopTexts) {
    struct Case {
        const wchar_t* text;
        std::int32_t top;
    };
    // The first top offset found anywhere, in metres to three decimals (a fourth not read); a text
    // with none, a blank one or one without a sign included, unsets the span's top.
    const Case cases[] = {{L"+.5", 500},          {L"-0.05", -50},     {L"+0", kTopUnset},  {L"h-1.25", -1250},
                          {L"abc", kTopUnset},    {L"+3", 3000},       {L"", kTopUnset},    {L"(+0.500)", 500},
                          {L"0.5", kTopUnset},    {L"+0.1239", 123},   {L"(+)", kTopUnset}, {L"-.0509", -50},
                          {L"+3000000", INT32_MAX - 1}, {L"-3000000", -(INT32_MAX - 1)}};
    for (const Case& c : cases) {
        ZrdMBFouces beam;
        beam.AddSpan({0, 0}, {6000, 0}, true);
        beam.spans[0].section.topOffset = 123;
        beam.SetTextField(kTextSpanTop, c.text, 0);
        EXPECT_EQ(beam.spans[0].section.topOffset, c.top) << c.text;
    }
}

TEST(MemberNotation, SpanSectionTextKeepsTheOffsetOnlyAfterABlank) {
    ZrdMBFouces beam;
    beam.ParseNotation(L"KL1 250x500");
    beam.AddSpan({0, 0}, {6000, 0}, true);

    beam.SetTextField(kTextSpanSection, L"300x600 +0.5", 0);
    EXPECT_EQ(beam.spans[0].section.width, 300);
    EXPECT_EQ(beam.spans[0].section.height, 600);
    EXPECT_EQ(beam.spans[0].section.topOffset, 500);

    beam.spans[0].section = BeamFormSection();
    beam.SetTextField(kTextSpanSection, L"300x600+0.5", 0);
    EXPECT_EQ(beam.spans[0].section.width, 300);
    EXPECT_EQ(beam.spans[0].section.topOffset, kTopUnset); // the '+' after the size was blanked

    // The member's own size, a text without a size or a blank text leaves the span on the member's.
    beam.SetTextField(kTextSpanSection, L"250x500", 0);
    EXPECT_TRUE(beam.spans[0].section.IsEmpty());
    beam.spans[0].section.width = 400;
    beam.spans[0].section.height = 800;
    beam.SetTextField(kTextSpanSection, L"no size", 0);
    EXPECT_TRUE(beam.spans[0].section.IsEmpty());
    beam.spans[0].section.width = 400;
    beam.spans[0].section.height = 800;
    beam.SetTextField(kTextSpanSection, L" ", 0);
    EXPECT_TRUE(beam.spans[0].section.IsEmpty());
}

// A notation typed in place, and a span's section text, are read as they stand, without a word:
// a top to three decimals (a fourth not read), a lone sign no top, a top past 32 bits held clear
// of the markers. Only a side the 16 bits of the section cannot keep is refused on the prompt
// line naming the field, the number and the range, and the member (or span) keeps KL1 300x600
// (400x800) with its top of -0.050.
TEST_F(NotationTyped, OnlyASidePastSixteenBitsIsRefusedAloud) {
    struct Case {
        int field;
        const wchar_t* typed;
        const wchar_t* size; // the member's (notation) or the span's (section text) size after
        std::int32_t top;
        std::wstring prompt; // empty: nothing said
    };
    const Case cases[] = {
        // 70000 cut to 16 bits would be 4464.
        {kTextNotation, L"KL1 300x70000", L"300x600", -50, L"截面 70000 不在 0～65535 之间，请重新输入"},
        {kTextNotation, L"KL1 70000x600", L"300x600", -50, L"截面 70000 不在 0～65535 之间，请重新输入"},
        {kTextNotation, L"KL1 300x600/99999", L"300x600", -50, L"截面 99999 不在 0～65535 之间，请重新输入"},
        {kTextNotation, L"KL1 300x600(+0.12345)", L"300x600", 123, L""},
        {kTextNotation, L"KL1 300x600 (+0.1235)", L"300x600", 123, L""},
        {kTextNotation, L"KL1 300x600 (+3000000)", L"300x600", INT32_MAX - 1, L""},
        {kTextNotation, L"KL1 300x600 +", L"300x600", kTopUnset, L""},
        {kTextNotation, L"KL2 350x700 (-0.100)", L"350x700", -100, L""},
        {kTextNotation, L"KL2 65535x10", L"65535x10", -50, L""},
        {kTextNotation, L"KL1 300x600 A8@100&", L"300x600", -50, L""},
        {kTextSpanSection, L"350x700 +0.12345", L"350x700", 123, L""},
        {kTextSpanSection, L"300x600 +3000000", L"", INT32_MAX - 1, L""},
        {kTextSpanSection, L"300x600 +", L"", kTopUnset, L""},
        {kTextSpanSection, L"300x99999", L"400x800", -50, L"截面 99999 不在 0～65535 之间，请重新输入"},
    };
    for (const Case& c : cases) {
        ZrdMBFouces beam;
        beam.SetBlockHandle(10);
        beam.name = L"KL1";
        beam.section = {300, 600, 0, -50};
        beam.AddSpan({0, 0}, {6000, 0}, true);
        beam.spans[0].section = {400, 800, 0, -50};
        host.app.prompts.clear();
        beam.SetTextField(c.field, c.typed, 0);
        const BeamFormSection& read = c.field == kTextNotation ? beam.section : beam.spans[0].section;
        EXPECT_EQ(read.SizeText(), c.size) << c.typed;
        EXPECT_EQ(read.topOffset, c.top) << c.typed;
        EXPECT_EQ(host.app.prompts, c.prompt.empty() ? std::vector<std::wstring>{} : std::vector<std::wstring>{c.prompt})
            << c.typed;
        if (c.field == kTextNotation && !c.prompt.empty() && c.size == std::wstring(L"300x600") && c.top == -50) {
            EXPECT_EQ(beam.name, L"KL1") << c.typed << ": a refused notation keeps the name too";
        }
    }
}

TEST(MemberNotation, LockedMemberIgnoresTextsAndUnknownSpansAreIgnored) {
    ZrdMBFouces beam;
    beam.AddSpan({0, 0}, {6000, 0}, true);
    beam.SetTextField(kTextSpanTop + 5, L"+1", 0); // no span 5
    EXPECT_EQ(beam.spans[0].section.topOffset, kTopUnset);
    beam.SetLocked(true);
    beam.SetTextField(kTextNumber, L"7", 0);
    beam.SetTextField(kTextNotation, L"KL9 300x600", 0);
    EXPECT_TRUE(beam.number.empty());
    EXPECT_TRUE(beam.name.empty());
}

TEST(MemberNotation, FormatsLongAndShortNotation) {
    ZrdMBFouces beam;
    beam.name = L"KL1";
    EXPECT_EQ(beam.FormatNotation(L' ', true), L"KL1");
    beam.section.width = 300;
    beam.section.height = 600;
    beam.section.endHeight = 500;
    beam.section.topOffset = -50;
    EXPECT_EQ(beam.FormatNotation(L'\n', true), L"(-0.050)\nKL1 300x600/500");
    EXPECT_EQ(beam.FormatNotation(0, false), L"KL1 300x600/500(-0.050)");
    beam.name.clear();
    beam.section.topOffset = 3000;
    EXPECT_EQ(beam.FormatNotation(0, false), L"未知 300x600/500(+3)");
}

} // namespace
} // namespace zelmont
