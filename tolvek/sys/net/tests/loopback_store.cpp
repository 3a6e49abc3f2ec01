// The scripted loopback store of the network client's tests, on plain POSIX sockets so
// that it shares nothing with the client it checks.
#include "tolvek/sys/net/tests/loopback_store.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace test {

namespace {

using Clock = std::chrono::steady_clock;

// No wait of the store lasts longer than this: a client that never comes or never goes
// cannot keep a test running.
constexpr auto kBound = std::chrono::seconds(10);
constexpr int kStepMs = 20;
constexpr std::uint32_t kMaxHeader = 4096;
constexpr std::uint32_t kMaxData = 64u << 20;

sockaddr_in Loopback(std::uint16_t port) {
    sockaddr_in a;
    std::memset(&a, 0, sizeof a);
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    return a;
}

// A socket bound to 127.0.0.1 on a port the system picks; the port comes back in port.
int BindLoopback(int type, std::uint16_t& port) {
    int s = ::socket(AF_INET, type, 0);
    if (s < 0) return -1;
    sockaddr_in a = Loopback(0);
    socklen_t length = sizeof a;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &length) != 0) {
        ::close(s);
        return -1;
    }
    port = ntohs(a.sin_port);
    return s;
}

bool Readable(int s, int ms) {
    pollfd p{s, POLLIN, 0};
    return ::poll(&p, 1, ms) > 0;
}

void SetReceiveTimeout(int s, int seconds) {
    timeval tv{seconds, 0};
    ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
}

bool ReceiveAll(int s, std::uint8_t* out, std::size_t n) {
    while (n > 0) {
        ssize_t got = ::recv(s, out, n, 0);
        if (got <= 0) return false;
        out += got;
        n -= static_cast<std::size_t>(got);
    }
    return true;
}

bool SendAll(int s, const Bytes& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t sent = ::send(s, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (sent <= 0) return false;
        done += static_cast<std::size_t>(sent);
    }
    return true;
}

// Sleeps for ms, in short steps; false when stop was raised meanwhile.
bool Wait(int ms, const std::atomic<bool>& stop) {
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < end) {
        if (stop) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(kStepMs));
    }
    return true;
}

std::uint32_t ReadUInt32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

} // namespace

Bytes Int32Bytes(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    return {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
            static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
}

Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

Bytes TextBytes(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

std::uint32_t LoopbackAddress() {
    return htonl(INADDR_LOOPBACK);
}

std::uint16_t ClosedPort() {
    std::uint16_t port = 0;
    int s = BindLoopback(SOCK_STREAM, port);
    if (s >= 0) ::close(s); // bound, never listening: the port is free again and refuses
    return port;
}

// ---- TCP -------------------------------------------------------------------------------

TcpStore::TcpStore(TcpScript script) : script_(std::move(script)) {
    listener_ = BindLoopback(SOCK_STREAM, port_);
    if (listener_ >= 0 && ::listen(listener_, 8) == 0) thread_ = std::thread([this] { Run(); });
}

TcpStore::~TcpStore() {
    Finish();
    if (listener_ >= 0) ::close(listener_);
}

void TcpStore::Finish() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
}

void TcpStore::Run() {
    const auto end = Clock::now() + kBound;
    for (;;) {
        // Once stopped, still count a connection the system has already accepted for us.
        const bool last = stop_ || Clock::now() >= end;
        if (Readable(listener_, last ? 0 : kStepMs)) {
            int client = ::accept(listener_, nullptr, nullptr);
            if (client >= 0) {
                ++connections_;
                Serve(client);
                ::close(client);
                return;
            }
        }
        if (last) return;
    }
}

void TcpStore::Serve(int client) {
    SetReceiveTimeout(client, 5);
    std::uint8_t word[4];
    if (!ReceiveAll(client, word, 4)) return;
    const std::uint32_t total = ReadUInt32(word);
    if (total < 31 || total > kMaxHeader) return;
    Bytes header(total);
    std::memcpy(header.data(), word, 4);
    if (!ReceiveAll(client, header.data() + 4, total - 4)) return;
    header_ = header;
    const std::uint32_t size = ReadUInt32(header.data() + 4);
    if (size > kMaxData || !Wait(script_.stallMs, stop_)) return;
    Bytes data(size);
    if (!ReceiveAll(client, data.data(), size)) return;
    data_ = std::move(data);
    int one = 1;
    ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    for (std::size_t i = 0; i < script_.pieces.size(); ++i) {
        if (i > 0 && !Wait(script_.pauseMs, stop_)) return;
        if (!SendAll(client, script_.pieces[i])) return;
    }
    ::shutdown(client, SHUT_WR);
}

// ---- UDP -------------------------------------------------------------------------------

UdpStore::UdpStore(UdpScript script) : script_(std::move(script)) {
    socket_ = BindLoopback(SOCK_DGRAM, port_);
    if (socket_ >= 0) thread_ = std::thread([this] { Run(); });
}

UdpStore::~UdpStore() {
    Finish();
    if (socket_ >= 0) ::close(socket_);
}

void UdpStore::Finish() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
}

void UdpStore::Run() {
    const auto end = Clock::now() + kBound;
    while (!stop_ && Clock::now() < end) {
        if (!Readable(socket_, kStepMs)) continue;
        std::uint8_t buffer[2048];
        sockaddr_in from;
        socklen_t length = sizeof from;
        ssize_t got =
            ::recvfrom(socket_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length);
        if (got < 0) return;
        request_.assign(buffer, buffer + got);
        const sockaddr* to = reinterpret_cast<const sockaddr*>(&from);
        if (!script_.impostorReplies.empty()) {
            std::uint16_t otherPort = 0;
            int other = BindLoopback(SOCK_DGRAM, otherPort);
            for (const Bytes& reply : script_.impostorReplies)
                ::sendto(other, reply.data(), reply.size(), 0, to, length);
            ::close(other);
            // Let the impostor's datagrams arrive before the store's own.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (!Wait(script_.delayMs, stop_)) return;
        for (const Bytes& reply : script_.replies)
            ::sendto(socket_, reply.data(), reply.size(), 0, to, length);
        return;
    }
}

} // namespace test
