// sys::ParseNetworkPath over a table of well-formed and malformed network paths.
#include "tolvek/sys/net/network_path.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PathCase {
    std::wstring path;
    int consumed; // 0: not a network path
    std::uint8_t a, b, c, d;
    std::uint16_t port;
};

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << testing::PrintToString(c.path);
}

std::wstring Repeat(wchar_t c, int n) {
    return std::wstring(static_cast<std::size_t>(n), c);
}

class ParseNetworkPathTest : public testing::TestWithParam<PathCase> {};

TEST_P(ParseNetworkPathTest, MatchesTable) {
    const PathCase& c = GetParam();
    std::uint32_t address = 0xdeadbeef;
    std::uint16_t port = 0xbeef;
    const int consumed = sys::ParseNetworkPath(c.path.c_str(), address, port);
    EXPECT_EQ(consumed, c.consumed);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&address);
    EXPECT_EQ(bytes[0], c.a);
    EXPECT_EQ(bytes[1], c.b);
    EXPECT_EQ(bytes[2], c.c);
    EXPECT_EQ(bytes[3], c.d);
    EXPECT_EQ(port, c.port);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseNetworkPathTest,
    testing::Values(
        // The plain form, and the same with lower case, backslashes and three separators.
        PathCase{L"IP:/192.168.1.20:8000/a", 22, 192, 168, 1, 20, 8000},
        PathCase{L"ip:\\192.168.1.20:8000\\\\\\a", 24, 192, 168, 1, 20, 8000},
        PathCase{L"iP:/10.0.0.1:1/\\/项目\\楼层\\甲.raro", 17, 10, 0, 0, 1, 1},
        // Nothing after the port: the remote path is empty.
        PathCase{L"Ip:\\1.2.3.4:65535", 17, 1, 2, 3, 4, 65535},
        PathCase{L"IP:/001.02.3.4:080/x", 19, 1, 2, 3, 4, 80},
        // A host name resolved by the system.
        PathCase{L"IP:/localhost:9/x", 16, 127, 0, 0, 1, 9},
        // Malformed prefixes.
        PathCase{L"IP:192.168.1.20:8000/a", 0, 0, 0, 0, 0, 0},
        PathCase{L"IX:/192.168.1.20:8000/a", 0, 0, 0, 0, 0, 0},
        PathCase{L"IP;/192.168.1.20:8000/a", 0, 0, 0, 0, 0, 0}, PathCase{L"ip", 0, 0, 0, 0, 0, 0},
        PathCase{L"", 0, 0, 0, 0, 0, 0},
        // Port missing, 0, empty, out of range, or followed by something other than a separator.
        PathCase{L"IP:/192.168.1.20/a", 0, 0, 0, 0, 0, 0}, PathCase{L"IP:/192.168.1.20", 0, 0, 0, 0, 0, 0},
        PathCase{L"IP:/192.168.1.20:0/a", 0, 0, 0, 0, 0, 0},
        PathCase{L"IP:/192.168.1.20:/a", 0, 0, 0, 0, 0, 0},
        PathCase{L"IP:/192.168.1.20:65536/a", 0, 0, 0, 0, 0, 0},
        // Its low 16 bits are 8001: taken so, the path would name another store's port.
        PathCase{L"IP:/192.168.1.20:73537/a", 0, 0, 0, 0, 0, 0},
        PathCase{L"IP:/192.168.1.20:99999999999999999999/a", 0, 0, 0, 0, 0, 0},
        PathCase{L"IP:/192.168.1.20:80a", 0, 0, 0, 0, 0, 0}, PathCase{L"IP:/1.2.3.4x:80/a", 0, 0, 0, 0, 0, 0},
        // A number above 255 that is no host name either.
        PathCase{L"IP:/256.1.1.1:80/a", 0, 0, 0, 0, 0, 0},
        // Host names: empty, a character above 126, a negative code, longer than 254.
        PathCase{L"IP:/:80/a", 0, 0, 0, 0, 0, 0}, PathCase{L"IP:/主机:80/a", 0, 0, 0, 0, 0, 0},
        PathCase{L"IP:/ho\x7fst:80/a", 0, 0, 0, 0, 0, 0},
        PathCase{std::wstring(L"IP:/ho") + static_cast<wchar_t>(-100) + L"st:80/a", 0, 0, 0, 0, 0, 0},
        PathCase{L"IP:/" + Repeat(L'h', 255) + L":80/a", 0, 0, 0, 0, 0, 0}));

TEST(ParseNetworkPath, NullPathIsNoNetworkPath) {
    std::uint32_t address = 1;
    std::uint16_t port = 1;
    EXPECT_EQ(sys::ParseNetworkPath(nullptr, address, port), 0);
    EXPECT_EQ(address, 0u);
    EXPECT_EQ(port, 0);
}

} // namespace
