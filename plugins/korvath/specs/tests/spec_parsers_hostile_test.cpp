// Every bar-notation parser and finder over texts built from the characters that matter to
// them, cut at every length: nothing may read past a text's end (the sanitizers watch) and
// whatever is accepted must format back without fault.
#include "plugins/korvath/specs/alt_bar_spec.h"
#include "plugins/korvath/specs/beam_kind_list.h"
#include "plugins/korvath/specs/notation_text.h"
#include "plugins/korvath/specs/rebar_spec_n.h"
#include "plugins/korvath/specs/side_bar_spec.h"
#include "plugins/korvath/specs/stirrup_spec.h"
#include "plugins/korvath/specs/tie_bar_spec.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace korvath {
namespace {

// Runs one text through each parser and finder in turn. Most results are ignored, because the
// point is that the call returns at all; where a parser accepts the text, the value must also
// format to something. The same n is handed from call to call, so the later ones also start from a
// value that is already filled. A new notation parser belongs in this list to be covered by both
// tests below.
void ParseEverything(std::wstring_view text)
{
    RebarSpec spec;
    RebarSpecN n;
    RebarSpecN n2;
    std::uint8_t byte = 0;
    RebarSpec::ParseDiameter(text, &byte);
    RebarSpec::ParseDiameterLoose(text, &byte);
    RebarSpec::ParseLetter(text, &spec);
    RebarSpec::Find(text, &spec);
    if (RebarSpec::ParseStrict(text, &n) != 0) {
        EXPECT_FALSE(n.FormatSpacing().empty());
    }
    RebarSpecN::ParseSpacing(text, &n);
    RebarSpecN::FindSpacing(text, &n);
    RebarSpecN::ParseSpacingPair(text, &n, &n2);
    RebarSpecN::ParseCount(text, &n);
    RebarSpecN::ParseCountPrefix(text, &n);
    RebarSpecN::FindCount(text, 10, &n);
    AltBarSpec alt;
    AltBarSpec alt2;
    if (AltBarSpec::Parse(text, &alt)) {
        EXPECT_FALSE(alt.Format().empty());
    }
    AltBarSpec::ParsePair(text, &alt, &alt2);
    TieBarSpec tie;
    if (TieBarSpec::Parse(text, &tie)) {
        EXPECT_FALSE(tie.Format().empty());
    }
    SideBarSpec side;
    if (FindSideBarSpec(text, &side)) {
        EXPECT_FALSE(side.Format().empty());
    }
    StirrupSpec stirrup;
    if (FindStirrupSpec(text, &stirrup)) {
        EXPECT_FALSE(stirrup.Format().empty());
    }
    // Formatted without a check, since a text with no beam kinds may well give an empty list.
    FormatBeamKindList(ParseBeamKindList(text));
    // NormalizeNotationText gets a string of its own, as the view cannot be written through.
    std::wstring copy(text);
    NormalizeNotationText(copy);
}

TEST(SpecParsersHostile, EveryPrefixOfNastyTexts)
{
    // Among these are digit runs too long for any integer type, brackets that never close, and the
    // largest values that fit, a diameter of 127.5 and a spacing of 65535.
    const wchar_t* texts[] = {
        L"C8@100/200(2)", L"13C10@150/200(4)", L"C8@100(4)/C10@200(", L"G4C12+2C14", L"NC8@99999999999",
        L"C6@600*600梅",  L"C8/10@200",         L"%%13",               L"%%132", L"C127.5@65535",
        L"C999@1", L"99999999999999999999C25", L"C8.5.5@10", L"(((((", L"@@@@", L"\uFF08\uFF11\uFF09",
    };
    for (const wchar_t* text : texts) {
        const std::wstring whole = text;
        // Each prefix is a view into the longer string, with no terminator at its end, so a parser
        // must go by the view's size. The loop includes both the empty text and the whole one.
        for (std::size_t n = 0; n <= whole.size(); ++n) ParseEverything(std::wstring_view(whole.data(), n));
    }
}

TEST(SpecParsersHostile, RandomTextsFromTheNotationAlphabet)
{
    const std::wstring alphabet = L"0123456789CcGNnLKWXx@-\u2014/\u3001()*\u00D7.+梅矩%\uFF08\uFF09\u0084 ";
    // A fixed seed, so that a failing text comes up again on the next run.
    std::mt19937 random(20261217);
    // The bounds are inclusive, hence size() - 1.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 24);
    for (int i = 0; i < 3000; ++i) {
        std::wstring text;
        for (int k = length(random); k > 0; --k) text += alphabet[pick(random)];
        ParseEverything(text);
    }
}

} // namespace
} // namespace korvath
