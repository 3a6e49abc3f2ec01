// A network project store on 127.0.0.1 for the fuzz targets of the store's replies, on plain
// POSIX sockets in threads of the target's own: the TCP side takes each request's header
// whole and answers with the reply set last, then closes its side; the UDP side answers every
// datagram with the reply set last. No wait lasts longer than kStoreWaitMs, so a client that
// stalls cannot stall the store.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "fuzz/fuzz_support.h"

namespace fuzz {

inline constexpr int kStoreWaitMs = 5000;

class LoopbackStore {
public:
    explicit LoopbackStore(int type) : type_(type) {
        socket_ = ::socket(AF_INET, type | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof a;
        if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&a), &length) != 0 ||
            (type == SOCK_STREAM && ::listen(socket_, 8) != 0))
            Fail("loopback store", "no loopback socket");
        port_ = ntohs(a.sin_port);
        std::thread([this] { type_ == SOCK_STREAM ? RunTcp() : RunUdp(); }).detach(); // serves for the run
    }

    std::uint16_t Port() const { return port_; }
    void SetReply(const std::uint8_t* data, std::size_t size) {
        std::lock_guard<std::mutex> hold(lock_);
        reply_.assign(data, data + size);
    }

private:
    static constexpr std::uint32_t kMaxHeader = 4096;

    static bool Readable(int s) {
        pollfd p{s, POLLIN, 0};
        return ::poll(&p, 1, kStoreWaitMs) > 0;
    }
    static bool Receive(int s, std::uint8_t* out, std::size_t n) {
        while (n > 0) {
            if (!Readable(s)) return false;
            const ssize_t got = ::recv(s, out, n, 0);
            if (got <= 0) return false;
            out += got;
            n -= static_cast<std::size_t>(got);
        }
        return true;
    }
    std::vector<std::uint8_t> Reply() {
        std::lock_guard<std::mutex> hold(lock_);
        return reply_;
    }

    void RunTcp() {
        for (;;) {
            const int client = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            Serve(client);
            ::close(client);
        }
    }

    // The request header whole, then the reply, then this side closed; the client closes
    // first, so that the waiting after a connection stays with the client's port, which the
    // system reuses on the loopback.
    void Serve(int client) {
        std::uint8_t word[4];
        if (!Receive(client, word, 4)) return;
        std::uint32_t total;
        std::memcpy(&total, word, 4);
        if (total < 31 || total > kMaxHeader) return;
        std::vector<std::uint8_t> rest(total - 4);
        if (!Receive(client, rest.data(), rest.size())) return;
        const std::vector<std::uint8_t> reply = Reply();
        int one = 1;
        ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        std::size_t done = 0;
        while (done < reply.size()) {
            const ssize_t sent = ::send(client, reply.data() + done, reply.size() - done, MSG_NOSIGNAL);
            if (sent <= 0) return;
            done += static_cast<std::size_t>(sent);
        }
        ::shutdown(client, SHUT_WR);
        std::uint8_t drain[256];
        while (Readable(client) && ::recv(client, drain, sizeof drain, 0) > 0) {
        }
    }

    void RunUdp() {
        std::vector<std::uint8_t> request(65536);
        for (;;) {
            sockaddr_in from{};
            socklen_t length = sizeof from;
            const ssize_t got = ::recvfrom(socket_, request.data(), request.size(), 0,
                                           reinterpret_cast<sockaddr*>(&from), &length);
            if (got < 0) continue;
            const std::vector<std::uint8_t> reply = Reply();
            ::sendto(socket_, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), length);
        }
    }

    int type_;
    int socket_ = -1;
    std::uint16_t port_ = 0;
    std::mutex lock_;
    std::vector<std::uint8_t> reply_;
};

} // namespace fuzz
