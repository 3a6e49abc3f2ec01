// The tagged bar lists of pits and piers ("XY:C18@200 S:C12@150"), the number ranges and the
// query placeholder of numbering patterns.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/raft/numbering_texts.h"
#include "plugins/nostrel/raft/rebar_layer_spec.h"

namespace nostrel {
namespace {

std::wstring Text(const std::vector<RebarLayerSpec>& list, int group) {
    std::wstring out;
    FormatRebarLayerList(&out, list, group);
    return out;
}

std::vector<int> Codes(const std::vector<RebarLayerSpec>& list) {
    std::vector<int> out;
    for (const RebarLayerSpec& s : list) out.push_back(s.code);
    return out;
}

TEST(RebarLayerSpecText, TagsAndSeparatorsParseAndFormatBack) {
    struct Case {
        const wchar_t* text;
        int code;
        int read;
        const wchar_t* formatted;
    };
    const Case cases[] = {
        {L"XY:C18@200", 3, 10, L"XY:C18@200"}, {L"yx：C18@200", 3, 10, L"XY:C18@200"},
        {L"x C12@150", 1, 9, L"X:C12@150"},    {L"Y;C12@150", 2, 9, L"Y:C12@150"},
        {L"s；C10@200", 4, 9, L"S:C10@200"},   {L"F:C16@100", 8, 9, L"F:C16@100"},
        {L"k:C20@150", 64, 9, L"K:C20@150"},   {L"Q:C18@200", 0, 0, L""},
        {L"XY:", 0, 0, L""},
    };
    for (const Case& c : cases) {
        RebarLayerSpec s;
        EXPECT_EQ(RebarLayerSpec::Parse(&s, c.text), c.read) << c.text;
        EXPECT_EQ(s.code, c.code) << c.text;
        if (c.read == 0) continue;
        std::wstring out;
        RebarLayerSpec::Format(s, &out);
        EXPECT_EQ(out, c.formatted) << c.text;
    }
}

TEST(RebarLayerList, TheFirstEntryOfACodeWinsAndTheListIsSortedByCode) {
    std::vector<RebarLayerSpec> list;
    ParseRebarLayerList(L"S:C12@150 XY:C18@200 XY:C20@100", &list, 1);
    EXPECT_EQ(Codes(list), (std::vector<int>{3, 4}));
    EXPECT_EQ(Text(list, 1), L"XY:C18@200 S:C12@150 ");
}

TEST(RebarLayerList, ThePitMouthGroupTakesXAsItsOwnAndLeavesTheBottomBars) {
    std::vector<RebarLayerSpec> list;
    ParseRebarLayerList(L"XY:C18@200 S:C12@150", &list, 2);
    ParseRebarLayerList(L"X:C14@200 K:C16@150 S:C10@100", &list, 3);
    EXPECT_EQ(Codes(list), (std::vector<int>{3, 4, 16, 64}));
    EXPECT_EQ(Text(list, 3), L"X:C14@200 K:C16@150 ");
    EXPECT_EQ(Text(list, 2), L"XY:C18@200 S:C12@150 ");
    // Retyping the bottom bars replaces them all, the horizontal bars too, and keeps the
    // mouth's.
    ParseRebarLayerList(L"XY:C20@150", &list, 2);
    EXPECT_EQ(Text(list, 2), L"XY:C20@150 ");
    EXPECT_EQ(Text(list, 3), L"X:C14@200 K:C16@150 ");
    // A text without a tag empties the group.
    ParseRebarLayerList(L"C20@150", &list, 3);
    EXPECT_EQ(Text(list, 3), L"");
    EXPECT_EQ(Text(list, 2), L"XY:C20@150 ");
}

TEST(NumberingTexts, RangesAndPlaceholders) {
    // A number of 0 is written as nothing.
    const struct {
        long long from, to;
        const wchar_t* text;
    } ranges[] = {{5, 6, L"5"}, {5, 7, L"5~7"}, {5, 0, L"5"}, {7, 5, L"7~5"}, {12, 12, L"12"},
                  {0, 0, L""}, {0, 5, L"~5"}};
    for (const auto& r : ranges) {
        std::wstring out;
        const int length = FormatNumberRange(r.from, r.to, &out);
        EXPECT_EQ(length, static_cast<int>(out.size()));
        EXPECT_EQ(out, r.text) << r.from << " " << r.to;
    }
    EXPECT_TRUE(HasQueryPlaceholder(L"JSK1+?"));
    EXPECT_TRUE(HasQueryPlaceholder(L"JSK1+？"));
    EXPECT_FALSE(HasQueryPlaceholder(L"JSK1+"));
    EXPECT_FALSE(HasQueryPlaceholder(L"JSK?+1"));
    EXPECT_FALSE(HasQueryPlaceholder(nullptr));
}

TEST(NumberingTexts, AnIncrementPatternNamesARunAndMovesItsCountersOn) {
    const struct {
        const wchar_t* pattern;
        const wchar_t* text; // null: no counter, nothing changes
        const wchar_t* next;
    } cases[] = {
        {L"A1++B", L"A1B", L"A2++B"},
        {L"9++", L"9", L"10++"},
        {L"B01++", L"B1", L"B2++"},      // no leading zeros, in the text as in the pattern
        {L"X0Y3++", L"XY3", L"XY4++"},  // a number of 0 is left out of both
        {L"K2++L7++", L"K2L7", L"K3++L8++"},
        {L"C1+++", L"C1+", L"C2+++"},    // the "++" belongs to the counter, the third "+" is text
        {L"1+#", nullptr, L"1+#"},       // a single "+" is no counter here
        {L"A0++", nullptr, L"A0++"},     // 0 is no number, so its "++" counts nothing
        {L"JCTong", nullptr, L"JCTong"},
    };
    for (const auto& c : cases) {
        std::wstring pattern = c.pattern;
        std::wstring text = L"untouched";
        EXPECT_EQ(ExpandIncrementPattern(pattern, &text), c.text != nullptr) << c.pattern;
        EXPECT_EQ(text, c.text != nullptr ? c.text : L"untouched") << c.pattern;
        EXPECT_EQ(pattern, c.next) << c.pattern;
    }
    std::wstring long_ = L"N99999999999999999999999++";
    std::wstring text;
    ASSERT_TRUE(ExpandIncrementPattern(long_, &text));
    EXPECT_EQ(long_, L"N100000000000000000000000++") << "a counter beyond any integer still counts on";
}

} // namespace
} // namespace nostrel
