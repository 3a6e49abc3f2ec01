// The door stirrup entity's record: it round-trips without the bulges, a newer version gives
// "err" and leaves the bar alone, a cut-off record leaves it alone too, and the rebar list
// counts every station.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/renfang/cmen_kan_gu_jin.h"
#include "tolvek/sys/stream/file_stream.h"

namespace pellimor {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Saved(const CMenKan_GuJin& bar) {
    sys::FileStream s;
    bar.Write(&s);
    return Bytes(s.Data(), s.Data() + s.Size());
}

void Load(const Bytes& bytes, CMenKan_GuJin& bar) {
    sys::FileStream s;
    // The qualified name picks the raw byte write of the base stream. Writing leaves the position
    // at the end, hence the seek back before the bar reads.
    s.sys::MemoryStream::Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    s.Seek(0);
    bar.Read(&s);
}

// The sample gathers edge cases: one vertex with a bulge, a path of a single vertex, a negative
// station and an empty station group.
CMenKan_GuJin Hoops() {
    CMenKan_GuJin bar(0x1234);
    bar.name = L"箍筋和拉筋@200";
    bar.kind = 1;
    bar.gradeDiameter = sys::GradeDiameter::FromText(L"C10");
    bar.startHook = 2;
    bar.endHook = 4;
    bar.segmentLengths = {250, 400};
    bar.paths = {{{{0, 0}, 0}, {{250, 0}, 0.5f}, {{250, 400}, 0}}, {{{10, 10}, 0}}};
    bar.stationGroups = {{50, 250, -450}, {}};
    return bar;
}

TEST(CMenKanGuJin, RecordRoundTripsWithoutTheBulges) {
    const CMenKan_GuJin bar = Hoops();
    const Bytes bytes = Saved(bar);
    ASSERT_GE(bytes.size(), 9u);
    EXPECT_EQ(bytes[0], 2);
    CMenKan_GuJin back;
    Load(bytes, back);
    // Bytes are compared because IsEqual would fail on the lost bulge. Putting that one value back
    // below makes the bars equal again, which shows that nothing else IsEqual looks at was lost.
    EXPECT_EQ(Saved(back), bytes);
    EXPECT_EQ(back.paths[0][1].bulge, 0.0f);
    EXPECT_FALSE(back.IsEqual(&bar)); // the bulge 0.5 is gone
    back.paths[0][1].bulge = 0.5f;
    EXPECT_TRUE(back.IsEqual(&bar));
    EXPECT_EQ(back.stationGroups, bar.stationGroups);
    EXPECT_EQ(back.OwnerId(), 0x1234u);
}

TEST(CMenKanGuJin, NewerOrCutRecordsLeaveTheBarAlone) {
    Bytes bytes = Saved(Hoops());
    // An untouched bar is the yardstick: after a failed load the target must still equal it.
    const CMenKan_GuJin fresh;
    bytes[0] = 3;
    CMenKan_GuJin bar;
    try {
        Load(bytes, bar);
        ADD_FAILURE() << "version 3 read";
    } catch (const char* e) {
        // The error is thrown as a string literal, so it is caught as const char* and compared by
        // its text.
        EXPECT_STREQ(e, "err");
    }
    EXPECT_TRUE(bar.IsEqual(&fresh));
    bytes[0] = 1; // version 1 reads as 2
    // The bar that refused version 3 is used again, so this also shows that a failed load does not
    // spoil a later one.
    Load(bytes, bar);
    EXPECT_EQ(bar.segmentLengths, (std::vector<std::int32_t>{250, 400}));

    Bytes cut = Saved(Hoops());
    // Three bytes short, the record fails only near its end, when a reader without staging would
    // already have changed most fields.
    cut.resize(cut.size() - 3);
    CMenKan_GuJin other;
    EXPECT_ANY_THROW(Load(cut, other));
    EXPECT_TRUE(other.IsEqual(&fresh));
}

TEST(CMenKanGuJin, CountsAllStationsAndSetsOneGroup) {
    CMenKan_GuJin bar = Hoops();
    std::uint16_t multiplier = 0;
    // The group of three stations and the empty one add up to 3.
    EXPECT_EQ(bar.GetCount(&multiplier, 0), 3);
    EXPECT_EQ(multiplier, 1);
    bar.SetStations(50, 50, 1000, 200);
    ASSERT_EQ(bar.stationGroups.size(), 1u);
    // The last allowed position is 1000 - 50 = 950. Steps of 200 from 50 reach 850, and the rest
    // of 100 is exactly half a spacing, so by the rule of MenKanStations no station is added at
    // 950. The two earlier groups are replaced.
    EXPECT_EQ(bar.stationGroups[0], (std::vector<std::int32_t>{50, 250, 450, 650, 850}));
    EXPECT_EQ(CMenKan_GuJin().name, L"箍筋和拉筋");
    EXPECT_EQ(CMenKan_GuJin().kind, 3);
}

} // namespace
} // namespace pellimor
