// Whole-file upload and download with the network project store over TCP.
//
// Request header (31 + n bytes, little-endian, no padding), then on upload the file bytes:
//   offset  width     content
//   0       int32     total header length, 31 + n
//   4       int32     data size: the file bytes that follow (upload), 0 (download)
//   8       int32     1
//   12      int32     operation: 2 upload, 3 download
//   16      11 bytes  user id: the low byte of each of its 11 characters
//   27      int32     n, the byte length of the remote path, 1 to 224
//   31      n bytes   the remote path in UTF-8, no terminator
// Reply to an upload: a short text; only exactly the two bytes "ok" mean success.
// Reply to a download: int32 data length c, then c bytes of file content.
//
// The peer is outside the program and treated as hostile: the length word is gathered
// whole, a negative length or a reply shorter than it announces is a failure, the stream
// grows only as bytes arrive, every send and receive is bounded by the store's time-out,
// and the whole transfer by a deadline that moves on only as bytes go through, so a
// silent or dripping store costs the caller seconds, not the program.
#include "tolvek/sys/net/network_file.h"

#include <algorithm>
#include <chrono>
#include <cwchar>
#include <new>
#include <vector>

#include "platform/kernel/codepage.h"
#include "tolvek/sys/app/host_hooks.h"
#include "tolvek/sys/net/network_path.h"
#include "tolvek/sys/net/socket.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace sys {

namespace {

constexpr int kHeaderBytes = 31;
constexpr int kUserIdLength = 11;
constexpr int kMaxPathBytes = 224;
constexpr int kReceiveChunk = 10240;
constexpr int kReplyBytes = 20;
constexpr std::uint32_t kUpload = 2;
constexpr std::uint32_t kDownload = 3;

void PutInt32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

struct Request {
    std::uint32_t address = 0;
    std::uint16_t port = 0;
    std::vector<std::uint8_t> header;
};

// The store's address and the request header for path, or false when the path is no
// network path, the host has no user id of exactly 11 characters, or the remote part is
// empty or longer than 224 UTF-8 bytes. Nothing goes on the wire before these checks.
bool PrepareRequest(const wchar_t* path, std::uint32_t operation, std::uint32_t dataSize, Request& request) {
    const int prefix = ParseNetworkPath(path, request.address, request.port);
    if (prefix == 0) return false;

    const auto userIdHook = GetHostHooks().userId;
    const wchar_t* userId = userIdHook ? userIdHook() : nullptr;
    if (userId == nullptr || std::wcslen(userId) != kUserIdLength) return false;

    const wchar_t* remote = path + prefix;
    const int length = static_cast<int>(std::wcslen(remote));
    if (length == 0) return false;
    char remoteUtf8[kMaxPathBytes];
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, remote, length, remoteUtf8, kMaxPathBytes, nullptr, nullptr);
    if (n <= 0) return false;

    std::vector<std::uint8_t>& h = request.header;
    h.reserve(kHeaderBytes + n);
    PutInt32(h, static_cast<std::uint32_t>(kHeaderBytes + n));
    PutInt32(h, dataSize);
    PutInt32(h, 1);
    PutInt32(h, operation);
    for (int i = 0; i < kUserIdLength; ++i)
        h.push_back(static_cast<std::uint8_t>(userId[i] & 0xff));
    PutInt32(h, static_cast<std::uint32_t>(n));
    h.insert(h.end(), remoteUtf8, remoteUtf8 + n);
    return true;
}

// The TCP connection of one transfer. Every call on it is bounded by the store's time-out
// and by what is left of the transfer's deadline; each byte that goes through moves the
// deadline on by the time it may take at the bound's minimum rate.
class Transfer {
public:
    explicit Transfer(const NetworkTransferBound& bound)
        : socket_(IPPROTO_TCP), bound_(bound), start_(Clock::now()) {}

    bool Connect(const Request& request) {
        const std::uint32_t left = LeftMs();
        if (left == 0) return false;
        const auto wait = static_cast<std::uint16_t>(std::min<std::uint32_t>(kNetworkTimeoutMs, left));
        return socket_.Connect(request.address, request.port, wait);
    }

    // One send call may take only part of the bytes: go on until all are sent.
    bool SendAll(const std::uint8_t* bytes, std::uint32_t n) {
        while (n > 0) {
            if (!BoundNextCall()) return false;
            const int piece = n > 0x40000000u ? 0x40000000 : static_cast<int>(n);
            const int sent = socket_.Send(bytes, piece);
            if (sent <= 0) return false;
            moved_ += static_cast<std::uint32_t>(sent);
            bytes += sent;
            n -= static_cast<std::uint32_t>(sent);
        }
        return true;
    }

