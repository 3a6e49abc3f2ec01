// Short lists sorted in place keep equal entries in their order, as std::stable_sort does.
#include "plugins/korvath/common/small_stable_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace korvath {
namespace {

struct SmallStableSortEntry {
    int key = 0;
    int arrival = 0;
    bool operator==(const SmallStableSortEntry&) const = default;
};

void PrintTo(const SmallStableSortEntry& e, std::ostream* out) {
    *out << "{key " << e.key << ", arrival " << e.arrival << "}";
}

bool SmallStableSortByKey(const SmallStableSortEntry& a, const SmallStableSortEntry& b) {
    return a.key < b.key;
}

TEST(SmallStableSort, EqualKeysKeepTheirArrivalOrder) {
    // By hand: keys 3 1 3 2 1 (arrivals 0-4). Ascending: the two 1s in arrival order (1, 4),
    // then the 2 (3), then the two 3s (0, 2).
    std::vector<SmallStableSortEntry> entries = {{3, 0}, {1, 1}, {3, 2}, {2, 3}, {1, 4}};
    SmallStableSort(entries.begin(), entries.end(), SmallStableSortByKey);
    std::vector<int> arrivals;
    for (const SmallStableSortEntry& e : entries)
        arrivals.push_back(e.arrival);
    EXPECT_EQ(arrivals, (std::vector<int>{1, 4, 3, 0, 2}));
}

TEST(SmallStableSort, GivesStdStableSortsOrderOnEitherSideOfTheInsertionLength) {
    // Lengths around kSmallStableSortLength (32): sorted by insertion up to it, by
    // std::stable_sort past it. Keys repeat (i * 7 % 5) so that ties decide the order.
    for (std::size_t length : {0u, 1u, 2u, 3u, 16u, 31u, 32u, 33u, 64u}) {
        for (int pattern = 0; pattern < 3; ++pattern) {
            std::vector<SmallStableSortEntry> entries;
            for (std::size_t i = 0; i < length; ++i) {
                const int n = static_cast<int>(i);
                const int key = pattern == 0 ? n * 7 % 5 : pattern == 1 ? -n : n % 2;
                entries.push_back({key, n});
            }
            std::vector<SmallStableSortEntry> expected = entries;
            std::stable_sort(expected.begin(), expected.end(), SmallStableSortByKey);
            SmallStableSort(entries.begin(), entries.end(), SmallStableSortByKey);
            EXPECT_EQ(entries, expected) << "length " << length << ", pattern " << pattern;
        }
    }
}

TEST(SmallStableSort, MovesEntriesThatOwnTheirData) {
    // A descending order sorts strings longest first; equal lengths keep their order.
    std::vector<std::string> words = {"ab", "abcd", "x", "wxyz", "abc"};
    SmallStableSort(words.begin(), words.end(),
                    [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    EXPECT_EQ(words, (std::vector<std::string>{"abcd", "wxyz", "abc", "ab", "x"}));
}

} // namespace
} // namespace korvath
