// sys::NaturalKey: digit runs compare by value, characters by code, within the first 256
// positions.
#include "tolvek/ui/text/natural_key.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Values = std::vector<std::uint32_t>;

// The item plays no part in the order, so null will do.
bool Less(const wchar_t* a, const wchar_t* b) {
    return sys::NaturalKey(a, nullptr).Less(sys::NaturalKey(b, nullptr));
}

TEST(NaturalKey, SortsNumbersByValueAndCarriesItsItems) {
    std::vector<std::wstring> names = {L"KL10a", L"KL10", L"B-12", L"KL2", L"KL", L"B-3", L"KL1", L"梁1"};
    std::vector<sys::NaturalKey> keys;
    // Each key carries the address of its element in names, so names must not grow or be reordered
    // while the keys are in use. The reference matters: a copy would leave the keys pointing at a
    // dead local.
    for (std::wstring& name : names)
        keys.emplace_back(name.c_str(), &name);
    std::stable_sort(keys.begin(), keys.end(),
                     [](const sys::NaturalKey& a, const sys::NaturalKey& b) { return a.Less(b); });
    std::vector<std::wstring> sorted;
    for (const sys::NaturalKey& key : keys)
        sorted.push_back(*static_cast<std::wstring*>(key.Item()));
    const std::vector<std::wstring> expected = {L"B-3", L"B-12", L"KL",    L"KL1",
                                                L"KL2", L"KL10", L"KL10a", L"梁1"};
    EXPECT_EQ(sorted, expected);
}

TEST(NaturalKey, PairsInOrder) {
    struct Case {
        const wchar_t* a;
        const wchar_t* b;
        bool aLess;
        bool bLess;
    };
    const Case cases[] = {
        {L"KL2", L"KL10", true, false}, {L"KL10", L"KL10a", true, false}, {L"KL", L"KL1", true, false},
        {L"A1", L"A01", false, false},                                // leading zeros do not count
        {L"A007", L"A7", false, false}, {L"d", L"100", false, false}, // the code of d is 100
        {L"9", L"A", true, false},                                    // a small number before a letter
        {L"66", L"A", false, true}, // a number after a smaller character code
        {L"", L"a", true, false},       {L"", L"", false, false},         {L"x", L"x", false, false},
    };
    // Each pair is tested both ways. False in both directions means the keys are equal, as for A1
    // and A01.
    for (const Case& c : cases) {
        EXPECT_EQ(Less(c.a, c.b), c.aLess) << "[" << c.a << "] < [" << c.b << "]";
        EXPECT_EQ(Less(c.b, c.a), c.bLess) << "[" << c.b << "] < [" << c.a << "]";
    }
}

TEST(NaturalKey, Values) {
    EXPECT_EQ(sys::NaturalKey(L"A01", nullptr).Values(), (Values{65, 1}));
    // A number takes at most nine digits, which always fit 32 bits; the rest of the run starts a
    // new value. The limit is on digits, not size: 4294967295 would fit, yet splits into 429496729
    // and 5.
    EXPECT_EQ(sys::NaturalKey(L"123456789012", nullptr).Values(), (Values{123456789, 12}));
    EXPECT_EQ(sys::NaturalKey(L"4294967295", nullptr).Values(), (Values{429496729, 5}));
    // A character beyond U+FFFF gives one value with its full code, though a 16-bit wchar_t stores
    // it as two units.
    EXPECT_EQ(sys::NaturalKey(L"a\U0001F600", nullptr).Values(), (Values{97, 0x1F600}));
    // A null text is read as 未知, so it sorts together with names spelled that way.
    EXPECT_EQ(sys::NaturalKey(nullptr, nullptr).Values(), sys::NaturalKey(L"未知", nullptr).Values());
    EXPECT_FALSE(sys::NaturalKey(nullptr, nullptr).Values().empty());
}

TEST(NaturalKey, ParseReusesTheKey) {
    int first = 0;
    int second = 0;
    sys::NaturalKey key(L"KL10", &first);
    // Parse must replace both item and values; leftovers of KL10 would show as 75, 76, 10.
    key.Parse(L"B2", &second);
    EXPECT_EQ(key.Item(), &second);
    EXPECT_EQ(key.Values(), (Values{66, 2}));
}

TEST(NaturalKey, OnlyTheFirstPositionsTakePart) {
    const std::wstring head(sys::NaturalKey::kMaxPositions, L'a');
    // The head fills all positions, so the b adds no value, and the tails below cannot make a
    // difference.
    EXPECT_EQ(sys::NaturalKey((head + L"b").c_str(), nullptr).Values().size(),
              sys::NaturalKey::kMaxPositions);
    EXPECT_FALSE(Less((head + L"b").c_str(), (head + L"c").c_str()));
    EXPECT_FALSE(Less((head + L"c").c_str(), (head + L"b").c_str()));
    EXPECT_FALSE(Less((head + L"1").c_str(), (head + L"2").c_str()));

    // A number that starts at the last position still takes its digits from beyond it.
    const std::wstring shorter(sys::NaturalKey::kMaxPositions - 1, L'a');
    // The digit run takes one position, so the two keys differ only in the value there, by its
    // ninth digit.
    EXPECT_TRUE(Less((shorter + L"123456788").c_str(), (shorter + L"123456789").c_str()));
    // The tenth digit would need a position of its own and is dropped.
    EXPECT_EQ(sys::NaturalKey((shorter + L"1234567890").c_str(), nullptr).Values().back(), 123456789u);
}

} // namespace
