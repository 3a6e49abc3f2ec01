// The bounds of every call to the network project store, stated in one place: how long a
// call may take and how much memory what the store sends may take. The store is outside
// the program; a store that stalls, drips, lies about a size or floods costs the caller a
// bounded time and a bounded amount of memory, never the program.
#pragma once

#include <cstdint>

namespace sys {

struct NetworkLimits {
    // To accept the connection; and each single send or receive (one datagram for the time
    // stamp), so that a silent store is given up after this long.
    std::uint32_t connectMs;
    std::uint32_t callMs;
    // A whole call, from its connection on: graceMs, plus the time its bytes need at
    // minBytesPerSecond once their number is known (the file sent, the size the store's
    // reply announces). Fixed when the size is known: bytes that come do not buy more time.
    std::uint32_t graceMs;
    std::uint32_t minBytesPerSecond;
    // A call that moves fewer bytes than minBytesPerSecond allows over stallWindowMs is given
    // up then, before its deadline: a store that sent much quickly and then drips.
    std::uint32_t stallWindowMs;
    // The largest file a download takes, and the largest listing of names: a larger
    // announced size fails the call at once. What the store sends is kept only up to the
    // size it announced, in memory that grows with what came and never beyond that size.
    std::uint32_t maxFileBytes;
    std::uint32_t maxListBytes;
};

// 3 s to connect and for each call; 10 s to start, then at least 128 KiB/s, over every 10 s.
// The rate is a floor for a store that no longer works, far below any LAN: a 50 MB model
// that needs 40 s over a 10 Mbit/s link may take about 400 s. A store dripping a byte
// every 2.5 s is given up after 10 s; a file of 512 MiB (far beyond any model) is the most
// a download takes, 16 MiB the most a listing of sheet files does.
inline constexpr NetworkLimits kNetworkLimits{3000, 3000, 10000, 128 * 1024, 10000, 512u << 20, 16u << 20};

} // namespace sys
