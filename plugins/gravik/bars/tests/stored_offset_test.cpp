// The float offsets of the slab bar records: what a coordinate becomes in the record, and an
// offset read back about its base point.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "plugins/gravik/bars/stored_offset.h"
#include "tolvek/sys/stream/file_stream.h"

namespace gravik {
namespace {

TEST(StoredOffset, AValueIsHeldToWhatTheRecordsFloatCanHold) {
    struct Case {
        double value;
        float stored;
    };
    const Case cases[] = {
        {1250.5, 1250.5f},
        {-40.0, -40.0f},
        {1.0e39, 3.0e38f},
        {-1.0e39, -3.0e38f},
        {std::numeric_limits<double>::infinity(), 3.0e38f},
        {std::numeric_limits<double>::quiet_NaN(), 0.0f},
    };
    for (const Case& c : cases) EXPECT_EQ(StoredFloat(c.value), c.stored) << c.value;
}

TEST(StoredOffset, TwoFloatsAreWrittenAndReadBackAboutTheBase) {
    sys::FileStream s;
    WriteOffset(s, {300.25, -1.0e40});
    ASSERT_EQ(s.Size(), 8u);
    float x = 0, y = 0;
    std::memcpy(&x, s.Data(), 4);
    std::memcpy(&y, s.Data() + 4, 4);
    EXPECT_EQ(x, 300.25f);
    EXPECT_EQ(y, -3.0e38f);
    s.Seek(0);
    const sys::Point2d back = ReadOffset(s, {1000, 2000});
    EXPECT_EQ(back.x, 1300.25);
    EXPECT_EQ(back.y, 2000.0 + static_cast<double>(-3.0e38f));
}

} // namespace
} // namespace gravik
