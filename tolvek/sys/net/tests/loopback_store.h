// A scripted stand-in for the network project store on 127.0.0.1, for the client's tests:
// a TCP side that takes one request and answers with the pieces its script gives, and a UDP
// side that answers one time-stamp query. Each runs in a thread of its own, every wait is
// bounded, and each stops by itself (at the latest when the object goes).
#pragma once

#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

using Bytes = std::vector<std::uint8_t>;

// Little-endian int32, as the store writes it.
Bytes Int32Bytes(std::int32_t v);
// The parts one after the other.
Bytes Cat(std::initializer_list<Bytes> parts);
Bytes TextBytes(const std::string& text);

// The IPv4 loopback address in network byte order.
std::uint32_t LoopbackAddress();

// A port on 127.0.0.1 where nothing listens: connections to it are refused.
std::uint16_t ClosedPort();

struct TcpScript {
    // Sent in order after the whole request has come, each with one send call.
    std::vector<Bytes> pieces;
    // A pause before every piece after the first, so that the client receives them apart;
    // the rest of the script is dropped when the test calls Finish meanwhile.
    int pauseMs = 0;
    // A stall between the request header and the rest: for this long the store neither
    // reads the file bytes of an upload nor answers. A client that gives up meanwhile (the
    // test calls Finish) gets no answer at all; one that waits it out gets the script's.
    int stallMs = 0;
};

class TcpStore {
public:
    explicit TcpStore(TcpScript script);
    ~TcpStore();

    std::uint16_t Port() const { return port_; }
    // Ends the store: a stall is cut short, a connection in progress is served to its end
    // (bounded), a connection still waiting to be accepted is counted. What the accessors
    // answer is final only after Finish().
    void Finish();
    int Connections() const { return connections_; }
    const Bytes& Header() const { return header_; }
    const Bytes& Data() const { return data_; }

private:
    void Run();
    void Serve(int client);

    TcpScript script_;
    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    Bytes header_;
    Bytes data_;
    std::thread thread_;
};

struct UdpScript {
    // The store's own replies to the query, each one datagram.
    std::vector<Bytes> replies;
    // Sent first to the querying socket from another socket on another port.
    std::vector<Bytes> impostorReplies;
    // A wait before the store's own replies, given up when the test calls Finish.
    int delayMs = 0;
};

class UdpStore {
public:
    explicit UdpStore(UdpScript script);
    ~UdpStore();

    std::uint16_t Port() const { return port_; }
    void Finish();
    const Bytes& Request() const { return request_; }

private:
    void Run();

    UdpScript script_;
    int socket_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    Bytes request_;
    std::thread thread_;
};

} // namespace test
