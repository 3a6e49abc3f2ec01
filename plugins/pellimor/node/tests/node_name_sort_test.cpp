// Sorting the node library's drawings by name or by elevation.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/node/node_name_sort.h"

namespace pellimor {
namespace {

std::vector<std::wstring> Sorted(const std::vector<std::wstring>& names, NodeSortMode mode) {
    std::vector<std::wstring> out;
    // SortNodeNames returns indices into the names rather than the names themselves, so a caller
    // can put its drawings in the same order.
    for (int i : SortNodeNames(names, mode)) out.push_back(names[i]);
    return out;
}

TEST(NodeNameSort, NumberTexts) {
    // A sign, a point at either end and one pair of brackets are allowed, but at least one digit
    // is needed and at most one point.
    for (const wchar_t* yes : {L"1", L"-2.5", L"+.5", L"3.", L"(12)", L"[7]", L"【8】"}) EXPECT_TRUE(IsNumberText(yes)) << yes;
    for (const wchar_t* no : {L"", L".", L"+", L"1a", L"A1", L"1.2.3", L"()"}) EXPECT_FALSE(IsNumberText(no)) << no;
}

TEST(NodeNameSort, NumberFirstUnderscore) {
    const std::vector<std::wstring> names = {L"10_A", L"2_A", L"1_A"};
    const NodeNamePattern pattern = FindNamePattern(names);
    EXPECT_EQ(pattern.separator, L"_");
    EXPECT_TRUE(pattern.numberFirst);
    // Compared as text, "10_A" would come before "2_A"; the numbers are compared by value. The
    // texts are equal, so both modes give one order.
    const std::vector<std::wstring> want = {L"1_A", L"2_A", L"10_A"};
    EXPECT_EQ(Sorted(names, NodeSortMode::kByElevation), want);
    EXPECT_EQ(Sorted(names, NodeSortMode::kByName), want);
}

TEST(NodeNameSort, NumberLastAndByName) {
    const std::vector<std::wstring> names = {L"B-2", L"A-10", L"A-2"};
    const NodeNamePattern pattern = FindNamePattern(names);
    EXPECT_EQ(pattern.separator, L"-");
    EXPECT_FALSE(pattern.numberFirst);
    EXPECT_EQ(Sorted(names, NodeSortMode::kByName), (std::vector<std::wstring>{L"A-2", L"A-10", L"B-2"}));
    // The number decides first and the text settles a tie: both 2s come before 10, A before B. By
    // name it is the other way round.
    EXPECT_EQ(Sorted(names, NodeSortMode::kByElevation), (std::vector<std::wstring>{L"A-2", L"B-2", L"A-10"}));
}

TEST(NodeNameSort, PrefixNumbersAndNamesWithout) {
    const std::vector<std::wstring> names = {L"12ZX", L"3ZX", L"ZX"};
    const NodeNamePattern pattern = FindNamePattern(names);
    EXPECT_TRUE(pattern.separator.empty());
    // The shortest number prefix is taken, a length that stops before a "." skipped.
    const NodeSortKey key = SplitNodeName(L"3.5ZX", pattern);
    EXPECT_EQ(key.number, L"3.");
    EXPECT_EQ(key.text, L"5ZX");
    // Hence "12ZX" counts as 1 and sorts before "3ZX".
    EXPECT_EQ(SplitNodeName(L"12ZX", pattern).number, L"1");
    // A name with no number has the lowest number and comes first by elevation.
    EXPECT_EQ(Sorted(names, NodeSortMode::kByElevation), (std::vector<std::wstring>{L"ZX", L"12ZX", L"3ZX"}));
    EXPECT_TRUE(SortNodeNames({}, NodeSortMode::kByName).empty());
    // A name without the pattern's separator is not split; its text gets an "A" in front.
    EXPECT_EQ(SplitNodeName(L"plain", NodeNamePattern{L"_", true}).text, L"Aplain");
}

} // namespace
} // namespace pellimor
