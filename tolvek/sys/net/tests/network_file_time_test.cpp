// The UDP time-stamp query against the scripted loopback store: the request bytes, the
// 8-byte rule, replies from anyone but the store, and a store that never answers.
#include "tolvek/sys/net/network_file_time.h"

#include <gtest/gtest.h>

#include "tolvek/sys/net/network_failure.h"
#include "tolvek/sys/net/tests/loopback_store.h"

namespace {

using test::Bytes;
using test::Int32Bytes;
using test::UdpScript;
using test::UdpStore;

const Bytes kStamp = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x01};
constexpr std::uint64_t kStampValue = 0x0177665544332211ull;

using sys::NetworkFailure;

struct TimeCase {
    const char* name;
    UdpScript script;
    std::uint64_t stamp;
    // Why no stamp came: the store said it has none, said something else, or said nothing.
    NetworkFailure failure;
};

void PrintTo(const TimeCase& c, std::ostream* os) {
    *os << c.name;
}

class FileTimeReplyTest : public testing::TestWithParam<TimeCase> {};

TEST_P(FileTimeReplyTest, OnlyAnEightByteReplyOfTheStoreCounts) {
    UdpStore store(GetParam().script);
    EXPECT_EQ(sys::QueryNetworkFileTime(test::LoopbackAddress(), store.Port(), L"项目\\楼层\\甲.raro"),
              GetParam().stamp);
    EXPECT_EQ(sys::LastNetworkFailure(), GetParam().failure);
    store.Finish();
    const std::string path = "项目\\楼层\\甲.raro";
    const Bytes expected =
        test::Cat({Int32Bytes(static_cast<std::int32_t>(20 + path.size())), Int32Bytes(1), Int32Bytes(1),
                   Int32Bytes(0), Int32Bytes(static_cast<std::int32_t>(path.size())), test::TextBytes(path)});
    EXPECT_EQ(store.Request(), expected);
}

Bytes Sized(std::size_t n) {
    return Bytes(n, 0x5a);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, FileTimeReplyTest,
    testing::Values(TimeCase{"eightBytes", {{kStamp}, {}}, kStampValue, NetworkFailure::kNone},
                    TimeCase{"anyEightBytes", {{Sized(8)}, {}}, 0x5a5a5a5a5a5a5a5aull, NetworkFailure::kNone},
                    TimeCase{"noStamp", {{Bytes(8, 0)}, {}}, 0, NetworkFailure::kMissing},
                    TimeCase{"sevenBytes", {{Sized(7)}, {}}, 0, NetworkFailure::kBadReply},
                    TimeCase{"nineBytes", {{Sized(9)}, {}}, 0, NetworkFailure::kBadReply},
                    TimeCase{"empty", {{Bytes{}}, {}}, 0, NetworkFailure::kBadReply},
                    TimeCase{"oversized", {{Sized(300)}, {}}, 0, NetworkFailure::kBadReply},
                    // An impostor's stamp from another port goes unread; the store's counts.
                    TimeCase{"impostorThenStore", {{kStamp}, {Bytes(8, 0xff)}}, kStampValue, NetworkFailure::kNone},
                    // Only an impostor answers: no stamp, after the time-out.
                    TimeCase{"impostorOnly", {{}, {Bytes(8, 0xff)}}, 0, NetworkFailure::kTimedOut},
                    // The store answers only after the client's time-out: too late to count.
                    TimeCase{"lateReply", {{kStamp}, {}, 6000}, 0, NetworkFailure::kTimedOut}),
    [](const testing::TestParamInfo<TimeCase>& info) { return info.param.name; });

TEST(QueryNetworkFileTime, PathMustFit255Bytes) {
    // 255 bytes fit, 256 do not; an empty or null path is no query.
    UdpStore store({{kStamp}, {}});
    const std::wstring fits = std::wstring(85, L'\x697c');
    EXPECT_EQ(sys::QueryNetworkFileTime(test::LoopbackAddress(), store.Port(), fits.c_str()), kStampValue);
    store.Finish();
    EXPECT_EQ(store.Request().size(), 20u + 255u);

    UdpStore unused({{kStamp}, {}});
    const std::wstring tooLong = fits + L"a";
    EXPECT_EQ(sys::QueryNetworkFileTime(test::LoopbackAddress(), unused.Port(), tooLong.c_str()), 0u);
    EXPECT_EQ(sys::QueryNetworkFileTime(test::LoopbackAddress(), unused.Port(), L""), 0u);
    EXPECT_EQ(sys::QueryNetworkFileTime(test::LoopbackAddress(), unused.Port(), nullptr), 0u);
    unused.Finish();
    EXPECT_TRUE(unused.Request().empty());
    EXPECT_EQ(sys::LastNetworkFailure(), NetworkFailure::kBadPath);
}

// Nothing listens at the port: the system says so to the connected socket, and the query
// does not take it for a store that has no such file.
TEST(QueryNetworkFileTime, NoStoreIsNoConnection) {
    EXPECT_EQ(sys::QueryNetworkFileTime(test::LoopbackAddress(), test::ClosedPort(), L"a\\b.raro"), 0u);
    EXPECT_EQ(sys::LastNetworkFailure(), NetworkFailure::kNoConnection);
}

} // namespace
