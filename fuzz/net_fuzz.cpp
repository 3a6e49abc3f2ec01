// Fuzz target: the reply to a download from the network project store. A store on 127.0.0.1
// (a thread of this program, on plain POSIX sockets) takes each request whole and answers
// with the input, then closes its side. The client must give exactly the announced bytes when
// the reply holds them all, and nothing otherwise.
// fuzz-link: sys_net sys_stream
//
// Input: the store's reply: int32 length, then the file's bytes.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/winsock/winsock2.h"
#include "tolvek/sys/app/host_hooks.h"
#include "tolvek/sys/net/network_file.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace {

// No wait of the store lasts longer than this, so a client that stalls cannot stall it.
constexpr int kWaitMs = 5000;
constexpr std::uint32_t kMaxHeader = 4096;

class Store {
public:
    Store() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof a;
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &length) != 0 ||
            ::listen(listener_, 8) != 0)
            fuzz::Fail("net_fuzz", "no loopback store");
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { Run(); });
        thread_.detach(); // serves until the run ends
    }

    std::uint16_t Port() const { return port_; }
    void SetReply(const std::uint8_t* data, std::size_t size) {
        std::lock_guard<std::mutex> hold(lock_);
        reply_.assign(data, data + size);
    }

private:
    static bool Readable(int s) {
        pollfd p{s, POLLIN, 0};
        return ::poll(&p, 1, kWaitMs) > 0;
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

    void Run() {
        for (;;) {
            const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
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
        std::vector<std::uint8_t> reply;
        {
            std::lock_guard<std::mutex> hold(lock_);
            reply = reply_;
        }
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

    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::mutex lock_;
    std::vector<std::uint8_t> reply_;
    std::thread thread_;
};

Store* g_store = nullptr;
std::wstring g_path;

const wchar_t* UserId() {
    return L"QUARNEL-001";
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    WSADATA wsa;
    if (WSAStartup(MAKEWORD(2, 2), &wsa) != 0) fuzz::Fail("net_fuzz", "no WinSock");
    sys::GetHostHooks().userId = &UserId;
    g_store = new Store; // serves for the run
    g_path = L"IP:\\127.0.0.1:" + std::to_wstring(g_store->Port()) + L"\\工程\\楼层\\Partition.data";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    g_store->SetReply(data, size);
    const std::unique_ptr<sys::MemoryStream> file = sys::LoadNetworkFile(g_path.c_str());

    std::int32_t announced = -1;
    if (size >= 4) std::memcpy(&announced, data, 4);
    const bool whole = announced >= 0 && size - 4 >= static_cast<std::size_t>(announced);
    if (!whole) {
        if (file) fuzz::Fail("net_fuzz", "a reply short of its length gave a file");
        return 0;
    }
    if (!file) fuzz::Fail("net_fuzz", "a whole reply gave no file");
    if (file->Size() != static_cast<std::uint32_t>(announced) || file->Tell() != 0 ||
        (announced > 0 && std::memcmp(file->Data(), data + 4, static_cast<std::size_t>(announced)) != 0))
        fuzz::Fail("net_fuzz", "a whole reply gave other bytes");
    return 0;
}
