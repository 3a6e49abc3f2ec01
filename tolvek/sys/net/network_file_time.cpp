// The store's time stamp of a file, asked over UDP.
//
// Request (20 + n bytes, little-endian):
//   offset  width  content
//   0       int32  total length, 20 + n
//   4       int32  1
//   8       int32  1
//   12      int32  0
//   16      int32  n, the byte length of the remote path, 1 to 255
//   20      n      the remote path in UTF-8, no terminator
// Reply: exactly 8 bytes, the time stamp as a 64-bit file time (low 32 bits first); a reply
// of any other length carries none. A stamp of 0 means none.
#include "tolvek/sys/net/network_file_time.h"

#include "platform/kernel/codepage.h"
#include "tolvek/sys/net/network_failure.h"
#include "tolvek/sys/net/network_limits.h"
#include "tolvek/sys/net/socket.h"

namespace sys {

namespace {

constexpr int kMaxTimePathBytes = 255;
constexpr int kNetworkFileTimeHeaderBytes = 20;

void NetworkFileTimePutInt32(std::uint8_t* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

} // namespace

int ExchangeDatagram(std::uint32_t address, std::uint16_t port, const void* bytes, int n,
                     std::uint8_t (&reply)[kDatagramReplySize]) {
    Socket socket(IPPROTO_UDP);
    // Connecting a datagram socket fixes its peer: replies from any other host or port are
    // dropped by the system, so no one else can answer in the store's name.
    if (!socket.Connect(address, port, 0) || !socket.SetTimeout(kNetworkLimits.callMs) ||
        socket.Send(bytes, n) != n) {
        SetNetworkFailure(NetworkFailure::kNoConnection);
        return 0;
    }
    const int received = socket.Receive(reply, kDatagramReplySize);
    if (received < 0) {
        // Nothing listens there (the system was told so), or no answer came in time.
        const int error = WSAGetLastError();
        SetNetworkFailure(error == WSAEWOULDBLOCK || error == WSAETIMEDOUT ? NetworkFailure::kTimedOut
                                                                            : NetworkFailure::kNoConnection);
        return 0;
    }
    SetNetworkFailure(NetworkFailure::kNone);
    return received;
}

std::uint64_t QueryNetworkFileTime(std::uint32_t address, std::uint16_t port, const wchar_t* remotePath) {
    SetNetworkFailure(NetworkFailure::kBadPath);
    if (remotePath == nullptr || remotePath[0] == 0) return 0;
    std::uint8_t request[kNetworkFileTimeHeaderBytes + kMaxTimePathBytes];
    const int length = lstrlenW(remotePath);
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, remotePath, length, reinterpret_cast<char*>(request + kNetworkFileTimeHeaderBytes),
                            kMaxTimePathBytes, nullptr, nullptr);
    if (n <= 0) return 0;
    NetworkFileTimePutInt32(request, static_cast<std::uint32_t>(kNetworkFileTimeHeaderBytes + n));
    NetworkFileTimePutInt32(request + 4, 1);
    NetworkFileTimePutInt32(request + 8, 1);
    NetworkFileTimePutInt32(request + 12, 0);
    NetworkFileTimePutInt32(request + 16, static_cast<std::uint32_t>(n));

    std::uint8_t reply[kDatagramReplySize];
    const int received = ExchangeDatagram(address, port, request, kNetworkFileTimeHeaderBytes + n, reply);
    if (received != 8) {
        if (LastNetworkFailure() == NetworkFailure::kNone) SetNetworkFailure(NetworkFailure::kBadReply);
        return 0;
    }
    std::uint64_t stamp = 0;
    for (int i = 7; i >= 0; --i)
        stamp = (stamp << 8) | reply[i];
    SetNetworkFailure(stamp == 0 ? NetworkFailure::kMissing : NetworkFailure::kNone);
    return stamp;
}

} // namespace sys
