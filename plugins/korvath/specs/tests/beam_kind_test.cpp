/*
 * Checks the mapping between beam names, kind numbers, written prefixes and display texts. Parsing
 * looks for an L within the given count and uses the letters around it, so the tests cover both
 * the count and the text beyond it. Prefixes are parsed again to keep the two directions in step.
 */
#include "plugins/korvath/specs/beam_kind.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

namespace korvath {
namespace {

// Passes the full length as the count; c_str supplies the terminator that the look-ahead past the
// L relies on.
BeamKind Parse(const std::wstring& name)
{
    return ParseBeamKind(name.c_str(), static_cast<int>(name.size()));
}

struct NameCase {
    const wchar_t* name;
    int kind;
};

TEST(BeamKindParse, NamesGiveTheirKinds)
{
    const NameCase cases[] = {
        {L"KL1", 4},   {L"WKL2", 8},  {L"BKL1", 5},  {L"KBL3", 6},  {L"XL1", 7},    {L"XTL1", 7},
        {L"DL1", 2},   {L"CTL1", 2},  {L"TZL1", 15}, {L"TJL1", 15}, {L"LL1", 10},   {L"LLK1", 11},
        {L"L5", 12},   {L"ABL1", 12}, {L"LKL1", 12}, {L"wkl1", 8},  {L"tjl1", 15},  {L"KZ1", 0},
        {L"", 0},      {L"JL1", 2},   {L"JCL2", 3},  {L"KZL1", 9},  {L"JZL1", 13},  {L"AL1", 14},
        {L"QL1", 16},  {L"TL1", 15},  {L"JL", 2},    {L"L", 12},    {L"LL", 10},    {L"ll2", 10},
    };
    for (const NameCase& c : cases) EXPECT_EQ(Parse(c.name), c.kind) << std::wstring(c.name).size() << " " << c.kind;
}

TEST(BeamKindParse, CountBoundsTheSearchButNotTheLookAhead)
{
    // The L at position 2 lies outside a count of 2, so nothing is found.
    EXPECT_EQ(ParseBeamKind(L"KZL1", 2), kBeamKindNone);
    EXPECT_EQ(ParseBeamKind(L"KL1", 0), kBeamKindNone);
    EXPECT_EQ(ParseBeamKind(nullptr, 5), kBeamKindNone);
    // The characters after the L are read even past the count.
    EXPECT_EQ(ParseBeamKind(L"LLK1", 1), kBeamKindLLK);
    // A count beyond the terminator stops at it.
    EXPECT_EQ(ParseBeamKind(L"KZ", 40), kBeamKindNone);
}

TEST(BeamKindPrefix, EveryKindReadsBackFromItsPrefix)
{
    // Starts at 2 because kinds 0 and 1 have no prefix of their own and would read back as 12, the
    // kind of a plain L.
    for (int kind = 2; kind <= 16; ++kind) {
        wchar_t buffer[8];
        // The filler shows whether anything was written behind the prefix; a zeroed buffer would
        // hide a terminator.
        std::wmemset(buffer, L'?', 8);
        const int n = FormatBeamKindPrefix(static_cast<BeamKind>(kind), buffer);
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 3);
        EXPECT_EQ(buffer[n], L'?') << "no terminating zero is written";
        // The parser needs a terminated text, so the test adds the zero that the formatter leaves
        // out.
        buffer[n] = L'\0';
        EXPECT_EQ(ParseBeamKind(buffer, n), kind) << kind;
    }
}

// Kind 12 really is "L"; the others fall back to it, so the prefix alone cannot tell them apart.
TEST(BeamKindPrefix, KindsWithoutPrefixWriteL)
{
    for (int kind : {0, 1, 12, 17, 255}) {
        wchar_t buffer[4] = {};
        EXPECT_EQ(FormatBeamKindPrefix(static_cast<BeamKind>(kind), buffer), 1);
        EXPECT_EQ(buffer[0], L'L');
    }
}

TEST(BeamKindDisplay, TextsAndGaps)
{
    EXPECT_STREQ(BeamKindDisplayText(0), L"未知");
    // Kind 1 is a gap inside the table and gives null just like a number past its end, so callers
    // must check the pointer.
    EXPECT_EQ(BeamKindDisplayText(1), nullptr);
    EXPECT_STREQ(BeamKindDisplayText(4), L"KL (框架梁)");
    EXPECT_STREQ(BeamKindDisplayText(16), L"QL (圈梁)");
    EXPECT_EQ(BeamKindDisplayText(17), nullptr);
}

TEST(BeamKindFrame, OnlyFrameKinds)
{
    // Running to 255 also covers numbers that name no kind. Among the named ones, XL (7) and LL
    // (10) are not frame kinds although their neighbours are.
    for (int kind = 0; kind < 256; ++kind) {
        const bool frame = kind == 4 || kind == 5 || kind == 6 || kind == 8 || kind == 11;
        EXPECT_EQ(IsFrameBeamKind(static_cast<BeamKind>(kind)), frame) << kind;
    }
}

} // namespace
} // namespace korvath
