// The buffer and wide-string forms of the notation formatters, and the wide-buffer helpers.
#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "plugins/korvath/notation/beam_notation.h"
#include "plugins/korvath/notation/in_situ_items.h"
#include "plugins/korvath/notation/notation_numbers.h"
#include "plugins/korvath/notation/notation_text_ops.h"
#include "plugins/korvath/notation/wide_text.h"

namespace korvath::notation {
namespace {

// Must not occur in an expected text; a stray write of the same character would go unnoticed.
constexpr wchar_t kCanary = L'#';
// Holds every expected text of the formatter table uncut. Written adds eight more characters, so
// canaries remain behind even a full-size capacity.
constexpr std::size_t kBuffer = 300;

// A formatter in its three forms: returned, into a buffer, appended.
struct Forms {
    // Shown by SCOPED_TRACE, to tell which entry of the table failed.
    const char* what;
    // The one text that all forms of the entry have to produce.
    std::wstring expected;
    std::function<std::wstring()> returned;
    // Gets a buffer and its capacity and returns the characters written, not counting the
    // terminator.
    std::function<std::size_t(wchar_t*, std::size_t)> buffer;
    // Null where no appended form is tested. It has to be checked before the call, because calling
    // an empty std::function throws.
    std::function<void(std::wstring&)> append;
};

BeamNotation Parsed(const wchar_t* text)
{
    BeamNotation n;
    // The result is dropped; a text that parses wrongly shows up when the formatted output is
    // compared.
    ParseBeamNotation(text, &n);
    return n;
}

// Fills a buffer with canaries, lets `write` use its first `capacity` characters and checks
// that nothing beyond them was touched; answers the text written.
std::wstring Written(const std::function<std::size_t(wchar_t*, std::size_t)>& write, std::size_t capacity,
                     std::size_t* length)
{
    // Callers keep `capacity` at or below kBuffer, or the guard behind it shrinks to nothing.
    std::array<wchar_t, kBuffer + 8> buffer;
    buffer.fill(kCanary);
    *length = write(buffer.data(), capacity);
    // Starts at the capacity itself, so a terminator put one place too far is caught as well.
    // EXPECT records the failure and goes on to the next position.
    for (std::size_t i = capacity; i < buffer.size(); ++i) EXPECT_EQ(buffer[i], kCanary) << "written past " << i;
    // With no capacity there is no room even for a terminator, so the checks below cannot apply.
    // The reported length is left to the caller.
    if (capacity == 0) return {};
    // Strictly less, because the terminator needs a place of its own inside the capacity.
    EXPECT_LT(*length, capacity);
    EXPECT_EQ(buffer[*length], L'\0') << "not terminated";
    return std::wstring(buffer.data(), *length);
}

// Builds one filled sample per formatter and pairs it with its expected text. The lambdas capture
// their samples by copy, since the locals here are gone by the time the tests call them.
std::vector<Forms> AllFormatters()
{
    BeamSection section;
    section.Set(300, 600);
    section.secondHeight = 500;
    StirrupSpec twoSpec;
    ParseStirrupSpec(L"C8@100(4)/C10@200(2)", &twoSpec);
    StirrupSpec counted;
    ParseStirrupSpec(L"13C10@150/200(4)", &counted);
    SideBarSpec side;
    ParseSideBarSpec(L"G4C12+2C14", &side);
    SideBarSpec spaced;
    ParseSideBarSpec(L"NC8.5@100", &spaced);
    HaunchSpec haunch;
    // Set before the parse; the expected text has to bring the side letter of "YL" back.
    haunch.flags = HaunchSpec::kSideLetters;
    ParseHaunchSpec(L"YL500x250 4C25 C10@200", &haunch);
    TieBarSpec tie;
    ParseTieBarSpec(L"LC6@100", &tie);
    // Set by hand, as the parsed text has no such part; it is what adds the "x2" to the expected
    // "LC6@100x2".
    tie.secondNumber = 2;
    DiagonalBarSpec diagonal;
    diagonal.Set(2, 3, 22, 2, true);
    BeamNotation coupling = Parsed(L"LL1 200x1000;3C16;3C18;N8C10;C8@100(2);JX 2C14x2;DX 2C12x2;+3.5");
    BeamNotation beam = Parsed(L"WKL20 200*450\r\n3C25;3C22\r\nC8@100/200(2)\r\nN4C8\r\n");
    beam.Haunch.Clear();
    // Parsed straight into the item, because a haunch within a whole notation is accepted only
    // under further conditions.
    ParseHaunchSpec(L"Y500x250 4C25", &beam.Haunch);
    // Less than a metre and negative, so both the sign and the padding zeros of "-0.050" are put
    // to the test.
    beam.TopElevation = -50;
    beamyuanwei_top top;
    top.Parse(L"-0.050 2C25");
    beamyuanwei_top zero;
    // An elevation of 0 has a form of its own: it is read from "+0.000" but printed as "+0.0".
    zero.Parse(L"+0.000");
    beamyuanwei_bottom bottom;
    // Given in another order than expected back: the section comes first in the output, then the
    // bars, the side bars and the haunch.
    bottom.Parse(L"N4C12\n4C25 300x700 YR300x200");

    // Expected glyph texts are split after \x84, because a hex escape takes in every hex digit
    // that follows: "\x84" directly before "25" would be read as the single escape \x8425.
    std::vector<Forms> forms = {
        {"section", L"300x600/500", [=] { return section.Format(); },
         [=](wchar_t* b, std::size_t n) { return section.Format(b, n); },
         [=](std::wstring& s) { section.AppendText(s); }},
        {"two-spec stirrups", L"C8@100(4)/C10@200(2)", [=] { return twoSpec.Format(); },
         [=](wchar_t* b, std::size_t n) { return twoSpec.Format(b, n); },
         [=](std::wstring& s) { twoSpec.AppendText(s); }},
        {"counted stirrups, glyphs", L"13\x84" L"10@150/200(4)", [=] { return counted.Format(true); },
         [=](wchar_t* b, std::size_t n) { return counted.Format(b, n, true); },
         [=](std::wstring& s) { counted.AppendText(s, true); }},
        {"side bars with a second set", L"G4C12+2C14", [=] { return side.Format(); },
         [=](wchar_t* b, std::size_t n) { return side.Format(b, n); }, [=](std::wstring& s) { side.AppendText(s); }},
        {"side bars, spacing form", L"NC8.5@100", [=] { return spaced.Format(); },
         [=](wchar_t* b, std::size_t n) { return spaced.Format(b, n); },
         [=](std::wstring& s) { spaced.AppendText(s); }},
        {"haunch", L"YL500x250 4C25 C10@200", [=] { return haunch.Format(); },
         [=](wchar_t* b, std::size_t n) { return haunch.Format(b, n); },
         [=](std::wstring& s) { haunch.AppendText(s); }},
        {"haunch size", L"YL500x250", [=] { return haunch.FormatSize(); },
         [=](wchar_t* b, std::size_t n) { return haunch.FormatSize(b, n); },
         [=](std::wstring& s) { s += haunch.FormatSize(); }},
        {"tie bars", L"LC6@100x2", [=] { return tie.Format(); },
         [=](wchar_t* b, std::size_t n) { return tie.Format(b, n); }, [=](std::wstring& s) { tie.AppendText(s); }},
        {"diagonal bars", L"DX 2C22x2", [=] { return diagonal.Format(); },
         [=](wchar_t* b, std::size_t n) { return diagonal.Format(b, n); },
         [=](std::wstring& s) { diagonal.AppendText(s); }},
        {"coupling beam", L"LL1 200x1000\r\nC8@100(2)\r\n3C16;3C18\r\nJX 2C14x2\r\nDX 2C12x2\r\nN8C10\r\n+3.500",
         [=] { return coupling.Format(false); },
         [=](wchar_t* b, std::size_t n) { return coupling.Format(b, n, false); }, nullptr},
        {"coupling beam on one line", L"LL1 200x1000 C8@100(2) 3C16;3C18 JX 2C14x2 DX 2C12x2 N8C10 +3.500",
         [=] { return coupling.FormatWith(L" ", 10, false); },
         [=](wchar_t* b, std::size_t n) { return coupling.FormatWith(b, n, L" ", 10, false); }, nullptr},
        {"beam with glyphs", L"WKL20 200x450\nY500x250 4\x84" L"25\n\x84" L"8@100/200(2)\n3\x84" L"25;3\x84" L"22\nN4\x84" L"8\n-0.050",
         [=] { return beam.Format(true); }, [=](wchar_t* b, std::size_t n) { return beam.Format(b, n, true); },
         [=](std::wstring& s) {
             // Appended to an empty text, so that no separator comes first (see below).
             std::wstring own;
             beam.AppendText(own, true);
             s += own;
         }},
        {"header", L"WKL20 200x450\nY500x250\n-0.050", [=] { return beam.FormatHeader(); },
         [=](wchar_t* b, std::size_t n) { return beam.FormatHeader(b, n); },
         [=](std::wstring& s) { s += beam.FormatHeader(); }},
        {"top item", L"-0.050\n2C25", [=] { return top.Format(false); },
         [=](wchar_t* b, std::size_t n) { return top.Format(b, n, false); }, nullptr},
        {"top item at 0", L"+0.0", [=] { return zero.Format(false); },
         [=](wchar_t* b, std::size_t n) { return zero.Format(b, n, false); }, nullptr},
        {"bottom item", L"300x700\n4C25\nN4C12\nYR300x200", [=] { return bottom.Format(false); },
         [=](wchar_t* b, std::size_t n) { return bottom.Format(b, n, false); }, nullptr},
    };
    return forms;
}

TEST(NotationBuffers, EveryFormWritesTheSameText)
{
    // The table is built anew by each test that uses it, so the tests share no samples.
    for (const Forms& f : AllFormatters()) {
        SCOPED_TRACE(f.what);
        EXPECT_EQ(f.returned(), f.expected);
        std::size_t length = 0;
        EXPECT_EQ(Written(f.buffer, kBuffer, &length), f.expected);
        // The text came back cut to the reported length, so this also rules out a length that
        // stops short of the end.
        EXPECT_EQ(length, f.expected.size());
        if (f.append) {
            // Text already present has to survive, with nothing put between it and the new part.
            std::wstring text = L"kept;";
            f.append(text);
            EXPECT_EQ(text, L"kept;" + f.expected);
        }
    }
}

TEST(NotationBuffers, NotationAppendedAfterTextGoesOnItsOwnLine)
{
    const BeamNotation beam = Parsed(L"KL2 300x600 C8@100(2)");
    // The separator follows the form: a lone line feed with glyphs, a carriage return and line
    // feed without.
    for (const bool glyph : {false, true}) {
        std::wstring text = L"KL1 200x500";
        beam.AppendText(text, glyph);
        EXPECT_EQ(text, std::wstring(L"KL1 200x500") + (glyph ? L"\n" : L"\r\n") + beam.Format(glyph));
    }
}

TEST(NotationBuffers, ShortBuffersAreCutAndTerminated)
{
    for (const Forms& f : AllFormatters()) {
        SCOPED_TRACE(f.what);
        // No room at all, room for the terminator only, a cut within most texts, and one place too
        // few, which costs exactly the last character.
        for (const std::size_t capacity : {std::size_t{0}, std::size_t{1}, std::size_t{5}, f.expected.size()}) {
            SCOPED_TRACE(capacity);
            std::size_t length = 0;
            const std::wstring text = Written(f.buffer, capacity, &length);
            // One place goes to the terminator. The minimum matters for "+0.0", whose four
            // characters fit a capacity of 5 completely.
            const std::size_t kept = capacity == 0 ? 0 : std::min(capacity - 1, f.expected.size());
            EXPECT_EQ(length, kept);
            EXPECT_EQ(text, f.expected.substr(0, kept));
        }
        // The capacity of 40 is there to show that the null pointer alone stops the writing.
        EXPECT_EQ(f.buffer(nullptr, 40), 0u) << "a null buffer takes nothing";
    }
}

TEST(NotationBuffers, SectionPrintMatchesFormatAndIsCut)
{
    BeamSection section;
    section.Set(300, 600);
    section.secondHeight = 500;
    std::size_t length = 0;
    auto print = [&](wchar_t* b, std::size_t n) { return section.Print(b, n); };
    EXPECT_EQ(Written(print, kBuffer, &length), L"300x600/500");
    EXPECT_EQ(length, 11u);
    // The first part alone fills the buffer: the second height must not be written past it.
    EXPECT_EQ(Written(print, 8, &length), L"300x600");
    // Nine places hold eight characters, so the cut may fall right after the "/" and leave it at
    // the end.
    EXPECT_EQ(Written(print, 9, &length), L"300x600/");
    EXPECT_EQ(Written(print, 4, &length), L"300");
    // A second height of 0 disappears together with its "/".
    section.secondHeight = 0;
    EXPECT_EQ(Written(print, kBuffer, &length), L"300x600");
}

TEST(WideText, FormatWideTextIsBoundedAndTerminated)
{
    std::size_t length = 0;
    // "%ls" names a wide string on every platform, whereas the meaning of a plain "%s" in wide
    // formatting differs between C libraries.
    auto format = [](wchar_t* b, std::size_t n) { return FormatWideText(b, n, L"%d/%ls/%.2f", -12, L"C8", 2.5); };
    EXPECT_EQ(Written(format, kBuffer, &length), L"-12/C8/2.50");
    EXPECT_EQ(length, 11u);
    EXPECT_EQ(Written(format, 6, &length), L"-12/C");
    // A capacity of 1 gives an empty but terminated text; with 0, below, nothing may be written.
    EXPECT_EQ(Written(format, 1, &length), L"");
    EXPECT_EQ(Written(format, 0, &length), L"");

    // Longer than the scratch buffer the formatting starts with.
    const std::wstring longText(1000, L'x');
    auto longFormat = [&](wchar_t* b, std::size_t n) { return FormatWideText(b, n, L"%ls!", longText.c_str()); };
    // Written has room for little more than 300 characters, so the long result needs a buffer of
    // its own.
    std::wstring big(2000, kCanary);
    EXPECT_EQ(longFormat(big.data(), big.size()), 1001u);
    // One character more than the reported 1001 is compared, which takes in the terminator.
    EXPECT_EQ(big.substr(0, 1002), longText + L"!" + L'\0');
    // The length counts what was written, here 9, and not the 1001 characters the whole text would
    // need.
    EXPECT_EQ(Written(longFormat, 10, &length), L"xxxxxxxxx");
    EXPECT_EQ(FormatWideText(nullptr, 10, L"%d", 1), 0u);
}

TEST(WideText, FindWCharStopsAtTheTerminator)
{
    // The text with a null character in the middle is given its length explicitly, because a view
    // made from the bare literal would end at that null. The "c" behind it must not be found, nor
    // the null itself.
    const struct {
        std::wstring_view text;
        wchar_t c;
        std::size_t at;
    } cases[] = {
        {L"3C22/2C22", L'/', 4},
        {L"3C22/2C22", L'C', 1},
        {L"3C22", L'@', std::wstring_view::npos},
        {std::wstring_view(L"ab\0c", 4), L'c', std::wstring_view::npos},
        {L"abc", L'\0', std::wstring_view::npos},
        {L"", L'a', std::wstring_view::npos},
    };
    // The character is printed as a number, as a wide character does not show as itself in a
    // narrow message.
    for (const auto& c : cases) EXPECT_EQ(FindWChar(c.text, c.c), c.at) << static_cast<int>(c.c);
}

TEST(WideText, GlyphsIntegersAndLineFeedsIntoBuffers)
{
    std::array<wchar_t, 8> glyphs;
    glyphs.fill(kCanary);
    // The caller terminates: only the characters are written.
    EXPECT_EQ(ToGradeGlyphs(L"B:2c25", glyphs.data(), glyphs.size()), 6u);
    EXPECT_EQ(std::wstring(glyphs.data(), 6), ToGradeGlyphs(L"B:2c25"));
    EXPECT_EQ(glyphs[6], kCanary);
    // Filled again, or characters left by the first call could hide a write past the third place.
    glyphs.fill(kCanary);
    // All three places take text, unlike the formatters above, which give up one for the
    // terminator.
    EXPECT_EQ(ToGradeGlyphs(L"B:2c25", glyphs.data(), 3), 3u);
    EXPECT_EQ(std::wstring(glyphs.data(), 3), L"B:2");
    EXPECT_EQ(glyphs[3], kCanary);

    // INT64_MIN has no positive counterpart in 64 bits, so a plain negation would not do for it.
    // The last entry shows that a cut keeps the leading digits.
    const struct {
        std::int64_t value;
        std::size_t capacity;
        const wchar_t* text;
    } integers[] = {{0, 10, L""}, {-45, 10, L"-45"}, {INT64_MIN, 30, L"-9223372036854775808"}, {123456, 4, L"123"}};
    for (const auto& i : integers) {
        std::size_t length = 0;
        auto write = [&](wchar_t* b, std::size_t n) { return IntToText(i.value, b, n); };
        EXPECT_EQ(Written(write, i.capacity, &length), i.text) << i.value;
    }

    std::wstring lines = L"LL1 200x1000\r\nC8@100(2)\n";
    LineFeedsToSpaces(lines);
    // Only the line feeds turn into blanks; the carriage return of the "\r\n" pair stays in front
    // of its blank.
    EXPECT_EQ(lines, L"LL1 200x1000\r C8@100(2) ");
}

TEST(InSituBuffers, GetTextCopiesOutWithinTheBuffer)
{
    beamyuanwei support;
    // Without a successful parse the comparisons below would have no text to work on, hence the
    // ASSERT.
    ASSERT_TRUE(support.Parse(L"6C25 4/2"));
    std::size_t length = 0;
    auto get = [&](wchar_t* b, std::size_t n) { return support.GetText(b, n); };
    EXPECT_EQ(Written(get, kBuffer, &length), L"6C25 4/2");
    EXPECT_EQ(length, 8u);
    // Five places leave four characters, so the text ends right before its blank.
    EXPECT_EQ(Written(get, 5, &length), L"6C25");
    EXPECT_EQ(Written(get, 0, &length), L"");
}

} // namespace
} // namespace korvath::notation
