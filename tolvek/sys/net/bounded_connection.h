// sys::BoundedConnection: one TCP call to the network project store, held to its
// NetworkLimits: a deadline for the whole call, a time-out for each send and receive, and a
// least rate over every stall window.
#pragma once

#include <chrono>
#include <cstdint>

#include "tolvek/sys/net/network_failure.h"
#include "tolvek/sys/net/network_limits.h"
#include "tolvek/sys/net/socket.h"

namespace sys {

class BoundedConnection {
public:
    explicit BoundedConnection(const NetworkLimits& limits);

    // address in network byte order, port in host order.
    bool Connect(std::uint32_t address, std::uint16_t port);
    // The call moves `bytes` in all, as far as it knows now: its deadline becomes graceMs
    // after the connection plus the time they need at the least rate.
    void ExpectBytes(std::uint64_t bytes);
    // Sends all n bytes (a send call may take only part); false on any failure.
    bool SendAll(const void* bytes, std::uint64_t n);
    // One receive call: the bytes received, 0 when the store closed, SOCKET_ERROR on an
    // error, a time-out, a passed deadline or a stall.
    int Receive(void* buffer, int n);
    // Why the last call that failed did: kNoConnection, kTimedOut (a time-out, the deadline
    // or a stall) or kClosed (the store closed or reset the connection); kNone before any.
    NetworkFailure Failure() const { return failure_; }

private:
    using Clock = std::chrono::steady_clock;

    // Milliseconds left before the deadline; 0 once it has passed.
    std::uint32_t LeftMs() const;
    // Bounds the next call by the time-out and what is left; false once the deadline has
    // passed or the last stall window moved too little.
    bool BoundNextCall();
    void Moved(std::uint64_t bytes);
    // Classifies a send or receive call that answered result (0 or SOCKET_ERROR).
    void NoteFailedCall(int result);

    Socket socket_;
    NetworkLimits limits_;
    Clock::time_point start_;
    std::uint64_t expected_ = 0;
    std::uint32_t timeoutMs_ = 0;
    Clock::time_point windowStart_;
    std::uint64_t windowBytes_ = 0;
    bool stalled_ = false;
    NetworkFailure failure_ = NetworkFailure::kNone;
};

} // namespace sys