    // One receive call: the bytes received, 0 when the store closed, or SOCKET_ERROR (also
    // when the deadline has passed).
    int Receive(void* buffer, int n) {
        if (!BoundNextCall()) return SOCKET_ERROR;
        const int got = socket_.Receive(buffer, n);
        if (got > 0) moved_ += static_cast<std::uint32_t>(got);
        return got;
    }

private:
    using Clock = std::chrono::steady_clock;

    std::uint32_t LeftMs() const {
        const std::uint64_t earned =
            bound_.minBytesPerSecond == 0 ? 0 : moved_ * 1000 / bound_.minBytesPerSecond;
        const std::uint64_t allowed = bound_.graceMs + earned;
        const auto elapsed = static_cast<std::uint64_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count());
        return allowed > elapsed
                   ? static_cast<std::uint32_t>(std::min<std::uint64_t>(allowed - elapsed, UINT32_MAX))
                   : 0;
    }

    // The time-out of the next call: the store's, or less near the deadline. False once the
    // deadline has passed.
    bool BoundNextCall() {
        const std::uint32_t left = LeftMs();
        if (left == 0) return false;
        const std::uint32_t timeout = std::min<std::uint32_t>(kNetworkTimeoutMs, left);
        if (timeout == timeoutMs_) return true;
        timeoutMs_ = timeout;
        return socket_.SetTimeout(timeout);
    }

    Socket socket_;
    NetworkTransferBound bound_;
    Clock::time_point start_;
    std::uint64_t moved_ = 0;
    std::uint32_t timeoutMs_ = 0;
};

} // namespace

bool SaveNetworkFile(const wchar_t* path, const MemoryStream& stream, const NetworkTransferBound& bound) {
    Request request;
    if (!PrepareRequest(path, kUpload, stream.Size(), request)) return false;
    Transfer transfer(bound);
    if (!transfer.Connect(request)) return false;
    if (!transfer.SendAll(request.header.data(), static_cast<std::uint32_t>(request.header.size())) ||
        !transfer.SendAll(stream.Data(), stream.Size()))
        return false;

    // The reply is one short text; a split "o" + "k" is still read whole.
    char reply[kReplyBytes];
    int received = 0;
    while (received < 2) {
        const int got = transfer.Receive(reply + received, kReplyBytes - received);
        if (got <= 0) break;
        received += got;
    }
    return received == 2 && reply[0] == 'o' && reply[1] == 'k';
}

namespace {

std::unique_ptr<MemoryStream> Download(const wchar_t* path, const NetworkTransferBound& bound) {
    Request request;
    if (!PrepareRequest(path, kDownload, 0, request)) return nullptr;
    Transfer transfer(bound);
    if (!transfer.Connect(request)) return nullptr;
    if (!transfer.SendAll(request.header.data(), static_cast<std::uint32_t>(request.header.size())))
        return nullptr;

    std::vector<std::uint8_t> chunk(kReceiveChunk);
    // The 4-byte length word may come in several pieces.
    int received = 0;
    while (received < 4) {
        const int got = transfer.Receive(chunk.data() + received, kReceiveChunk - received);
        if (got <= 0) return nullptr;
        received += got;
    }
    const std::int32_t announced = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(chunk[0]) | static_cast<std::uint32_t>(chunk[1]) << 8 |
        static_cast<std::uint32_t>(chunk[2]) << 16 | static_cast<std::uint32_t>(chunk[3]) << 24);
    if (announced < 0) return nullptr;
    const std::uint32_t expected = static_cast<std::uint32_t>(announced);

    // Grown as the bytes come, never reserved from the announced length; bytes beyond the
    // announced length are not part of the file.
    auto stream = std::make_unique<MemoryStream>();
    std::uint32_t pending = static_cast<std::uint32_t>(received - 4);
    const std::uint8_t* data = chunk.data() + 4;
    for (;;) {
        const std::uint32_t take = std::min(pending, expected - stream->Size());
        stream->Write(data, take);
        if (stream->Size() >= expected) break;
        const int got = transfer.Receive(chunk.data(), kReceiveChunk);
        // Closed, failed, timed out or past the deadline before the whole file came.
        if (got <= 0) return nullptr;
        pending = static_cast<std::uint32_t>(got);
        data = chunk.data();
    }
    stream->Seek(0);
    return stream;
}

} // namespace

std::unique_ptr<MemoryStream> LoadNetworkFile(const wchar_t* path, const NetworkTransferBound& bound) {
    // A file larger than the memory the program can get is no file either.
    try {
        return Download(path, bound);
    } catch (const char*) {
        return nullptr;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace sys
