// sys::BoundedConnection: a TCP call held to its deadline, time-outs and least rate.
#include "tolvek/sys/net/bounded_connection.h"

#include <algorithm>

namespace sys {

BoundedConnection::BoundedConnection(const NetworkLimits& limits)
    : socket_(IPPROTO_TCP), limits_(limits), start_(Clock::now()), windowStart_(start_) {}

bool BoundedConnection::Connect(std::uint32_t address, std::uint16_t port) {
    const std::uint32_t left = LeftMs();
    // The wait is capped at 65535 because the socket takes it as 16 bits; a larger value would
    // wrap in the cast to a short one.
    const std::uint32_t wait = std::min({limits_.connectMs, left, std::uint32_t{UINT16_MAX}});
    if (left == 0 ||
        !socket_.Connect(address, port, static_cast<std::uint16_t>(std::max<std::uint32_t>(wait, 1)))) {
        failure_ = NetworkFailure::kNoConnection;
        return false;
    }
    // The rate window starts afresh here, so time spent connecting does not count as a stall; the
    // deadline still runs from construction.
    windowStart_ = Clock::now();
    return true;
}

void BoundedConnection::ExpectBytes(std::uint64_t bytes) {
    expected_ = bytes;
}

bool BoundedConnection::SendAll(const void* bytes, std::uint64_t n) {
    const auto* at = static_cast<const std::uint8_t*>(bytes);
    while (n > 0) {
        if (!BoundNextCall()) return false;
        // Send takes an int count, so a larger n goes out in pieces of at most 1 GiB, each bounded
        // anew.
        const int piece = n > 0x40000000u ? 0x40000000 : static_cast<int>(n);
        const int sent = socket_.Send(at, piece);
        if (sent <= 0) {
            NoteFailedCall(sent);
            return false;
        }
        Moved(static_cast<std::uint64_t>(sent));
        at += sent;
        n -= static_cast<std::uint64_t>(sent);
    }
    return true;
}

int BoundedConnection::Receive(void* buffer, int n) {
    if (!BoundNextCall()) return SOCKET_ERROR;
    const int got = socket_.Receive(buffer, n);
    if (got > 0)
        Moved(static_cast<std::uint64_t>(got));
    else
        NoteFailedCall(got);
    return got;
}

void BoundedConnection::NoteFailedCall(int result) {
    // Only a negative result sets an error code; a result of 0 is an orderly close and ends as
    // kClosed.
    const int error = result < 0 ? WSAGetLastError() : 0;
    // A call that its time-out ended fails as one that would block.
    failure_ = error == WSAEWOULDBLOCK || error == WSAETIMEDOUT ? NetworkFailure::kTimedOut : NetworkFailure::kClosed;
}

std::uint32_t BoundedConnection::LeftMs() const {
    // With 50000 bytes expected, a least rate of 1000 and a graceMs of 10000, needed is 50000 ms
    // and the call may last 60000 ms.
    const std::uint64_t needed =
        limits_.minBytesPerSecond == 0 ? 0 : expected_ * 1000 / limits_.minBytesPerSecond;
    const std::uint64_t allowed = limits_.graceMs + needed;
    const auto elapsed = static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count());
    // The comparison comes first because the unsigned difference would wrap to a huge time once
    // the deadline has passed.
    return allowed > elapsed
               ? static_cast<std::uint32_t>(std::min<std::uint64_t>(allowed - elapsed, UINT32_MAX))
               : 0;
}

bool BoundedConnection::BoundNextCall() {
    const std::uint32_t left = LeftMs();
    // stalled_ is never cleared, so after one slow window every later send or receive fails here.
    if (stalled_ || left == 0) {
        failure_ = NetworkFailure::kTimedOut;
        return false;
    }
    const std::uint32_t timeout = std::min(limits_.callMs, left);
    // The time-out is set again only when it changes, which near the deadline is almost every
    // call.
    if (timeout == timeoutMs_) return true;
    timeoutMs_ = timeout;
    if (socket_.SetTimeout(timeout)) return true;
    failure_ = NetworkFailure::kClosed;
    return false;
}

void BoundedConnection::Moved(std::uint64_t bytes) {
    windowBytes_ += bytes;
    const Clock::time_point now = Clock::now();
    const auto span = static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now - windowStart_).count());
    if (span < limits_.stallWindowMs) return;
    // A whole window has passed: it must have carried what the least rate asks of it.
    if (windowBytes_ * 1000 < std::uint64_t{limits_.minBytesPerSecond} * span) stalled_ = true;
    windowStart_ = now;
    windowBytes_ = 0;
}

} // namespace sys
