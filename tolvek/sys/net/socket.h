// sys::Socket: a thin owner of one IPv4 TCP or UDP socket, for the network project store.
#pragma once

#include <cstdint>

#include "platform/winsock/winsock2.h"

namespace sys {

class Socket {
public:
    // 6 (TCP) opens a stream socket, 17 (UDP) a datagram socket; handle 0 when the system
    // refuses. Any other protocol throws "err".
    explicit Socket(int protocol);
    ~Socket();

    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    SOCKET Handle() const { return handle_; }
    void Close();

    // address in network byte order, port in host order. A time-out of 0 is a plain blocking
    // connect; otherwise the wait for the connection is bounded by timeoutMs.
    bool Connect(std::uint32_t address, std::uint16_t port, std::uint16_t timeoutMs);
    // Bounds every later send and receive call to timeoutMs, so that a silent or stalled
    // peer cannot block the caller for ever. False for a closed socket or a refusal.
    bool SetTimeout(std::uint32_t timeoutMs);

    // One system call each; the result is the byte count, 0 when the peer closed (receive),
    // or SOCKET_ERROR.
    int Send(const void* bytes, int n);
    int Receive(void* buffer, int n);
    int SendTo(std::uint32_t address, std::uint16_t port, const void* bytes, int n);
    // One datagram; the sender is not kept.
    int ReceiveFrom(void* buffer, int n);

private:
    SOCKET handle_ = 0;
};

} // namespace sys
