// The time-stamp query of the network project store over UDP (sys::QueryNetworkFileTime)
// and the one-datagram exchange it stands on (sys::ExchangeDatagram).
#pragma once

#include <cstdint>

namespace sys {

// The largest reply that sys::ExchangeDatagram takes.
constexpr int kDatagramReplySize = 100;

// Sends one datagram of n bytes to address (network byte order) and port and receives one
// reply into reply (kDatagramReplySize bytes). Only a reply from that address and port
// counts, and it must come within the time-out of one call (network_limits.h). Answers the
// reply's length, 0 on any socket error or time-out.
int ExchangeDatagram(std::uint32_t address, std::uint16_t port, const void* bytes, int n,
                     std::uint8_t (&reply)[kDatagramReplySize]);

// The store's time stamp of remotePath as a 64-bit file time; 0 when there is none, the
// path does not fit the request (1 to 255 UTF-8 bytes) or the store does not answer.
// sys::LastNetworkFailure tells these apart: kMissing for a stamp of 0, kBadReply for a
// reply that is no stamp, kNoConnection or kTimedOut for no reply at all.
std::uint64_t QueryNetworkFileTime(std::uint32_t address, std::uint16_t port, const wchar_t* remotePath);

} // namespace sys
