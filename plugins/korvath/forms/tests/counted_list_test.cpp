// The side panels' list counting: the first matching entry takes a record, later ones never.
#include "plugins/korvath/forms/counted_list.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

// Matches a record of its own size and then counts it, as the forms' list entries do.
struct SizedEntry {
    int size = 0;
    int count = 1;
    bool Matches(const int& other) {
        if (other != size) return false;
        ++count;
        return true;
    }
};

TEST(CountInList, TheFirstMatchingEntryCountsTheRecordAndNoLaterOne) {
    struct Case {
        int record;
        int counted; // index of the entry that took it, -1 for none
        int counts[3];
    };
    // Entries of sizes 300, 400 and again 400: a 400 goes to the first 400 only (2, the
    // second stays 1); a 500 matches none and changes no count.
    const Case cases[] = {
        {300, 0, {2, 1, 1}},
        {400, 1, {1, 2, 1}},
        {500, -1, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        std::vector<SizedEntry> entries{{300}, {400}, {400}};
        SizedEntry* counted = CountInList(entries, c.record, &SizedEntry::Matches);
        EXPECT_EQ(counted, c.counted < 0 ? nullptr : &entries[static_cast<std::size_t>(c.counted)]) << c.record;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(entries[static_cast<std::size_t>(i)].count, c.counts[i]) << c.record;
    }
}

TEST(CountInList, AnEmptyListCountsNothing) {
    std::vector<SizedEntry> entries;
    EXPECT_EQ(CountInList(entries, 300, &SizedEntry::Matches), nullptr);
}

} // namespace
} // namespace korvath
