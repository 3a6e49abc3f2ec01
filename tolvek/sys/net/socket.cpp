// sys::Socket: IPv4 TCP and UDP sockets over the WinSock layer.
#include "tolvek/sys/net/socket.h"

#include <cstring>

namespace sys {

namespace {

constexpr socklen_t kAddressLength = sizeof(sockaddr_in);

sockaddr_in MakeAddress(std::uint32_t address, std::uint16_t port) {
    sockaddr_in to;
    std::memset(&to, 0, sizeof to);
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = address;
    return to;
}

bool SetBlocking(SOCKET s, bool blocking) {
    u_long nonBlocking = blocking ? 0 : 1;
    return ioctlsocket(s, FIONBIO, &nonBlocking) == 0;
}

} // namespace

Socket::Socket(int protocol) {
    SOCKET s;
    if (protocol == IPPROTO_TCP)
        s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    else if (protocol == IPPROTO_UDP)
        s = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    else
        throw "err";
    handle_ = s == INVALID_SOCKET ? 0 : s;
}

Socket::~Socket() {
    Close();
}

void Socket::Close() {
    if (handle_ != 0) {
        closesocket(handle_);
        handle_ = 0;
    }
}

bool Socket::Connect(std::uint32_t address, std::uint16_t port, std::uint16_t timeoutMs) {
    if (handle_ == 0) return false;
    sockaddr_in to = MakeAddress(address, port);
    const sockaddr* peer = reinterpret_cast<const sockaddr*>(&to);
    if (timeoutMs == 0) return connect(handle_, peer, kAddressLength) == 0;

    // fd_set holds only descriptors below FD_SETSIZE.
    if (handle_ >= FD_SETSIZE || !SetBlocking(handle_, false)) return false;
    bool connected = false;
    if (connect(handle_, peer, kAddressLength) == 0 || WSAGetLastError() == WSAEWOULDBLOCK) {
        fd_set writable;
        FD_ZERO(&writable);
        FD_SET(handle_, &writable);
        timeval wait;
        wait.tv_sec = timeoutMs / 1000;
        wait.tv_usec = (timeoutMs % 1000) * 1000;
        if (select(handle_ + 1, nullptr, &writable, nullptr, &wait) > 0 && FD_ISSET(handle_, &writable)) {
            int error = -1;
            int length = sizeof error;
            connected =
                getsockopt(handle_, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &length) == 0 &&
                error == 0;
        }
    }
    SetBlocking(handle_, true);
    return connected;
}

bool Socket::SetTimeout(std::uint32_t timeoutMs) {
    if (handle_ == 0) return false;
    DWORD ms = timeoutMs;
    const char* value = reinterpret_cast<const char*>(&ms);
    const int length = sizeof ms;
    return setsockopt(handle_, SOL_SOCKET, SO_RCVTIMEO, value, length) == 0 &&
           setsockopt(handle_, SOL_SOCKET, SO_SNDTIMEO, value, length) == 0;
}

// A closed socket (handle 0) answers SOCKET_ERROR without reaching the system, where 0
// could name some other open handle.
int Socket::Send(const void* bytes, int n) {
    if (handle_ == 0) return SOCKET_ERROR;
    return send(handle_, static_cast<const char*>(bytes), n, 0);
}

int Socket::Receive(void* buffer, int n) {
    if (handle_ == 0) return SOCKET_ERROR;
    if (n < 0) return SOCKET_ERROR;
    return static_cast<int>(recv(handle_, buffer, static_cast<std::size_t>(n), 0));
}

int Socket::SendTo(std::uint32_t address, std::uint16_t port, const void* bytes, int n) {
    if (handle_ == 0) return SOCKET_ERROR;
    sockaddr_in to = MakeAddress(address, port);
    return sendto(handle_, static_cast<const char*>(bytes), n, 0, reinterpret_cast<const sockaddr*>(&to),
                  static_cast<int>(kAddressLength));
}

int Socket::ReceiveFrom(void* buffer, int n) {
    if (handle_ == 0) return SOCKET_ERROR;
    return recvfrom(handle_, static_cast<char*>(buffer), n, 0, nullptr, nullptr);
}

} // namespace sys
